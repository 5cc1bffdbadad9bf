// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTableWidget>

#include "count_tables.h"
#include "modal_watch.h"
#include "quick_loaders.h"
#include "table_fixture.h"

namespace tabrill::testing {
namespace {

// The windows of the View menu as tools of the table: in front of it, closed by Escape, back
// where they were left, and playing the table's keys while one of them is the active window.
class TableTools : public TableTest {
 public:
  // The window of kViewWindows that `command` opens, once it is shown.
  QWidget* Open(const char* command) {
    Action(command)->trigger();
    for (const ViewWindowNames& names : kViewWindows) {
      if (std::string_view(names.command) != command) continue;
      QWidget* window = table->Views().Made(names.window);
      if (window != nullptr && window->isVisible()) return window;
    }
    ADD_FAILURE() << "no window opened for " << command;
    return nullptr;
  }
  void SetUp() override {
    TableTest::SetUp();
    UseQuickLoaders(table->Session());
  }
  // A window owned by the table counts as active with it, so wait for the window itself.
  static void Activate(QWidget& window) {
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }))
        << qPrintable(window.objectName());
  }
  // A key as the window system sends it to the active window: to its focused control first.
  static void Type(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
  }
};

TEST_F(TableTools, EachStaysInFrontOfTheTableAndEscapeClosesIt) {
  // A screen reader finds the table's controls as before, the windows beside it on their own.
  QAccessibleInterface* main = QAccessible::queryAccessibleInterface(table.get());
  ASSERT_NE(main, nullptr);
  const int table_controls = main->childCount();
  for (const ViewWindowNames& names : kViewWindows) {
    SCOPED_TRACE(names.command);
    QWidget* window = Open(names.command);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->windowHandle()->transientParent(), table->windowHandle());
    // Not one of the table's controls for a screen reader: a window of its own.
    EXPECT_FALSE(table->centralWidget()->isAncestorOf(window));
    EXPECT_EQ(main->childCount(), table_controls);
    QAccessibleInterface* tool = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(tool, nullptr);
    ASSERT_NE(tool->parent(), nullptr);
    EXPECT_EQ(tool->parent()->role(), QAccessible::Application);
    EXPECT_EQ(tool->text(QAccessible::Name), window->windowTitle());
    // Announced as a window, not as a filler.
    EXPECT_EQ(tool->role(), QAccessible::Window);
    Activate(*window);
    Type(*window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(table->isVisible());
  }
}

TEST_F(TableTools, AWindowOpenedAgainComesBackWhereItWasLeft) {
  for (const ViewWindowNames& names : kViewWindows) {
    const char* const command = names.command;
    SCOPED_TRACE(command);
    QWidget* window = Open(command);
    ASSERT_NE(window, nullptr);
    window->setGeometry(QRect(QPoint(310, 170), window->size() - QSize(20, 30)));
    const QRect left_at = window->geometry();
    window->close();
    window->setGeometry(QRect(0, 0, 200, 200));  // as a window manager may place it anew
    ASSERT_EQ(Open(command), window);
    EXPECT_EQ(window->geometry(), left_at);
  }
}

struct ToolKeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  std::function<void(TableTools&)> expect;
};

TEST_F(TableTools, TheTablesKeysPlayAtTheTableWhileAViewWindowIsActive) {
  const ToolKeyCase cases[] = {
      {"2 holds the second card", Qt::Key_2, Qt::NoModifier,
       [](TableTools& t) { EXPECT_EQ(t.state.Held[2], 1); }},
      {"keypad 5 holds the fifth", Qt::Key_5, Qt::KeypadModifier,
       [](TableTools& t) { EXPECT_EQ(t.state.Held[5], 1); }},
      {"Alt+G draws", Qt::Key_G, Qt::AltModifier,
       [](TableTools& t) {
         ASSERT_EQ(t.boxes.shown.size(), 1u);
         t.ExpectState(kNoHandYet);
       }},
      {"Alt+N does nothing while New Deal is off", Qt::Key_N, Qt::AltModifier,
       [](TableTools& t) {
         t.ExpectState(kHandDealt);
         EXPECT_TRUE(t.boxes.shown.empty());
       }},
      {"H frames the hint", Qt::Key_H, Qt::NoModifier,
       [](TableTools& t) {
         // Best play with looks comes from a worker thread, quick here.
         EXPECT_TRUE(QTest::qWaitFor(
             [&] { return t.table->findChild<QWidget*>("Hint2")->isVisibleTo(t.CardBox(2)); }));
       }},
      {"F1 opens How to Play", Qt::Key_F1, Qt::NoModifier,
       [](TableTools& t) {
         ASSERT_NE(t.table->Views().HowToPlay(), nullptr);
         EXPECT_TRUE(t.table->Views().HowToPlay()->isVisible());
       }},
      {"F2 starts a new game", Qt::Key_F2, Qt::NoModifier,
       [](TableTools& t) { t.ExpectState(kNewGamesAfterDeal); }},
      {"Ctrl+2 is no key of the table", Qt::Key_2, Qt::ControlModifier,
       [](TableTools& t) { EXPECT_EQ(t.state.Held[2], 0); }},
  };
  for (const ViewWindowNames& names : kViewWindows) {
    const char* const command = names.command;
    for (const ToolKeyCase& c : cases) {
      SCOPED_TRACE(std::string(command) + ": " + c.name);
      Restart();
      // A pair of aces, which the hint holds.
      ScriptDeckFrom(1, {"AS", "AD", "6C", "8S", "TH", "2H", "2D", "5C", "9S", "KH"});
      Deal();
      QWidget* window = Open(command);
      ASSERT_NE(window, nullptr);
      if (std::string_view(c.name).starts_with("F2")) state.Money = 4000;  // nothing to ask
      // With the odds at hand the hint frames its cards at once.
      if (c.key == Qt::Key_H) {
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return strategy::TablesReady(strategy::GamePayTable(), true); }, 120000));
      }
      Activate(*window);
      // A line the player types in takes digits and letters (the Hand Analyzer's hand): the
      // table's keys are those its controls do not take, so type them on one of its buttons.
      if (qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr) {
        auto* button = window->findChild<QAbstractButton*>();
        ASSERT_NE(button, nullptr);
        button->setFocus();
      }
      Type(*window, c.key, c.modifiers);
      c.expect(*this);
      EXPECT_TRUE(window->isVisible());
    }
  }
}

// The chart's lines begin with their numbers: 1 to 5 typed on them still hold the table's cards,
// as in every other window beside the table, rather than jump to a line.
TEST_F(TableTools, OneToFiveHoldTheCardsFromTheStrategyChartsLines) {
  // A chart of twelve lines, so that a digit typed as a search would find one to jump to.
  table->Session().Charts().BuildWith(
      [](const strategy::Situation& situation, const std::atomic<bool>& stop) {
        std::optional<strategy::StrategyChart> chart = QuickChart(situation, stop);
        std::vector<strategy::ChartLine> lines(12, chart->Lines().front());
        strategy::StrategyChart longer(std::move(lines));
        longer.chart_return = longer.best_return = 1;
        return std::optional<strategy::StrategyChart>(std::move(longer));
      });
  ScriptDeckFrom(1, kNothingThenLowerPair);
  Deal();
  QWidget* chart = Open("MenuViewStrategyChart");
  ASSERT_NE(chart, nullptr);
  auto* lines = chart->findChild<QTableWidget*>("ChartLines");
  ASSERT_NE(lines, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return lines->rowCount() > 5; }, 50000));
  Activate(*chart);
  lines->setFocus();
  lines->setCurrentCell(9, 0);
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int slot;
  } keys[] = {{Qt::Key_1, {}, 1},
              {Qt::Key_2, {}, 2},
              {Qt::Key_3, Qt::KeypadModifier, 3},
              {Qt::Key_5, Qt::KeypadModifier, 5},
              {Qt::Key_4, {}, 4}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k.slot);
    Type(*lines, k.key, k.modifiers);
    EXPECT_EQ(state.Held[k.slot], 1);
    EXPECT_EQ(lines->currentRow(), 9) << "the list jumped to a line";
  }
  EXPECT_TRUE(chart->isVisible());
}

TEST_F(TableTools, KeysTheWindowUsesItselfOrTypedUnderADialogDoNotReachTheTable) {
  ScriptDeckFrom(1, kNothingThenLowerPair);
  Deal();
  QWidget* statistics = Open("MenuViewStatistics");
  ASSERT_NE(statistics, nullptr);
  Activate(*statistics);
  // Return and Space are the focused button's, never the table's Go.
  Type(*statistics, Qt::Key_Return);
  ExpectState(kHandDealt);
  // Under the options dialog, a key typed at the statistics holds no card.
  bool typed = false;
  {
    const ModalWatch options("OptionForm", [&](QWidget& form) {
      Type(*statistics, Qt::Key_3);
      Type(*statistics, Qt::Key_G, Qt::AltModifier);
      typed = true;
      form.close();
    });
    Action("MenuGamesOption")->trigger();
  }
  ASSERT_TRUE(typed);
  EXPECT_EQ(state.Held[3], 0);
  ExpectState(kHandDealt);
}

// Where a window beside the table first opens: clear of the cards where the screen has room,
// else where it covers least of them; of equal places, the nearest the screen's top right.
TEST(PlaceClearOf, TakesTheRoomBesideTheCardsOrCoversTheLeast) {
  const QRect screen(0, 0, 1000, 600);
  const std::vector<KeptInView> cards = {{QRect(0, 0, 600, 300)}, {QRect(0, 300, 300, 300)}};
  const struct {
    const char* name;
    QSize window;
    std::vector<KeptInView> kept;
    QPoint at;
  } cases[] = {
      {"nothing to keep in view: the top right corner", {200, 100}, {}, {800, 0}},
      {"room on the right of the cards", {400, 300}, cards, {600, 0}},
      {"too wide for the right: the room below the row on the right",
       {700, 300},
       cards,
       {300, 300}},
      {"room below a strip along the top", {1000, 400}, {{QRect(0, 0, 1000, 100)}}, {0, 100}},
      {"no room anywhere: covers the least", {1000, 400}, {{QRect(0, 0, 1000, 300)}}, {0, 200}},
      {"covers what matters less",
       {500, 600},
       {{QRect(0, 0, 500, 600), 0.25}, {QRect(500, 0, 500, 600), 1.0}},
       {0, 0}},
      {"larger than the screen: its top left corner", {1200, 700}, cards, {0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlaceClearOf(c.window, screen, c.kept), c.at) << c.name;
  }
}

// The first Pay Table opens beside the cards when the screen has room there.
TEST_F(TableTools, AWindowFirstOpensClearOfTheCardsWhereTheScreenHasRoom) {
  const QRect area = table->screen()->availableGeometry();
  table->move(area.topLeft());
  table->resize(area.width() - 460, area.height() / 2);
  QApplication::processEvents();
  ScriptDeckFrom(1, kNothingThenLowerPair);
  Deal();
  QWidget* pay_table = Open("MenuViewPayTable");
  ASSERT_NE(pay_table, nullptr);
  ASSERT_LE(pay_table->frameGeometry().width(), 460);
  EXPECT_TRUE(area.contains(pay_table->frameGeometry()));
  for (const char* control :
       {"Card1", "Card2", "Card3", "Card4", "Card5", "Hold1", "Hold5", "Deal", "Go"}) {
    auto* widget = table->findChild<QWidget*>(control);
    ASSERT_NE(widget, nullptr);
    const QRect on_screen(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    EXPECT_FALSE(pay_table->frameGeometry().intersects(on_screen)) << control;
  }
}

}  // namespace
}  // namespace tabrill::testing
