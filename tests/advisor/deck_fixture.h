// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <utility>

#include "game_state.h"

namespace tabrill::advisor::testing {

// A card as the rules hold it: rank 1 ace .. 13 king, suit 1 hearts, 2 diamonds, 3 clubs, 4 spades.
struct RulesCard {
  int rank;
  int suit;
};
inline constexpr int kHearts = 1, kDiamonds = 2, kClubs = 3, kSpades = 4;

// A game as the rules leave it after a deal with the deck cut at `cut` (0: at random, the deal
// then starting at `start`): the given cards lie at the given positions, the others fill the
// remaining positions in order, and the five cards from the cut are in the hand.
GameState DealtGame(std::initializer_list<std::pair<int, RulesCard>> placed, int cut,
                    int start = 1);

}  // namespace tabrill::advisor::testing
