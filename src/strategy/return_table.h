// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "card_sets.h"
#include "game_returns.h"
#include "pay_table.h"
#include "situation.h"

namespace tabrill::strategy {

// How a setting's best play ends, outcome by outcome, counted exactly: every deal, every draw
// of the hold best play chooses, and every bonus card a draw brings, each final hand counted as
// many times as it has combinations over one count common to every deal (CombinationsPerDeal).
struct ReturnTableRow {
  HandClass outcome = HandClass::kNothing;
  int pays = 0;                   // net win in bets: a lower pair -1, an upper pair 0
  std::int64_t combinations = 0;  // final hands of this outcome
  double probability = 0;
  double return_part = 0;    // probability x (pays + 1): the rows add up to the return
  double variance_part = 0;  // probability x (pays - mean net win)^2
};

struct ReturnTable {
  std::array<ReturnTableRow, kHandClassCount> rows{};  // by HandClass, royal flush first
  std::int64_t combinations = 0;                       // all final hands
  double return_ = 0;                                  // 1 + the mean net win per bet
  double variance = 0;                                 // of the net win per hand, in bets^2
  double standard_deviation = 0;
  double hit_rate = 0;  // the share of final hands that pay back at least the bet
};

// The count every deal's draws are spread over, so that each final hand has a whole number of
// combinations: the least common multiple of the number of ways each draw can come, C(47, k)
// for a draw of k cards and C(47, k) x (47 - k) for one that brings a bonus card (which of the
// 47 - k cards left comes as the bonus). The random cut counts each of the 52 places of the cut
// as well, a bonus coming at 3 of them. Plain draw poker: 7,669,695.
std::int64_t CombinationsPerDeal(const Situation& situation);

// The return table of best play under the situation (NoBonus, RandomCut or FixedCut), over all
// 2,598,960 deals. Of holds of equal value best play takes the first in ascending hold order, the
// hand's cards in ascending order (as Advise lists them): equal holds give the same return, but
// may end in different outcomes of equal pay (a lower pair or nothing). Counted one outcome at a
// time with tables of its own: about 0.5 s on 15 cores, 10 s on one.
ReturnTable ComputeReturnTable(const PayTable& pay, const Situation& situation,
                               const ReturnsOptions& options = {});

// The same over some deals only, each as often as its weight, its cards ascending: the counting
// behind ComputeReturnTable, for checking on a few deals.
ReturnTable ReturnTableOfDeals(const PayTable& pay, const Situation& situation,
                               std::span<const SuitClass> deals,
                               const ReturnsOptions& options = {});

}  // namespace tabrill::strategy
