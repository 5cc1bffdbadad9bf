// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "model_game.h"
#include "odds_loader.h"

namespace tabrill::testing {
namespace {

// Best play with looks worked out by a stand-in that says which working-out it came from (its
// stop value) and records the question, each held on its worker until the test lets it end.
class LookLoaderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { play::BuildGameTables(); }
  LookLoaderTest() {
    loader.LooksWith([this](const play::LookQuestion& question) {
      const int count = ++works;
      while (!open) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      play::LookAdvice advice;
      advice.policy = strategy::LookPolicy{};
      advice.policy->stop = {count, 1};
      last_paid = question.stage.paid_up_to;
      last_money = question.money.money;
      last_bet = question.money.bet;
      return advice;
    });
  }
  // Which working-out the looks kept came from; 0 while there are none.
  std::int64_t Shown() const {
    const auto& looks = game.model.Looks();
    return looks ? looks->policy->stop.numerator : 0;
  }
  bool ShowsWork(int count) {
    return QTest::qWaitFor([&] { return Shown() == count; });
  }

  ModelGame game;
  std::atomic<int> works = 0;
  std::atomic<bool> open = true;
  std::atomic<int> last_paid = -1;
  std::atomic<std::int64_t> last_money = 0;
  std::atomic<std::int64_t> last_bet = 0;
  OddsLoader loader{game.model};
};

TEST_F(LookLoaderTest, WorksOutEachChangeOnceKeepsItAndDropsWhatNoLongerHolds) {
  game.CutAt(10);
  game.Deal({"KD", "TD", "9D", "JC", "7C", "QD", "3S", "4H", "5C", "6H"});
  QTest::qWait(20);
  EXPECT_EQ(works, 0) << "nothing is worked out until the looks are wanted";
  EXPECT_FALSE(game.model.Looks());

  loader.StartLooks();
  ASSERT_TRUE(ShowsWork(1));
  EXPECT_EQ(last_paid, 0);
  EXPECT_EQ(last_money, 5000);
  // A hold changes nothing the looks depend on: they are kept, not worked out again.
  game.Hold({1, 2});
  QTest::qWait(20);
  EXPECT_EQ(works, 1);
  EXPECT_EQ(Shown(), 1);

  // A look: the money, the places paid and the cards seen change.
  ASSERT_EQ(game.Look(1), LookCharge::Charged);
  EXPECT_FALSE(game.model.Looks()) << "the looks of the hand before the look no longer hold";
  ASSERT_TRUE(game.model.LooksBeforeLook());
  EXPECT_EQ(game.model.LooksBeforeLook()->policy->stop.numerator, 1);
  ASSERT_TRUE(ShowsWork(2));
  EXPECT_EQ(last_paid, 1);
  EXPECT_EQ(last_money, 4900);

  // A change of the bet while a working-out is under way: its answer is dropped, and the
  // question now is worked out once it ends.
  open = false;
  ASSERT_EQ(game.Look(5), LookCharge::Charged);
  ASSERT_TRUE(QTest::qWaitFor([&] { return works == 3; }));
  game.SetBet(50);
  open = true;
  ASSERT_TRUE(ShowsWork(4));
  EXPECT_EQ(last_paid, 5);
  EXPECT_EQ(last_bet, 50);

  // The draw: no looks are open any more; what held at the draw is kept for the trainer.
  game.Hold({1, 2, 3, 4, 5});
  game.Draw();
  EXPECT_FALSE(game.model.Looks());
  ASSERT_TRUE(game.model.LooksAtDraw());
  EXPECT_EQ(game.model.LooksAtDraw()->policy->stop.numerator, 4);
  QTest::qWait(20);
  EXPECT_EQ(works, 4);

  // The next deal starts again.
  game.Deal({"2S", "5H", "8C", "JD", "KS"});
  ASSERT_TRUE(ShowsWork(5));
  EXPECT_FALSE(game.model.LooksAtDraw());
  EXPECT_FALSE(game.model.LooksBeforeLook());
}

}  // namespace
}  // namespace tabrill::testing
