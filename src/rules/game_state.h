// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "card.h"

namespace tabrill {

// Where a hand stands. The rule steps move it on; the windows enable their controls from it and
// the windows beside the table read it, so none of them guesses it from its own controls.
enum class HandPhase {
  BeforeDeal,    // no hand yet in this game
  Dealt,         // five cards dealt, holds open until the draw
  Drawn,         // the draw is on the table, the bonus offer or the score follows at once
  BonusOffered,  // a bonus card is offered and not yet answered
  BonusTaken,    // a taken bonus card waits to be placed
  Scored,        // the hand is settled; the next deal is open
  GameOver,      // the balance is gone and no new game was begun
};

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
  // Kept beside the game's own variables, which it never changes.
  HandPhase phase = HandPhase::BeforeDeal;
};

}  // namespace tabrill
