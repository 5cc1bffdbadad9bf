// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>

#include "scripted_services.h"
#include "settings.h"

namespace tabrill {
namespace {

// Checks how the cut mode and the options are stored. ChooseCut takes effect at once, while
// ApplyOptions reads the card number first, if a fixed cut is chosen, and stores nothing when it
// is refused. The listener's steps and the table log show who is told of a change.
class Settings : public ::testing::Test, public testing::ScriptedServices {
 protected:
  Settings() {
    state.Bet = 100;
    state.CutCard = 7;
  }

  GameState state;
};

// The card number 7 outlives both calls; the listener hears "random" in its place while
// CutAtNumber is 0.
TEST_F(Settings, TheCutModeHoldsAtOnce) {
  ChooseCut(state, services, true);
  EXPECT_EQ(state.CutAtNumber, 1);
  ChooseCut(state, services, false);
  EXPECT_EQ(state.CutAtNumber, 0);
  EXPECT_EQ(listener.steps,
            (std::vector<std::string>{"settings bet 100 cut 7", "settings bet 100 cut random"}));
  EXPECT_TRUE(table.log.empty());
}

TEST_F(Settings, AFixedCutNeedsACardNumberBeforeAnythingIsStored) {
  state.CutAtNumber = 1;
  const GameState before = state;
  EXPECT_FALSE(ApplyOptions(state, services, "53", 500));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "Invalid Card Number");
  // Compares the state byte by byte, so a change to the bet or any other field would show.
  EXPECT_EQ(std::memcmp(&before, &state, sizeof state), 0) << "nothing stored";
  EXPECT_TRUE(table.log.empty() && listener.steps.empty());

  // Blanks around the number are accepted, and the half goes to the even neighbour: 2.5 gives 2.
  EXPECT_TRUE(ApplyOptions(state, services, " 2.5 ", 500));
  EXPECT_EQ(state.CutCard, 2);
  EXPECT_EQ(state.Bet, 500);
  EXPECT_EQ(table.log, std::vector<std::string>{"bet 500"});
  EXPECT_EQ(listener.steps, std::vector<std::string>{"settings bet 500 cut 2"});
}

// CutAtNumber is still 0 here, so "xyz" brings no box and a bet of 0 is stored.
TEST_F(Settings, TheRandomCutLeavesTheCardNumberUnread) {
  EXPECT_TRUE(ApplyOptions(state, services, "xyz", 0));
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(state.CutCard, 7);
  EXPECT_EQ(state.Bet, 0);
  EXPECT_EQ(table.bet_caption, "0");
}

}  // namespace
}  // namespace tabrill
