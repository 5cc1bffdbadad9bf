// SPDX-License-Identifier: GPL-3.0-or-later
#include "expected_shares.h"

#include <gtest/gtest.h>

#include <QTest>
#include <atomic>

namespace tabrill::testing {
namespace {

// Each count gives shares that say which count it was, so that a test can tell them apart.
TEST(ExpectedSharesTest, CutsThatBringBonusCardsAfterTheSameDrawsShareOneCount) {
  GameState state;
  state.CutAtNumber = 1;
  state.CutCard = 1;
  std::atomic<int> counts = 0;
  std::vector<double> given;  // the first share of each handing over
  ExpectedShares expected(state, [&](const ExpectedShares::Shares& shares) {
    given.push_back(shares[static_cast<std::size_t>(Outcome::RoyalFlush)]);
  });
  expected.CountWith([&](const strategy::Situation&, const std::atomic<bool>&) {
    ExpectedShares::ClassShares shares{};
    shares[static_cast<std::size_t>(strategy::HandClass::kRoyalFlush)] = ++counts;
    return std::optional<ExpectedShares::ClassShares>(shares);
  });

  expected.SettingsChanged(state);
  QTest::qWait(20);
  EXPECT_EQ(counts, 0) << "nothing is counted until the shares are wanted";
  expected.SetWanted(true);
  QTRY_COMPARE(given.size(), 1u);

  // Cut 2 brings no bonus card after any draw, as cut 1: its shares are the same.
  state.CutCard = 2;
  expected.SettingsChanged(state);
  QTest::qWait(20);
  EXPECT_EQ(counts, 1);
  EXPECT_EQ(given.size(), 1u) << "the shares shown are already those of cut 2";

  state.CutCard = 45;
  expected.SettingsChanged(state);
  QTRY_COMPARE(given.size(), 2u);
  EXPECT_EQ(given.back(), 2.0);

  // Back to a cut without bonus cards: the first count, without counting again.
  state.CutCard = 3;
  expected.SettingsChanged(state);
  ASSERT_EQ(given.size(), 3u);
  EXPECT_EQ(given.back(), 1.0);
  state.CutAtNumber = 0;
  expected.SettingsChanged(state);
  QTRY_COMPARE(given.size(), 4u);
  EXPECT_EQ(given.back(), 3.0) << "the random cut is counted on its own";
  EXPECT_EQ(counts, 3);
}

}  // namespace
}  // namespace tabrill::testing
