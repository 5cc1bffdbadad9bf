#include "game_returns.h"

#include <gtest/gtest.h>

#include "pay_table.h"

namespace tabrill::strategy {
namespace {

// Jacks or Better as net wins: 9/6 pays 9 for 1 on a full house and 6 for 1 on a flush.
PayTable JacksOrBetter(int full_house, int flush) {
  return PayTable{{799, 49, 24, full_house - 1, flush - 1, 3, 2, 1, 0, -1, -1}};
}

TEST(PlainGameReturn, MatchesThePublishedJacksOrBetterFigures) {
  EXPECT_NEAR(PlainGameReturn(JacksOrBetter(9, 6)), 0.995439, 5e-7);
  EXPECT_NEAR(PlainGameReturn(JacksOrBetter(8, 5)), 0.972984, 5e-7);
}

TEST(PlainGameReturn, OfTheGamesOwnTable) {
  EXPECT_NEAR(PlainGameReturn(GamePayTable()), 1.218142, 5e-7);
}

}  // namespace
}  // namespace tabrill::strategy
