// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "game_state.h"
#include "hand_listener.h"
#include "outcome.h"
#include "paid_look.h"
#include "scripted_services.h"

namespace tabrill::testing {

// A game played by the real rule steps on scripted services, for the suites of the windows
// beside the table: each deal is stacked (StackDeck), every box is answered OK, a replay or a
// New Games question Yes. It starts as the table does: $5000 at a $100 bet, cut at card 1.
class PlayedGame : public ScriptedServices {
 public:
  PlayedGame();

  HandListeners& Listeners() { return services.listeners; }

  // New Games (asked first above $5000, and answered Yes).
  void NewGames();
  // The options' OK with this bet, the cut as it stands.
  void SetBet(std::int32_t bet);
  // The cut of the coming deals: at a card number, or at random.
  void CutAt(int card);
  void CutAtRandom();

  // Deals `cards` from the cut: the five of the hand, then any coming cards after them. With a
  // random cut the deal starts at `random_start`.
  void Deal(const std::vector<std::string_view>& cards, int random_start = 1);
  void Hold(std::initializer_list<int> slots);
  // A look through the view window at the coming card `place` (1 = the next one).
  LookCharge Look(int place);
  // Go: the draw, then the bonus offer or the score. Returns whether a bonus card is offered.
  bool Draw();
  // The offer answered: taken (and placed in `slot`), closed through its frame (the card
  // waits; placed in `slot` when given), or discarded.
  void TakeBonus(int slot);
  void CloseBonus();
  void PlaceBonus(int slot);
  void DiscardBonus();

  // One whole hand: deals five cards and stands pat, so it is scored as dealt. A sixth card
  // is the card after the hand, offered as a bonus card when it lies at a bonus position.
  // Returns whether a bonus card is offered.
  bool StandPat(const std::vector<std::string_view>& cards, int random_start = 1);

  GameState state;
  PaidLooks looks;
};

// Five cards that rank as `outcome`, as dealt to stand pat on.
std::vector<std::string_view> HandOf(Outcome outcome);

// Sixteen hands over two games, from $5000 at a $100 bet, the deck cut at random:
//   game 1: nothing, lower pair; the bet raised to $1000; nothing, nothing; a paid look, then
//   a lower pair (left $800, raised to $1000); jacks or better with the bonus discarded;
//   nothing, which ends the game, and the replay;
//   game 2: two pairs with the bonus taken, three of a kind, straight, flush, full house, four
//   of a kind, straight flush, royal flush, jacks or better.
void PlaySession(PlayedGame& game);

}  // namespace tabrill::testing
