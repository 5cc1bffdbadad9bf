// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "game_state.h"
#include "hand_listener.h"
#include "scoring.h"

namespace tabrill::testing {

// The game as the listeners hear it: each step leaves the state as the rules do, then tells.
class ToldGame {
 public:
  ToldGame();

  // $5000 and a bet of $100.
  void NewGame();
  void Deal();
  // A bet chosen in the options.
  void SetBet(std::int32_t bet);
  // A paid look: one bet off the money, and the bet brought down to a smaller balance.
  void Look(int position);
  void OfferBonus();
  void TakeBonus(int slot);
  void DiscardBonus();
  // Settles the outcome at the bet, raises a small balance to the bet, and ends the game when
  // the money is gone; a new game follows when `replay`.
  void Score(Outcome outcome, bool replay = true);

  GameState state;
  HandListeners listeners;
};

}  // namespace tabrill::testing

namespace tabrill::testing {

// Sixteen hands over two games, from $5000 at a $100 bet:
//   game 1: nothing, lower pair; the bet raised to $1000; nothing, nothing; a paid look, then
//   a lower pair (left $800, raised to $1000); jacks or better with the bonus discarded;
//   nothing, which ends the game, and a new game;
//   game 2: two pairs with the bonus taken, three of a kind, straight, flush, full house, four
//   of a kind, straight flush, royal flush, jacks or better.
void PlaySession(ToldGame& game);

}  // namespace tabrill::testing
