// SPDX-License-Identifier: GPL-3.0-or-later
#include "strategy_chart_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include "chart_book.h"
#include "model_game.h"
#include "quick_loaders.h"

namespace tabrill::chart {
namespace {

struct ChartWindowTest : ::testing::Test {
  ChartWindowTest() {
    game.CutAt(45);
    window = std::make_unique<StrategyChartWindow>(game.model, book);
    lines = window->findChild<QTableWidget*>("ChartLines");
  }
  // Waits for the chart on show to be worked out (a few seconds).
  void WaitForChart() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return lines->rowCount() > 0; }, 60000));
  }
  QString Text(const char* label) const { return window->findChild<QLabel*>(label)->text(); }
  QString MarkedHold() const { return lines->item(window->MarkedLine(), 1)->text(); }

  testing::ModelGame game;
  ChartBook book;
  std::unique_ptr<StrategyChartWindow> window;
  QTableWidget* lines = nullptr;
};

TEST_F(ChartWindowTest, ShowsTheChartOfTheCutAndMarksTheLineOfEachDeal) {
  EXPECT_EQ(window->windowTitle(), "Strategy Chart");
  EXPECT_EQ(Text("ChartSetting"), "Deck cut at card 45: a bonus card after drawing 2 or 3 cards.");
  WaitForChart();
  EXPECT_LE(lines->rowCount(), 60);
  EXPECT_EQ(lines->item(lines->rowCount() - 1, 1)->text(), "nothing: draw five cards");
  EXPECT_EQ(window->MarkedLine(), -1);

  game.Deal({"TS", "JS", "QS", "KS", "3D"});
  ASSERT_GE(window->MarkedLine(), 0);
  EXPECT_EQ(MarkedHold(), "4 to a royal flush");
  EXPECT_EQ(Text("ChartDeal"), QString("This deal: line %1, 4 to a royal flush. Keep Ts Js Qs Ks.")
                                   .arg(window->MarkedLine() + 1));
  // Holding and drawing leave the mark on the hand dealt until the next deal.
  const int royal_line = window->MarkedLine();
  game.Hold({1, 2, 3, 4});
  game.Draw();
  EXPECT_EQ(window->MarkedLine(), royal_line);
  // At cut 45 a low pair beats 4 to a flush: the fives, with four hearts.
  game.Deal({"5H", "5C", "9H", "KH", "2H"});
  EXPECT_EQ(MarkedHold(), "low pair");
  EXPECT_TRUE(Text("ChartDeal").endsWith("Keep 5h 5c."));
  // New Games cuts at card 1 again: the hand was dealt under another chart.
  game.NewGames();
  EXPECT_EQ(window->MarkedLine(), -1);
  WaitForChart();
  game.Deal({"TS", "JS", "QS", "KS", "3D"});
  EXPECT_EQ(MarkedHold(), "4 to a royal flush");
  // New Games at the same cut leaves the hand on the table to be played: still marked.
  const int marked = window->MarkedLine();
  game.NewGames();
  EXPECT_EQ(window->MarkedLine(), marked);
}

TEST_F(ChartWindowTest, ChangesWithTheCut) {
  WaitForChart();
  const QString cut45 = Text("ChartStatus");
  game.CutAtRandom();
  EXPECT_EQ(Text("ChartSetting"),
            "Deck cut at random: any draw brings a bonus card 3 times in 52.");
  WaitForChart();
  EXPECT_NE(Text("ChartStatus"), cut45);
  EXPECT_TRUE(Text("ChartStatus").contains("returns 1.260043, best play 1.260075"));
  // Back to a cut whose chart is already made: shown at once.
  game.CutAt(45);
  EXPECT_GT(lines->rowCount(), 0);
  EXPECT_EQ(Text("ChartStatus"), cut45);
}

TEST_F(ChartWindowTest, ItsLinesAreCellsOnTheAccessibilityBus) {
  WaitForChart();
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(lines);
  ASSERT_NE(table, nullptr);
  ASSERT_NE(table->tableInterface(), nullptr);
  EXPECT_EQ(table->tableInterface()->rowCount(), lines->rowCount());
  QAccessibleInterface* first = table->tableInterface()->cellAt(0, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text(QAccessible::Name), "royal flush");
}

// A new cut is for the next deal: the hand on the table was dealt under the old chart, so no
// line of the new one is marked for it, neither while the new chart is worked out nor once it
// is shown. The charts here are quick ones of a single line that fits every hand.
TEST(ChartWindowCutTest, MarksNoLineForAHandDealtUnderTheCutBeforeEvenOnceTheNewChartIsBuilt) {
  testing::ModelGame game;
  ChartBook book;
  book.BuildWith(testing::QuickChart);
  game.CutAt(45);
  StrategyChartWindow window(game.model, book);
  auto* lines = window.findChild<QTableWidget*>("ChartLines");
  ASSERT_TRUE(QTest::qWaitFor([&] { return lines->rowCount() > 0; }));
  game.Deal({"TS", "JS", "QS", "KS", "3D"});
  ASSERT_EQ(window.MarkedLine(), 0);
  game.CutAtRandom();
  EXPECT_EQ(window.MarkedLine(), -1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return lines->rowCount() > 0; }));
  EXPECT_EQ(window.MarkedLine(), -1);
  EXPECT_EQ(window.findChild<QLabel*>("ChartDeal")->text(),
            "Deal a hand: the line that decides it is marked here.");
  // The next deal is made under the new cut, and marked.
  game.Deal({"TS", "JS", "QS", "KS", "3D"});
  EXPECT_EQ(window.MarkedLine(), 0);
}

// Charts asked for one after another are built one at a time, the last asked for next: a chart
// left behind for another before its build began is not built.
TEST(ChartBookTest, BuildsOneChartAtATimeTheLastAskedForNext) {
  ChartBook book;
  int built = 0;
  QObject::connect(&book, &ChartBook::ChartBuilt, [&] { ++built; });
  const auto cut_45 = strategy::Situation::FixedCut(45);
  const auto random = strategy::Situation::RandomCut();
  const auto cut_16 = strategy::Situation::FixedCut(16);
  EXPECT_EQ(book.Find(cut_45), nullptr);
  EXPECT_TRUE(book.Building());
  EXPECT_EQ(book.Find(random), nullptr);
  EXPECT_EQ(book.Find(cut_16), nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return built == 2; }, 120000));
  EXPECT_FALSE(book.Building());
  EXPECT_NE(book.Find(cut_45), nullptr);
  EXPECT_NE(book.Find(cut_16), nullptr);
  EXPECT_EQ(book.Find(random), nullptr) << "asked for before the cut at 16, and left for it";
  // Its build has begun; the book stops it as it goes.
  EXPECT_TRUE(book.Building());
}

}  // namespace
}  // namespace tabrill::chart
