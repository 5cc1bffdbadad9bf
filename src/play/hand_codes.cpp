// SPDX-License-Identifier: GPL-3.0-or-later
#include "hand_codes.h"

#include "deck.h"
#include "rules_cards.h"

namespace tabrill::play {

// Translates the cards and holds of the game state into the strategy library's form. The state
// counts slots from 1 and the results count from 0, hence the shift by one in both loops. The two
// optional readers test for a card before they convert it; HandCodes makes no such test and
// expects five cards in the slots.
strategy::DealtHand HandCodes(const GameState& state) {
  strategy::DealtHand hand{};
  for (int slot = 1; slot <= kHandSize; ++slot) {
    hand[static_cast<std::size_t>(slot - 1)] = strategy::FromRulesCard(state.Hand[slot]);
  }
  return hand;
}

std::optional<strategy::CardCode> CardCodeAt(const GameState& state, int position) {
  const Card card = CardAt(state, position);
  if (card.Rank == 0) return std::nullopt;
  return strategy::FromRulesCard(card);
}

std::optional<strategy::CardCode> BonusCardCode(const GameState& state) {
  if (state.BonusCard.Rank < 1 || state.BonusCard.Suit < 1) return std::nullopt;
  return strategy::FromRulesCard(state.BonusCard);
}

std::uint8_t HeldOf(const GameState& state) {
  std::uint8_t held = 0;
  for (int slot = 1; slot <= kHandSize; ++slot) {
    // Only the value 1 counts as held. Slots 1 and 4 held give 1 + 8 = 9.
    if (state.Held[slot] == 1) held = static_cast<std::uint8_t>(held | (1 << (slot - 1)));
  }
  return held;
}

}  // namespace tabrill::play
