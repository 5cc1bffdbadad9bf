// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "card_text.h"
#include "deck_fixture.h"
#include "hand_codes.h"
#include "hand_knowledge.h"

namespace tabrill::advisor {
namespace {

using testing::DealtGame;
using testing::kClubs;
using testing::kDiamonds;
using testing::kHearts;
using testing::kSpades;

TEST(HandCodes, GameCardsBecomeTheSameCardsInCode) {
  struct Case {
    int rank, suit;
    const char* name;
  };
  for (const Case& c : {Case{1, kHearts, "Ah"}, Case{10, kClubs, "Tc"}, Case{13, kSpades, "Ks"},
                        Case{2, kDiamonds, "2d"}, Case{11, kHearts, "Jh"}}) {
    const auto expected = *strategy::ParseCard(c.name);
    EXPECT_EQ(CodeOfCard(c.rank, c.suit), expected) << c.name;
  }
}

TEST(HandCodes, CardAtPositionReadsTheDeckTable) {
  const GameState state = DealtGame({{7, {12, kDiamonds}}, {52, {1, kSpades}}}, 1);
  EXPECT_EQ(CardCodeAt(state, 7), *strategy::ParseCard("Qd"));
  EXPECT_EQ(CardCodeAt(state, 52), *strategy::ParseCard("As"));
  EXPECT_FALSE(CardCodeAt(state, 53));
}

TEST(HandCodes, AFixedCutTellsWhichDrawsReachABonusPosition) {
  // Cut at 48: the deal takes 48..52 and the next card is at 1, so standing pat brings one.
  const strategy::Situation at_48 = SituationAtDeal(DealtGame({}, 48));
  EXPECT_TRUE(at_48.BringsBonus(0));
  EXPECT_FALSE(at_48.BringsBonus(1));
  // Cut at 20: the next card is at 25, so a draw of one ends at 26.
  const strategy::Situation at_20 = SituationAtDeal(DealtGame({}, 20));
  for (int draws = 0; draws <= 5; ++draws) EXPECT_EQ(at_20.BringsBonus(draws), draws == 1);
}

TEST(HandCodes, ARandomCutGivesEveryDrawTheSameChanceWhateverTheHiddenPosition) {
  // DeckPos 25 would make a draw of one certain, but the player cannot know it.
  const strategy::Situation random = SituationAtDeal(DealtGame({}, 0, 20));
  for (int draws = 0; draws <= 5; ++draws) EXPECT_EQ(random.BonusChanceIn52(draws), 3);
}

// Deck cut at 48: the hand is 48..52 and the coming cards are at 1, 2, 3, ...
class SeenCards : public ::testing::Test {
 protected:
  GameState state = DealtGame({{1, {5, kHearts}}, {2, {6, kHearts}}, {3, {7, kHearts}}}, 48);
  HandKnowledge knowledge;
  void SetUp() override { knowledge.Deal(state); }
};

TEST_F(SeenCards, EachSeenCardIsKnownAtItsPlace) {
  EXPECT_EQ(knowledge.Coming().Count(), 0);
  knowledge.Look(state, 3);  // past two cards not looked at
  EXPECT_EQ(knowledge.Coming().at[2], CodeOfCard(7, kHearts));
  EXPECT_FALSE(knowledge.Coming().at[0]);
  EXPECT_FALSE(knowledge.Coming().IsRun());
  knowledge.Look(state, 1);
  knowledge.Look(state, 2);
  EXPECT_EQ(knowledge.Coming().Run(),
            (std::vector{CodeOfCard(5, kHearts), CodeOfCard(6, kHearts), CodeOfCard(7, kHearts)}));
}

TEST_F(SeenCards, SliderPositionsPastTheLastCardWrapToTheFirst) {
  HandKnowledge late;
  GameState dealt = DealtGame({{52, {9, kClubs}}, {1, {4, kClubs}}}, 47);  // next card at 52
  late.Deal(dealt);
  late.Look(dealt, 52);
  late.Look(dealt, 53);
  EXPECT_EQ(late.Coming().Run(), (std::vector{CodeOfCard(9, kClubs), CodeOfCard(4, kClubs)}));
}

TEST_F(SeenCards, ALookUpToTheFurthestPaidPositionIsFree) {
  EXPECT_EQ(knowledge.NextLookCostInBets(), 1);
  knowledge.Look(state, 3);  // paying for 3 pays for 1 and 2 as well
  EXPECT_EQ(knowledge.NextLookCostInBets(), 0);
  knowledge.Look(state, 1);
  knowledge.Look(state, 2);
  knowledge.Look(state, 3);
  EXPECT_EQ(knowledge.NextLookCostInBets(), 1);  // the fourth card is not paid for
}

TEST_F(SeenCards, ANewDealForgetsWhatWasSeenAndPaid) {
  knowledge.Look(state, 1);
  knowledge.Deal(state);
  EXPECT_EQ(knowledge.Coming().Count(), 0);
  EXPECT_EQ(knowledge.NextLookCostInBets(), 1);
}

}  // namespace
}  // namespace tabrill::advisor
