// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>

#include "pay_table.h"

namespace tabrill::strategy {

// The return of a whole game under best play: 1 + the mean net win per bet over every deal,
// the hold of each deal chosen for the most expected win. Sums are exact integers, divided once.
struct GameReturns {
  double plain = 0;              // a draw never brings a bonus card
  double random = 0;             // the deck cut at random
  std::array<double, 52> cut{};  // cut[n - 1]: the deck cut at card n
};

struct ReturnsOptions {
  int threads = 0;  // 0: every core
  // Called now and then from the calling thread with the share done, 0 to 1.
  std::function<void(double done)> progress;
};

// Every setting at once, the tables (five and six cards) built on the way when not ready.
// About 0.1 s on 15 cores.
GameReturns ComputeGameReturns(const PayTable& pay, const ReturnsOptions& options = {});

// Plain draw poker alone, which needs only the five-card tables.
double PlainGameReturn(const PayTable& pay, const ReturnsOptions& options = {});

}  // namespace tabrill::strategy
