// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "deck.h"
#include "new_game.h"
#include "paid_look.h"
#include "scripted_services.h"

namespace tabrill {
namespace {

// Checks the price of looking at coming cards and which card a look shows. PayForLook compares the
// slider's place with PaidUpTo, takes at most one bet, and reports to the table, the message boxes
// and the listener, whose records these tests compare. FindViewedPicture turns the place into a
// card's picture, wrapping past card 52. The scripted services are shared by the steps of a test,
// so their records add up unless they are cleared.
class PaidLook : public ::testing::Test, public testing::ScriptedServices {
 protected:
  GameState state;
  PaidLooks looks;
};

TEST_F(PaidLook, ChargesOneBetBeyondWhatWasPaidAndNothingUpToIt) {
  // The first fields are set before the call, the rest are expected after it.
  struct Case {
    std::int32_t money, bet;
    std::int16_t paid_up_to;
    int slider;
    LookCharge charge;
    std::int32_t money_after, bet_after;
    std::int16_t paid_after;
    std::vector<std::string> table_log;
  };
  // The charge is one bet however far the slider moves: from 11 to 14 costs 100, not 300. In the
  // last row money less bet would not fit in 32 bits, so the refusal has to come without that
  // subtraction overflowing. The smallest value is written as -2147483647 - 1 because 2147483648
  // is no int.
  const Case cases[] = {
      {1000, 100, 0, 10, LookCharge::Charged, 900, 100, 10, {"money 900"}},
      {1000, 100, 11, 14, LookCharge::Charged, 900, 100, 14, {"money 900"}},
      {1000, 100, 14, 11, LookCharge::Free, 1000, 100, 14, {}},
      {1000, 100, 14, 14, LookCharge::Free, 1000, 100, 14, {}},
      // What is left below the bet becomes the bet, and both displays show it.
      {150, 100, 0, 10, LookCharge::Charged, 50, 50, 10, {"money 50", "bet 50"}},
      // With no more than the bet, every look is refused, also one already paid for.
      {100, 100, 0, 10, LookCharge::Refused, 100, 100, 0, {}},
      {40, 100, 14, 12, LookCharge::Refused, 40, 100, 14, {}},
      {-2147483647 - 1, 2147483647, 0, 5, LookCharge::Refused, -2147483647 - 1, 2147483647, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.money << " " << c.bet << " " << c.slider);
    state.Money = c.money;
    state.Bet = c.bet;
    looks.PaidUpTo = c.paid_up_to;
    // The table log and boxes are cleared for each row, but the listener's steps are not: they are
    // compared once, after the loop.
    table.log.clear();
    boxes.shown.clear();
    EXPECT_EQ(PayForLook(state, looks, services, c.slider), c.charge);
    EXPECT_EQ(state.Money, c.money_after);
    EXPECT_EQ(state.Bet, c.bet_after);
    EXPECT_EQ(looks.PaidUpTo, c.paid_after);
    EXPECT_EQ(table.log, c.table_log);
    if (c.charge == LookCharge::Refused) {
      // Stops the test here if no box was shown, before shown[0] is read.
      ASSERT_EQ(boxes.shown.size(), 1u);
      EXPECT_EQ(boxes.shown[0].text, "Not Enough Money To View Next Card!");
      EXPECT_EQ(boxes.shown[0].style, BoxStyle::Ok);
      EXPECT_EQ(boxes.shown[0].title, kAppTitle);
    } else {
      EXPECT_TRUE(boxes.shown.empty());
    }
  }
  // Eight looks give nine entries, because the row that lowers the bet to 50 also reports the new
  // settings, after its look.
  EXPECT_EQ(listener.steps,
            (std::vector<std::string>{"look 10 charged 100", "look 14 charged 100",
                                      "look 11 free 0", "look 14 free 0", "look 10 charged 100",
                                      "settings bet 50 cut random", "look 10 refused 0",
                                      "look 12 refused 0", "look 5 refused 0"}));
}

// A deck has 52 places, so 53 is 53 - 52 = 1 and 56 is 4.
TEST_F(PaidLook, PositionsPastTheLastCardAreTheCardsTheDealWrapsTo) {
  ClearTable(state);
  // The cleared deck holds no card, so it must be shuffled before CardAt can find one.
  ShuffleDeck(state, random);
  EXPECT_EQ(LookedAtPosition(52), 52);
  EXPECT_EQ(LookedAtPosition(53), 1);
  EXPECT_EQ(LookedAtPosition(56), 4);
  EXPECT_EQ(FindViewedPicture(state, looks, 53), CardAt(state, 1).Picture);
  EXPECT_EQ(looks.ViewedPicture, CardAt(state, 1).Picture);
  state.Money = 1000;
  state.Bet = 100;
  looks.PaidUpTo = 52;
  EXPECT_EQ(PayForLook(state, looks, services, 54), LookCharge::Charged);
  EXPECT_EQ(looks.PaidUpTo, 54) << "paid up to the slider's place";
  // The listener hears the wrapped place, 54 - 52 = 2, while PaidUpTo keeps 54. Storing 2 would
  // make places already paid for cost again.
  EXPECT_EQ(listener.steps, std::vector<std::string>{"look 2 charged 100"});
}

TEST_F(PaidLook, APositionNoCardHoldsKeepsTheFaceFoundBefore) {
  ClearTable(state);  // every cell -1: no card anywhere
  looks.ViewedPicture = 33;
  EXPECT_EQ(FindViewedPicture(state, looks, 7), 33);
  EXPECT_EQ(looks.ViewedPicture, 33);
}

// The first argument is the slider's place, the second the place paid up to. The cost is 1 or 0
// bets and does not grow with the distance.
TEST(LookCost, APositionAlreadyPaidForIsFree) {
  EXPECT_EQ(LookCostInBets(10, 0), 1);
  EXPECT_EQ(LookCostInBets(10, 10), 0);
  EXPECT_EQ(LookCostInBets(11, 10), 1);
  EXPECT_EQ(LookCostInBets(3, 52), 0);
}

}  // namespace
}  // namespace tabrill
