// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "game_state.h"
#include "run_time_services.h"

namespace tabrill {

// What the player has paid to see of the shuffled deck. It outlives the view-cards window; a
// new deal is a new deck, of which nothing is paid for yet.
struct PaidLooks {
  std::int16_t PaidUpTo = 0;       // the highest position paid for
  std::int16_t ViewedPicture = 0;  // the face last found
  void NewDeck() { PaidUpTo = 0; }
};

// The deck position a look names: the window reaches four past DeckPos, and past 52 the deal
// goes on at 1.
int LookedAtPosition(int slider_value);

// What a look at `position` costs, in bets: nothing when it is at or below the highest position
// already paid for, one bet otherwise. One change of the slider costs at most one bet.
inline int LookCostInBets(int position, int paid_up_to) {
  return position > paid_up_to ? 1 : 0;
}

// Whether a look is refused now: while Money - Bet <= 0, whatever the position. The one rule for
// the look itself and for every window that says whether one is open.
inline bool LookRefused(const GameState& state) {
  return static_cast<std::int64_t>(state.Money) - state.Bet <= 0;
}

// A look at `slider_value`: refused with a box while Money - Bet <= 0, whatever the position;
// otherwise a position beyond PaidUpTo costs one bet, lowering the bet to what is left when
// less than it remains, and the money (and a lowered bet) are shown.
LookCharge PayForLook(GameState& state, PaidLooks& looks, RunTimeServices& services,
                      int slider_value);

// The face at `slider_value`, kept in ViewedPicture; a position no card holds (none after a
// shuffle) leaves the face found before.
int FindViewedPicture(const GameState& state, PaidLooks& looks, int slider_value);

}  // namespace tabrill
