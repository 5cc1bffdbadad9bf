// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "card.h"

namespace tabrill {

constexpr int kRanks = 13;
constexpr int kSuits = 4;
constexpr int kDeckSize = 52;
constexpr int kHandSize = 5;

// The one record of game variables that every window shares. The tables are one longer than
// the game needs so that they are indexed from 1, the way the rules count ranks, suits and slots.
struct GameState {
  // Deck[rank][suit]: the position 1..52 of that card in the shuffled deck; -1 = not yet placed.
  std::int16_t Deck[kRanks + 1][kSuits + 1] = {};
  Card Hand[kHandSize + 1] = {};
  std::int16_t DeckPos = 0;  // position of the next card to deal, 1..52 once dealt
  std::int16_t Held[kHandSize + 1] = {};
  std::int16_t CutAtNumber = 0;  // 0 = random cut, 1 = cut at CutCard
  std::int16_t CutCard = 0;
  std::int32_t Money = 0;
  std::int32_t Bet = 0;
  Card BonusCard = {};
  std::int16_t BonusPending = 0;  // -1 while an offered bonus card is neither placed nor discarded
  // The table window's outer size in twips at its first activation. Held in 32 bits so that a
  // maximized window on a wide screen still fits and the dialogs centre on it.
  std::int32_t MainHeight = 0;
  std::int32_t MainWidth = 0;
};

}  // namespace tabrill
