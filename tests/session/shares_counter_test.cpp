// SPDX-License-Identifier: GPL-3.0-or-later
#include "shares_counter.h"

#include <gtest/gtest.h>

#include <QTest>
#include <atomic>

#include "model_game.h"

namespace tabrill::testing {
namespace {

// Each count gives shares that say which count it was, so that a test can tell them apart.
TEST(SharesCounterTest, CountsTheCutInForceOnceForEveryCutWithTheSameBonusChances) {
  ModelGame game;
  std::atomic<int> counts = 0;
  SharesCounter counter(game.model);
  counter.CountWith([&](const play::Cut&, const std::atomic<bool>&) {
    play::OutcomeShares shares{};
    shares[static_cast<std::size_t>(Outcome::RoyalFlush)] = ++counts;
    return std::optional<play::OutcomeShares>(shares);
  });
  // Which count the shares of the cut in force came from; 0 while there are none.
  const auto shown = [&] {
    const auto shares = game.model.SharesNow();
    return shares ? (*shares)[static_cast<std::size_t>(Outcome::RoyalFlush)] : 0.0;
  };

  game.CutAt(45);
  QTest::qWait(20);
  EXPECT_EQ(counts, 0) << "nothing is counted until the shares are wanted";
  counter.SetWanted(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown() == 1.0; })) << shown();

  const struct {
    const char* step;
    std::function<void()> act;
    double shares;  // the count they came from
    int counts;
  } steps[] = {
      // Cut 2 brings no bonus card after any draw, as cut 1 does not: one count for both.
      {"cut at 1", [&] { game.CutAt(1); }, 2, 2},
      {"cut at 2", [&] { game.CutAt(2); }, 2, 2},
      {"back to 45", [&] { game.CutAt(45); }, 1, 2},
      {"New Games: card 1", [&] { game.NewGames(); }, 2, 2},
      {"at random", [&] { game.CutAtRandom(); }, 3, 3},
  };
  for (const auto& step : steps) {
    step.act();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown() == step.shares; }))
        << step.step << ": " << shown();
    EXPECT_EQ(counts, step.counts) << step.step;
  }
  counter.SetWanted(false);
  game.CutAt(16);
  QTest::qWait(20);
  EXPECT_EQ(counts, 3) << "not counted while not wanted";
}

}  // namespace
}  // namespace tabrill::testing
