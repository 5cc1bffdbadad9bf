// SPDX-License-Identifier: GPL-3.0-or-later
#include "pay_table.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "card_text.h"
#include "hand_class.h"
#include "rules_cards.h"
#include "rules_outcomes.h"
#include "scoring.h"

namespace tabrill::strategy {
namespace {

// The rules own the pay table; the odds count by hand classes. One row per outcome ties what
// the rules pay and call a hand to the class the odds count it as and the value they give it.
TEST(GamePayTable, IsTheRulesPayTableClassByClass) {
  const struct {
    Outcome outcome;
    int multiplier;
    const char* name;
    const char* hand;  // five cards of that outcome, in ascending rank as the rules sort them
  } rows[] = {
      {Outcome::RoyalFlush, 1000, "Royal flush", "Ah Th Jh Qh Kh"},
      {Outcome::StraightFlush, 50, "Straight flush", "5s 6s 7s 8s 9s"},
      {Outcome::FourOfAKind, 25, "Four of a kind", "2h 9h 9d 9c 9s"},
      {Outcome::FullHouse, 8, "Full house", "5s 5h Qh Qd Qc"},
      {Outcome::Flush, 5, "Flush", "2c 6c 9c Jc Kc"},
      {Outcome::Straight, 4, "Straight", "Ah 2d 3c 4s 5h"},
      {Outcome::ThreeOfAKind, 3, "Three of a kind", "2s 7h 7d 7c Kh"},
      {Outcome::TwoPairs, 2, "Two pairs", "2h 2d 5c 5s 9h"},
      {Outcome::UpperPair, 0, "Jacks or better", "4c 7s 9h Jd Jc"},
      {Outcome::LowerPair, -1, "Lower pair", "3h 3d 8c Js Kh"},
      {Outcome::Nothing, -1, "Nothing", "2h 5d 8c Js Kh"},
  };
  ASSERT_EQ(std::size(rows), static_cast<std::size_t>(kHandClassCount));
  const PayTable game = GamePayTable();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const HandClass hand_class = HandClassOf(row.outcome);
    EXPECT_EQ(OutcomeOf(hand_class), row.outcome);
    EXPECT_EQ(PayRowOf(row.outcome).multiplier, row.multiplier);
    EXPECT_EQ(game.Of(hand_class), row.multiplier);
    EXPECT_EQ(HandName(row.outcome), row.name);
    EXPECT_EQ(HandClassName(hand_class), row.name);
    // The rules rank the hand as the outcome, and the odds count it in its class.
    const std::vector<CardCode> cards = ParseCardList(row.hand).cards;
    ASSERT_EQ(cards.size(), 5u);
    std::array<Card, kHandSize> sorted{};
    for (std::size_t i = 0; i < sorted.size(); ++i) sorted[i] = ToRulesCard(cards[i]);
    EXPECT_EQ(RankSortedHand(sorted), row.outcome);
    EXPECT_EQ(ClassOfFive(cards.data()), hand_class);
  }
}

}  // namespace
}  // namespace tabrill::strategy
