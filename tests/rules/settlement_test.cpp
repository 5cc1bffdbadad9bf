// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "card_names.h"
#include "fakes.h"
#include "scoring.h"

namespace tabrill {
namespace {

using testing::FakeTable;
using testing::ScriptedBoxes;
using testing::ScriptedRandom;

// Checks what happens to the balance once a hand is scored. Each test goes through Score, which
// sets money, bet and cards and calls ScoreHand. A balance above zero but below the bet is raised
// to the bet; at zero or less the replay question follows the result box, and the scripted answer
// decides whether a new game starts. The last test covers amounts that do not fit in 32 bits.
constexpr const char* kLowerPair = "TH TD 3C 8S 9H";
constexpr const char* kUpperPair = "JH JD 3C 8S 9H";
constexpr const char* kTwoPairs = "2H 2D 3C 3S 9H";
constexpr const char* kRoyal = "TS AS QS KS JS";
constexpr const char* kReplay = "Games Over. Do You Want To Re-Play?";

// services is built from boxes, random and table, so it must stay declared after them: members are
// initialised in the order of their declaration.
struct Table : ::testing::Test {
  GameState state;
  ScriptedBoxes boxes;
  ScriptedRandom random;
  FakeTable table;
  RunTimeServices services{boxes, random, table};

  // Boxes and log are not cleared, so after a second call in one test the new result box is
  // shown[1].
  void Score(const char* hand, int money, int bet) {
    state.Money = money;
    state.Bet = bet;
    testing::SetHand(state, hand);
    ScoreHand(state, services);
  }
};

// 150 - 100 leaves 50, which is less than the bet of 100.
TEST_F(Table, ABalanceLeftBelowTheBetIsRaisedToTheBet) {
  Score(kLowerPair, 150, 100);
  EXPECT_EQ(state.Money, 100);
  EXPECT_EQ(state.Bet, 100);
  EXPECT_EQ(table.money_caption, "100");
  EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(Table, ABalanceAlreadyBelowTheBetIsRaisedAfterAnyOutcome) {
  // An upper pair moves no money, so the raise from 40 to 100 does not depend on a loss.
  Score(kUpperPair, 40, 100);
  EXPECT_EQ(state.Money, 100);
  Score(kLowerPair, 1040, 1000);
  EXPECT_EQ(state.Money, 1000) << "40 left is raised to the bet";
}

TEST_F(Table, MoneyEqualToTheBetIsLeftAlone) {
  Score(kLowerPair, 200, 100);
  EXPECT_EQ(state.Money, 100);
  EXPECT_EQ(boxes.shown.size(), 1u) << "no question";
}

TEST_F(Table, RunningOutAsksToReplayAndYesStartsANewGame) {
  // Answers are used in order: the first is for the result box, the second for the replay
  // question.
  boxes.Answer(BoxAnswer::Ok);
  boxes.Answer(BoxAnswer::Yes);
  Score(kLowerPair, 100, 100);
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_TRUE(IsBox(boxes.shown[1], kReplay, "Games Over", BoxStyle::YesNoExclamation));
  EXPECT_EQ(state.Money, 5000);
  EXPECT_EQ(state.Bet, 100);
  EXPECT_EQ(table.money_caption, "5000");
  EXPECT_TRUE(table.deal_enabled);
  EXPECT_EQ(table.log.back(), "money 5000") << "the display is written last";
}

TEST_F(Table, DecliningTheReplayStopsTheGame) {
  boxes.Answer(BoxAnswer::Ok);
  boxes.Answer(BoxAnswer::No);
  Score(kLowerPair, 100, 100);
  EXPECT_EQ(state.Money, 0);
  EXPECT_FALSE(table.deal_enabled);
  EXPECT_EQ(table.money_caption, "0");
  EXPECT_EQ(table.log.back(), "money 0");
}

// 100 - 1000 = -900. The raise to the bet does not apply below zero; the question is asked
// instead, and with no Yes scripted the balance stays.
TEST_F(Table, ABetAboveTheBalanceCanLeaveItNegative) {
  Score(kLowerPair, 100, 1000);
  EXPECT_EQ(boxes.shown[0].text, "A Lower Pair! You Lose $ 1000");
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(state.Money, -900);
  EXPECT_EQ(table.money_caption, "-900");
  EXPECT_FALSE(table.deal_enabled);
}

TEST_F(Table, ABetOfZeroMovesNothing) {
  Score(kTwoPairs, 0 + 700, 0);
  EXPECT_EQ(boxes.shown[0].text, "Two Pairs! You Win $ 0");
  EXPECT_EQ(state.Money, 700);
  Score(kLowerPair, 700, 0);
  EXPECT_EQ(boxes.shown[1].text, "A Lower Pair! You Lose $ 0");
  EXPECT_EQ(state.Money, 700);
  // One result box for each hand and no question, as 700 is above zero.
  EXPECT_EQ(boxes.shown.size(), 2u);
}

// Nothing is lost here, so it is the balance of 0 that brings the question, not the loss.
TEST_F(Table, ABetOfZeroWithNoMoneyStillOffersTheReplay) {
  Score(kLowerPair, 0, 0);
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].text, kReplay);
}

TEST_F(Table, MoneyStopsAtThe32BitLimitsInsteadOfWrapping) {
  // The win of 1000 x 1000 is far more than the 10 left below the limit.
  Score(kRoyal, std::numeric_limits<std::int32_t>::max() - 10, 1000);
  EXPECT_EQ(state.Money, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(table.money_caption, "2147483647");

  // Only 10 above the lower limit, so a loss of 1000 stops there.
  Score(kLowerPair, std::numeric_limits<std::int32_t>::min() + 10, 1000);
  EXPECT_EQ(state.Money, std::numeric_limits<std::int32_t>::min());

  // A bet too large for its multiple names the amount that really moves.
  Score(kRoyal, 0, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(boxes.shown.back().text, "Royal Flush! You Win $ 2147483647");
  EXPECT_EQ(state.Money, std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace tabrill
