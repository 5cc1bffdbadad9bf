// SPDX-License-Identifier: GPL-3.0-or-later
#include "strategy_chart_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "chart_book.h"
#include "model_game.h"
#include "quick_loaders.h"

namespace tabrill::chart {
namespace {

// A chart of one line that fits every hand, as testing::QuickChart, whose returns tell the
// cut's chart apart: 1.25 a bet for the random cut, 0.75 for every fixed cut.
std::optional<strategy::StrategyChart> QuickChartOfTheCut(const strategy::Situation& situation,
                                                          const std::atomic<bool>& stop) {
  std::optional<strategy::StrategyChart> chart = testing::QuickChart(situation, stop);
  chart->chart_return = chart->best_return = situation.CutUnknown() ? 1.25 : 0.75;
  return chart;
}

// The window on a book of quick charts: what it does with a chart, whichever chart it is.
struct ChartWindowTest : ::testing::Test {
  ChartWindowTest() {
    book.BuildWith(QuickChartOfTheCut);
    game.CutAt(45);
    window = std::make_unique<StrategyChartWindow>(game.model, book);
    lines = window->findChild<QTableWidget*>("ChartLines");
  }
  // Waits for the chart on show to be worked out on its worker thread.
  void WaitForChart() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return lines->rowCount() > 0; }));
  }
  QString Text(const char* label) const { return window->findChild<QLabel*>(label)->text(); }

  testing::ModelGame game;
  ChartBook book;
  std::unique_ptr<StrategyChartWindow> window;
  QTableWidget* lines = nullptr;
};

TEST_F(ChartWindowTest, MarksTheLineOfEachDealUntilTheNextDealOrAnotherCut) {
  EXPECT_EQ(window->windowTitle(), "Strategy Chart");
  EXPECT_EQ(Text("ChartSetting"), "Deck cut at card 45: a bonus card after drawing 2 or 3 cards.");
  EXPECT_EQ(Text("ChartStatus"), "Working out the chart\u2026");
  WaitForChart();
  EXPECT_EQ(lines->rowCount(), 1);
  EXPECT_EQ(lines->item(0, 1)->text(), "nothing: draw five cards");
  EXPECT_EQ(window->MarkedLine(), -1);

  game.Deal({"TS", "JS", "QS", "KS", "3D"});
  EXPECT_EQ(window->MarkedLine(), 0);
  EXPECT_EQ(Text("ChartDeal"), "This deal: line 1, nothing: draw five cards. Keep nothing.");
  // Holding and drawing leave the mark on the hand dealt until the next deal.
  game.Hold({1, 2, 3, 4});
  game.Draw();
  EXPECT_EQ(window->MarkedLine(), 0);
  // New Games cuts at card 1 again: the hand was dealt under another chart.
  game.NewGames();
  EXPECT_EQ(window->MarkedLine(), -1);
  WaitForChart();
  game.Deal({"TS", "JS", "QS", "KS", "3D"});
  EXPECT_EQ(window->MarkedLine(), 0);
  // New Games at the same cut leaves the hand on the table to be played: still marked.
  game.NewGames();
  EXPECT_EQ(window->MarkedLine(), 0);
}

TEST_F(ChartWindowTest, ChangesWithTheCut) {
  WaitForChart();
  const QString cut45 = Text("ChartStatus");
  EXPECT_TRUE(cut45.contains("returns 0.75")) << cut45.toStdString();
  game.CutAtRandom();
  EXPECT_EQ(Text("ChartSetting"),
            "Deck cut at random: any draw brings a bonus card 3 times in 52.");
  EXPECT_EQ(lines->rowCount(), 0) << "the chart of cut 45 is not shown for the random cut";
  WaitForChart();
  EXPECT_TRUE(Text("ChartStatus").contains("returns 1.25")) << Text("ChartStatus").toStdString();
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
  EXPECT_EQ(first->text(QAccessible::Name), "nothing: draw five cards");
}

// The real charts of the game's pay table, worked out from every deal (seconds of every core
// for each cut): what the window shows of them.
TEST(ChartWindowRealChartTest, ShowsTheChartOfTheCutAndMarksTheLineOfEachDeal) {
  testing::ModelGame game;
  ChartBook book;
  game.CutAt(45);
  StrategyChartWindow window(game.model, book);
  auto* lines = window.findChild<QTableWidget*>("ChartLines");
  const auto text = [&](const char* label) { return window.findChild<QLabel*>(label)->text(); };
  const auto marked_hold = [&] { return lines->item(window.MarkedLine(), 1)->text(); };
  const auto wait_for_chart = [&] {
    return QTest::qWaitFor([&] { return lines->rowCount() > 0; }, 120000);
  };
  ASSERT_TRUE(wait_for_chart());
  EXPECT_LE(lines->rowCount(), 60);
  EXPECT_EQ(lines->item(0, 1)->text(), "royal flush");
  EXPECT_EQ(lines->item(lines->rowCount() - 1, 1)->text(), "nothing: draw five cards");

  game.Deal({"TS", "JS", "QS", "KS", "3D"});
  ASSERT_GE(window.MarkedLine(), 0);
  EXPECT_EQ(marked_hold(), "4 to a royal flush");
  EXPECT_EQ(text("ChartDeal"), QString("This deal: line %1, 4 to a royal flush. Keep Ts Js Qs Ks.")
                                   .arg(window.MarkedLine() + 1));
  // At cut 45 a low pair beats 4 to a flush: the fives, with four hearts.
  game.Deal({"5H", "5C", "9H", "KH", "2H"});
  EXPECT_EQ(marked_hold(), "low pair");
  EXPECT_TRUE(text("ChartDeal").endsWith("Keep 5h 5c."));

  const QString cut45 = text("ChartStatus");
  game.CutAtRandom();
  ASSERT_TRUE(wait_for_chart());
  EXPECT_NE(text("ChartStatus"), cut45);
  EXPECT_TRUE(text("ChartStatus").contains("returns 1.260043, best play 1.260075"));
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
// left behind for another before its build began is not built. The builds are quick ones, each
// held on its worker thread until the test lets it end, so that the order is the book's alone.
TEST(ChartBookTest, BuildsOneChartAtATimeTheLastAskedForNext) {
  struct Held {
    std::atomic<int> started{0};
    std::atomic<int> let_end{0};
    std::atomic<bool> stopped{false};
  };
  const auto held = std::make_shared<Held>();
  auto book = std::make_unique<ChartBook>();
  book->BuildWith([held](const strategy::Situation& situation,
                         const std::atomic<bool>& stop) -> std::optional<strategy::StrategyChart> {
    const int number = held->started++;
    while (number >= held->let_end) {
      if (stop) {
        held->stopped = true;
        return std::nullopt;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return testing::QuickChart(situation, stop);
  });
  int built = 0;
  QObject::connect(book.get(), &ChartBook::ChartBuilt, [&] { ++built; });
  const auto cut_45 = strategy::Situation::FixedCut(45);
  const auto random = strategy::Situation::RandomCut();
  const auto cut_16 = strategy::Situation::FixedCut(16);
  EXPECT_EQ(book->Find(cut_45), nullptr);
  EXPECT_TRUE(book->Building());
  EXPECT_EQ(book->Find(random), nullptr);
  EXPECT_EQ(book->Find(cut_16), nullptr);
  held->let_end = 2;
  ASSERT_TRUE(QTest::qWaitFor([&] { return built == 2; }));
  EXPECT_FALSE(book->Building());
  EXPECT_NE(book->Find(cut_45), nullptr);
  EXPECT_NE(book->Find(cut_16), nullptr);
  EXPECT_EQ(held->started, 2);
  EXPECT_EQ(book->Find(random), nullptr) << "asked for before the cut at 16, and left for it";
  // Its build has begun; the book stops it as it goes.
  EXPECT_TRUE(book->Building());
  ASSERT_TRUE(QTest::qWaitFor([&] { return held->started == 3; }));
  book.reset();
  EXPECT_TRUE(held->stopped);
}

}  // namespace
}  // namespace tabrill::chart
