// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck_fixture.h"

#include "deck.h"

namespace tabrill::advisor::testing {

// Builds the deck table in three passes: every cell -1, then the placed cards, then the other
// cards, suit by suit, on the free positions from 1 up. Placed cards must be distinct, or the free
// positions run out before the cards do.
GameState DealtGame(std::initializer_list<std::pair<int, RulesCard>> placed, int cut, int start) {
  GameState state;
  for (auto& rank : state.Deck) {
    for (auto& cell : rank) cell = -1;
  }
  bool taken[kDeckSize + 1] = {};
  for (const auto& [position, card] : placed) {
    state.Deck[card.rank][card.suit] = static_cast<std::int16_t>(position);
    taken[position] = true;
  }
  int next = 1;
  for (int suit = 1; suit <= kSuits; ++suit) {
    for (int rank = 1; rank <= kRanks; ++rank) {
      if (state.Deck[rank][suit] != -1) continue;
      while (taken[next]) ++next;
      state.Deck[rank][suit] = static_cast<std::int16_t>(next);
      taken[next] = true;
    }
  }
  state.Money = 5000;
  state.Bet = 100;
  state.CutAtNumber = cut > 0 ? 1 : 0;
  state.CutCard = static_cast<std::int16_t>(cut > 0 ? cut : 1);
  state.DeckPos = static_cast<std::int16_t>(cut > 0 ? cut : start);
  // Comes last because the deal starts from the table and DeckPos set above.
  DrawUnheld(state);
  return state;
}

}  // namespace tabrill::advisor::testing
