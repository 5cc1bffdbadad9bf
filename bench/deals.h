// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <vector>

#include "card_code.h"

namespace tabrill::strategy {

// A fixed set of shuffled decks, the same on every run: the first five cards of each are the
// deal, the next ones the coming cards.
inline const std::vector<std::array<CardCode, 10>>& ShuffledDeals() {
  static const std::vector<std::array<CardCode, 10>> deals = [] {
    std::mt19937 random(11);
    std::vector<std::array<CardCode, 10>> made(4096);
    std::array<CardCode, kDeckSize> deck{};
    std::iota(deck.begin(), deck.end(), 0);
    for (auto& deal : made) {
      std::shuffle(deck.begin(), deck.end(), random);
      std::copy_n(deck.begin(), deal.size(), deal.begin());
    }
    return made;
  }();
  return deals;
}

}  // namespace tabrill::strategy
