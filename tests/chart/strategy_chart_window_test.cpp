// SPDX-License-Identifier: GPL-3.0-or-later
#include "strategy_chart_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

namespace tabrill::chart {
namespace {

// The game's cards: rank 1 (ace) .. 13 (king), suit 1 hearts, 2 diamonds, 3 clubs, 4 spades.
void DealHand(GameState& state, const std::array<std::array<int, 2>, 5>& cards) {
  for (int slot = 1; slot <= 5; ++slot) {
    const auto [rank, suit] = cards[static_cast<std::size_t>(slot - 1)];
    state.Hand[slot] = {static_cast<std::int16_t>(suit), static_cast<std::int16_t>(rank),
                        PictureOf(rank, suit)};
  }
}

struct ChartWindowTest : ::testing::Test {
  ChartWindowTest() {
    state.CutAtNumber = 1;
    state.CutCard = 45;
    window = std::make_unique<StrategyChartWindow>(state, listeners);
    lines = window->findChild<QTableWidget*>("ChartLines");
  }
  // Waits for the chart on show to be worked out (a few seconds).
  void WaitForChart() {
    EXPECT_TRUE(QTest::qWaitFor([&] { return lines->rowCount() > 0; }, 60000));
  }
  QString Text(const char* label) const { return window->findChild<QLabel*>(label)->text(); }

  GameState state;
  HandListeners listeners;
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

  // Ten, jack, queen and king of spades and the three of diamonds.
  DealHand(state, {{{10, 4}, {11, 4}, {12, 4}, {13, 4}, {3, 2}}});
  listeners.TellAll([&](HandListener& listener) { listener.HandDealt(state); });
  ASSERT_GE(window->MarkedLine(), 0);
  EXPECT_EQ(lines->item(window->MarkedLine(), 1)->text(), "4 to a royal flush");
  EXPECT_EQ(Text("ChartDeal"), QString("This deal: line %1, 4 to a royal flush. Keep Ts Js Qs Ks.")
                                   .arg(window->MarkedLine() + 1));
  // At cut 45 a low pair beats 4 to a flush: the fives, with four hearts.
  DealHand(state, {{{5, 1}, {5, 3}, {9, 1}, {13, 1}, {2, 1}}});
  listeners.TellAll([&](HandListener& listener) { listener.HandDealt(state); });
  EXPECT_EQ(lines->item(window->MarkedLine(), 1)->text(), "low pair");
  EXPECT_TRUE(Text("ChartDeal").endsWith("Keep 5h 5c."));
}

TEST_F(ChartWindowTest, ChangesWithTheCut) {
  WaitForChart();
  const QString cut45 = Text("ChartStatus");
  state.CutAtNumber = 0;
  listeners.TellAll([&](HandListener& listener) { listener.SettingsChanged(state); });
  EXPECT_EQ(Text("ChartSetting"),
            "Deck cut at random: any draw brings a bonus card 3 times in 52.");
  WaitForChart();
  EXPECT_NE(Text("ChartStatus"), cut45);
  EXPECT_TRUE(Text("ChartStatus").contains("returns 1.260043, best play 1.260075"));
  // Back to a cut whose chart is already made: shown at once.
  state.CutAtNumber = 1;
  listeners.TellAll([&](HandListener& listener) { listener.SettingsChanged(state); });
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

TEST_F(ChartWindowTest, EscapeClosesIt) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace tabrill::chart
