// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "scoring.h"

namespace tabrill {
namespace {

// Ranks every five-card hand of the deck and compares each outcome's count with the standard
// figures of draw poker (the pair rows split at jacks).
TEST(EveryHandTest, OutcomeCountsMatchTheStandardFigures) {
  std::array<Card, 52> deck;
  for (int i = 0; i < 52; ++i) {
    // Cards in picture order run up by rank, so increasing indexes give a rank-sorted hand.
    const int rank = i / 4 + 1;
    const int suit = i % 4 + 1;
    deck[static_cast<std::size_t>(i)] = {static_cast<std::int16_t>(suit),
                                         static_cast<std::int16_t>(rank), PictureOf(rank, suit)};
  }
  std::array<long, 11> counts{};
  std::array<Card, 5> hand;
  for (int a = 0; a < 52; ++a) {
    hand[0] = deck[static_cast<std::size_t>(a)];
    for (int b = a + 1; b < 52; ++b) {
      hand[1] = deck[static_cast<std::size_t>(b)];
      for (int c = b + 1; c < 52; ++c) {
        hand[2] = deck[static_cast<std::size_t>(c)];
        for (int d = c + 1; d < 52; ++d) {
          hand[3] = deck[static_cast<std::size_t>(d)];
          for (int e = d + 1; e < 52; ++e) {
            hand[4] = deck[static_cast<std::size_t>(e)];
            ++counts[static_cast<std::size_t>(RankSortedHand(hand))];
          }
        }
      }
    }
  }
  const std::map<Outcome, long> expected = {
      {Outcome::RoyalFlush, 4},       {Outcome::StraightFlush, 36}, {Outcome::FourOfAKind, 624},
      {Outcome::FullHouse, 3744},     {Outcome::Flush, 5108},       {Outcome::Straight, 10200},
      {Outcome::ThreeOfAKind, 54912}, {Outcome::TwoPairs, 123552},  {Outcome::UpperPair, 337920},
      {Outcome::LowerPair, 760320},   {Outcome::Nothing, 1302540},
  };
  long total = 0;
  for (const auto& [outcome, count] : expected) {
    EXPECT_EQ(counts[static_cast<std::size_t>(outcome)], count) << PayRowOf(outcome).text;
    total += counts[static_cast<std::size_t>(outcome)];
  }
  EXPECT_EQ(total, 2598960);
}

}  // namespace
}  // namespace tabrill
