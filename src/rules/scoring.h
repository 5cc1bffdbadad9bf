#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "card.h"
#include "game_state.h"
#include "seams.h"

namespace tabrill {

enum class Outcome {
  RoyalFlush,
  StraightFlush,
  FourOfAKind,
  FullHouse,
  Flush,
  Straight,
  ThreeOfAKind,
  TwoPairs,
  UpperPair,
  LowerPair,
  Nothing,
};

// One row of the pay table. The box text is followed by the amount unless the row pays nothing.
struct PayRow {
  std::string_view text;
  std::string_view title;
  int multiplier;  // the amount is multiplier x Bet; negative rows lose it
};

const PayRow& PayRowOf(Outcome outcome);

// Ranks five different cards of the deck. The cards must be in ascending rank order (SortHand).
Outcome RankSortedHand(const std::array<CardRec, kHandSize>& sorted);

// Orders the hand by rank, ascending, by exchanges; equal ranks keep no particular order.
void SortHand(GameState& state);

// Ranks the final hand, announces it, settles Money by the pay table, raises a balance left
// between zero and the bet to the bet, offers a replay when the balance is gone, and shows
// the new balance.
void ScoreHand(GameState& state, Seams& seams);

}  // namespace tabrill
