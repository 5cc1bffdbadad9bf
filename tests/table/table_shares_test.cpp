// SPDX-License-Identifier: GPL-3.0-or-later
// The Statistics of the real table with the shares under best play counted for real: seconds of
// every core, so a suite of its own, which the optimized tree of the test command builds alone.
#include <QAction>
#include <QTableWidget>
#include <QTest>

#include "outcome_shares.h"
#include "statistics_window.h"
#include "table_fixture.h"

namespace tabrill::testing {
namespace {

class TableView : public TableTest {};

TEST_F(TableView, StatisticsCountFromTheStartAndGetTheSharesUnderBestPlayWhenShown) {
  // Hands played before the window is first opened are counted.
  ScriptDeckFrom(1, kNothingThenLowerPair);
  Deal();
  Go();
  EXPECT_EQ(table->Views().Statistics(), nullptr) << "made when first opened";
  EXPECT_EQ(table->Session().Record().Hands(), 1);
  Action("MenuViewStatistics")->trigger();
  StatisticsWindow* statistics = table->Views().Statistics();
  ASSERT_NE(statistics, nullptr);
  EXPECT_EQ(statistics->Record().Hands(), 1);
  EXPECT_EQ(statistics->Record().GamesStarted(), 1) << "the game the program began with";
  auto* outcomes = statistics->findChild<QTableWidget*>("OutcomeTable");
  ASSERT_NE(outcomes, nullptr);
  EXPECT_EQ(outcomes->item(10, 1)->text(), "0");
  EXPECT_EQ(outcomes->item(9, 1)->text(), "1") << "the lower pair, played before it opened";
  const auto expected_shown = [&] { return !outcomes->item(0, 3)->text().endsWith("\u2013"); };
#ifdef TABRILL_SLOW_BUILD
  GTEST_SKIP() << "the shares under best play take minutes here: checked in the optimized build";
#endif
  ASSERT_TRUE(QTest::qWaitFor([&] { return expected_shown(); }, 120000));
  const auto shares =
      strategy::OutcomeShares(strategy::GamePayTable(), strategy::Situation::RandomCut());
  for (int row = 0; row < kOutcomes; ++row) {
    SCOPED_TRACE(row);
    QString text = outcomes->item(row, 3)->text();
    ASSERT_TRUE(text.endsWith('%'));
    text.chop(1);
    // The rows follow the outcomes, best first, as the hand classes do.
    EXPECT_NEAR(text.toDouble(), shares[static_cast<std::size_t>(row)] * 100.0, 0.05);
  }
}

}  // namespace
}  // namespace tabrill::testing
