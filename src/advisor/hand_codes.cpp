// SPDX-License-Identifier: GPL-3.0-or-later
#include "hand_codes.h"

#include "rules_cards.h"

namespace tabrill::advisor {

// Converts the game's cards into the codes the odds are counted over, through
// strategy::FromRulesCard, and reads the cut setting as a Situation. The game state counts slots,
// ranks and suits from 1, while a dealt hand is an array from 0.
strategy::CardCode CodeOfCard(int rank, int suit) {
  auto card = GameState{}.BonusCard;
  card.Rank = static_cast<std::int16_t>(rank);
  card.Suit = static_cast<std::int16_t>(suit);
  return strategy::FromRulesCard(card);
}

strategy::DealtHand HandCodes(const GameState& state) {
  strategy::DealtHand hand{};
  for (int slot = 1; slot <= kHandSize; ++slot) {
    hand[static_cast<std::size_t>(slot - 1)] = strategy::FromRulesCard(state.Hand[slot]);
  }
  return hand;
}

std::optional<strategy::CardCode> CardCodeAt(const GameState& state, int position) {
  for (int suit = 1; suit <= kSuits; ++suit) {
    for (int rank = 1; rank <= kRanks; ++rank) {
      // The deck table is indexed by card and holds positions, so finding the card at a position
      // takes a search.
      if (state.Deck[rank][suit] == position) return CodeOfCard(rank, suit);
    }
  }
  return std::nullopt;
}

std::optional<strategy::CardCode> BonusCardCode(const GameState& state) {
  // A rank or suit below 1 means that no bonus card is offered.
  if (state.BonusCard.Rank < 1 || state.BonusCard.Suit < 1) return std::nullopt;
  return strategy::FromRulesCard(state.BonusCard);
}

strategy::Situation SituationAtDeal(const GameState& state) {
  // A cut card outside 1 to kDeckSize is treated as a random cut, even when CutAtNumber is 1.
  if (state.CutAtNumber == 1 && state.CutCard >= 1 && state.CutCard <= kDeckSize) {
    return strategy::Situation::FixedCut(state.CutCard);
  }
  return strategy::Situation::RandomCut();
}

}  // namespace tabrill::advisor
