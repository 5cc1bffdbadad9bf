#include "hand_codes.h"

namespace tabrill::advisor {

namespace {

// Card codes count suits clubs, diamonds, hearts, spades; the game counts hearts, diamonds,
// clubs, spades.
constexpr int kSuitCode[kSuits + 1] = {0, 2, 1, 0, 3};

}  // namespace

strategy::CardCode CodeOfCard(int rank, int suit) {
  // Codes run from the two (0) to the ace (12).
  const int rank_code = rank == 1 ? 12 : rank - 2;
  return strategy::MakeCard(rank_code, kSuitCode[suit]);
}

strategy::DealtHand HandCodes(const GameState& state) {
  strategy::DealtHand hand{};
  for (int slot = 1; slot <= kHandSize; ++slot) {
    hand[static_cast<std::size_t>(slot - 1)] =
        CodeOfCard(state.Hand[slot].Rank, state.Hand[slot].Suit);
  }
  return hand;
}

std::optional<strategy::CardCode> CardCodeAt(const GameState& state, int position) {
  for (int suit = 1; suit <= kSuits; ++suit) {
    for (int rank = 1; rank <= kRanks; ++rank) {
      if (state.Deck[rank][suit] == position) return CodeOfCard(rank, suit);
    }
  }
  return std::nullopt;
}

std::optional<strategy::CardCode> BonusCardCode(const GameState& state) {
  if (state.BonusCard.Rank < 1 || state.BonusCard.Suit < 1) return std::nullopt;
  return CodeOfCard(state.BonusCard.Rank, state.BonusCard.Suit);
}

strategy::Situation SituationAtDeal(const GameState& state) {
  if (state.CutAtNumber == 1 && state.CutCard >= 1 && state.CutCard <= kDeckSize) {
    return strategy::Situation::FixedCut(state.CutCard);
  }
  return strategy::Situation::RandomCut();
}

}  // namespace tabrill::advisor
