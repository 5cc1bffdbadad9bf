// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <functional>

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
      Type(*window, c.key, c.modifiers);
      c.expect(*this);
      EXPECT_TRUE(window->isVisible());
    }
  }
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

}  // namespace
}  // namespace tabrill::testing
