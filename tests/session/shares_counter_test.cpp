// SPDX-License-Identifier: GPL-3.0-or-later
#include "shares_counter.h"

#include <gtest/gtest.h>

#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>

#include "model_game.h"

namespace tabrill::testing {
namespace {

// Counts whose shares say which count they came from, each held on its worker until the test
// lets it end: a count started shows as under way however quick the machine.
class SharesCounterTest : public ::testing::Test {
 protected:
  SharesCounterTest() {
    counter.CountWith([this](const play::Cut&, const std::atomic<bool>& stop) {
      const int count = ++counts;
      while (!open && !stop) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      play::OutcomeShares shares{};
      shares[static_cast<std::size_t>(Outcome::RoyalFlush)] = count;
      return std::optional<play::OutcomeShares>(shares);
    });
  }
  // Which count the shares of the cut in force came from; 0 while there are none.
  double Shown() const {
    const auto shares = game.model.SharesNow();
    return shares ? (*shares)[static_cast<std::size_t>(Outcome::RoyalFlush)] : 0.0;
  }

  ModelGame game;
  std::atomic<int> counts = 0;
  std::atomic<bool> open = true;
  SharesCounter counter{game.model};
};

TEST_F(SharesCounterTest, CountsTheCutInForceOnceForEveryCutWithTheSameBonusChances) {
  open = false;
  game.CutAt(45);
  EXPECT_FALSE(counter.Counting()) << "nothing is counted until the shares are wanted";
  open = true;
  counter.SetWanted(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Shown() == 1.0; })) << Shown();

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
    ASSERT_TRUE(QTest::qWaitFor([&] { return Shown() == step.shares && !counter.Counting(); }))
        << step.step << ": " << Shown();
    EXPECT_EQ(counts, step.counts) << step.step;
  }
  counter.SetWanted(false);
  open = false;
  game.CutAt(16);
  EXPECT_FALSE(counter.Counting()) << "not counted while not wanted";
  EXPECT_EQ(counts, 3);
}

// One count at a time: a cut chosen while the shares of another are counted waits for that count
// to end, and is counted then, without being asked again.
TEST_F(SharesCounterTest, ACutChangedWhileCountingIsCountedOnceThatCountEnds) {
  open = false;
  game.CutAt(45);
  counter.SetWanted(true);
  ASSERT_TRUE(counter.Counting());
  game.CutAtRandom();
  open = true;
  ASSERT_TRUE(QTest::qWaitFor([&] { return Shown() == 2.0 && !counter.Counting(); })) << Shown();
  EXPECT_EQ(counts, 2) << "one count for each cut";
  // The first count was kept for its own cut.
  game.CutAt(45);
  EXPECT_EQ(Shown(), 1.0);
  EXPECT_FALSE(counter.Counting());
}

}  // namespace
}  // namespace tabrill::testing
