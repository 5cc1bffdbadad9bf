// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "table_fixture.h"

namespace tabrill::testing {
namespace {

using TableStart = TableTest;

// Nothing is dealt or clicked before these checks, so they read the table as the fixture leaves
// it. Numbers are checked both in the game state and in the labels, since a label could show a
// stale value while the state is right.
TEST_F(TableStart, OpensWithNoHandAndTheNewGameValues) {
  EXPECT_EQ(table->windowTitle(), "Tabrill 32-Bit Version 3.0");
  EXPECT_FALSE(table->windowIcon().isNull());
  EXPECT_EQ(random.seeds, 1);
  EXPECT_EQ(random.calls_at_seed, 0) << "seeded before any number is drawn";
  EXPECT_EQ(state.Money, 5000);
  EXPECT_EQ(state.Bet, 100);
  EXPECT_EQ(state.CutCard, 1);
  EXPECT_EQ(Caption("MoneyLCD"), "5000");
  EXPECT_EQ(Caption("BetLCD"), "100");
  ExpectState(kNoHandYet);
  // Card slots count from 1 to 5, in the widget helpers as in state.Held.
  for (int i = 1; i <= 5; ++i) {
    // "UnHold" is the caption of a card that is not held, so it goes with a Held value of 0.
    EXPECT_EQ(Hold(i)->text(), "UnHold");
    EXPECT_EQ(Hold(i)->width(), CardBox(i)->width()) << "hold as wide as its card";
    EXPECT_EQ(CardBox(i)->PictureIndex(), -1) << "no picture before the first deal";
    EXPECT_FALSE(CardBox(i)->accessibleName().isEmpty());
    EXPECT_TRUE(Hold(i)->accessibleName().contains(QString::number(i)));
  }
  // A click on a card picture before the first deal does nothing.
  ClickCard(2);
  // The flag, the caption and the message boxes are checked separately: an ignored click must
  // leave no trace in any of them.
  EXPECT_EQ(state.Held[2], 0);
  EXPECT_EQ(Hold(2)->text(), "UnHold");
  EXPECT_TRUE(boxes.shown.empty());
}

// Buttons and labels share one list, so each widget is looked up as a plain QWidget and its real
// type decides how the caption is read.
TEST_F(TableStart, ControlsCarryTheirCaptionsAndDesignSizes) {
  struct Control {
    const char* name;
    const char* caption;
    // A height of 0 means the height is not checked, as for the two buttons; the width always is.
    int width, height;  // pixels
  };
  for (const Control& c :
       {Control{"Deal", "&New Deal", 113, 0}, Control{"Go", "&Go", 113, 0},
        Control{"Label1", "Money :$", 97, 33}, Control{"MoneyLCD", "5000", 209, 33},
        Control{"Label2", "Bet :$", 65, 33}, Control{"BetLCD", "100", 161, 33}}) {
    SCOPED_TRACE(c.name);
    auto* widget = table->findChild<QWidget*>(c.name);
    ASSERT_NE(widget, nullptr);
    // The cast gives null for a label, which sends the four label entries to the else branch.
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
      EXPECT_EQ(button->text(), c.caption);
    } else {
      EXPECT_EQ(qobject_cast<QLabel*>(widget)->text(), c.caption);
    }
    EXPECT_EQ(widget->width(), c.width);
    if (c.height != 0) {
      EXPECT_EQ(widget->height(), c.height);
    }
  }
  // Label1 keeps its design left edge, 120 twips.
  EXPECT_EQ(table->findChild<QWidget*>("Label1")->x(), 8);
}

TEST_F(TableStart, MenuHasItsCaptionsAndShortcuts) {
  struct Item {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
  };
  // An empty QKeySequence states that the item has no shortcut, so one added by accident fails the
  // comparison.
  for (const Item& item : {Item{"MenuGamesNew", "&New Games", QKeySequence(Qt::Key_F2)},
                           Item{"MenuGamesOption", "&Option", QKeySequence(Qt::CTRL | Qt::Key_O)},
                           Item{"MenuGamesViewCards", "&View Cards", QKeySequence()},
                           Item{"MenuGamesExit", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_X)},
                           Item{"MenuAbout", "&About", QKeySequence()},
                           Item{"MenuViewLargeCards", "&Large Cards", QKeySequence()}}) {
    SCOPED_TRACE(item.name);
    QAction* action = Action(item.name);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), item.caption);
    EXPECT_EQ(action->shortcut(), item.shortcut);
  }
  auto* games = table->findChild<QMenu*>("MenuGames");
  ASSERT_NE(games, nullptr);
  EXPECT_EQ(games->title(), "Ga&mes");
  auto* view = table->findChild<QMenu*>("MenuView");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->title(), "&View");
  // AboutDialog is a command on the menu bar itself, after the View menu; the Games menu holds
  // the four items in order.
  const QList<QAction*> bar = table->menuBar()->actions();
  // The size is asserted, not just expected, because the indexing below would run past the end of
  // a shorter list.
  ASSERT_EQ(bar.size(), 3);
  EXPECT_EQ(bar[0]->menu(), games);
  EXPECT_EQ(bar[1]->menu(), view);
  EXPECT_EQ(bar[2], Action("MenuAbout"));
  // Large Cards must stay the last entry of the View menu; an item appended after it fails here.
  EXPECT_EQ(view->actions().back(), Action("MenuViewLargeCards"));
  EXPECT_TRUE(Action("MenuViewLargeCards")->isCheckable());
  EXPECT_FALSE(Action("MenuViewLargeCards")->isChecked()) << "normal cards until asked";
  ASSERT_EQ(games->actions().size(), 4);
  EXPECT_EQ(games->actions()[3], Action("MenuGamesExit"));
}

TEST_F(TableStart, GreenTableWhiteSerifMoneyRowBoldSansButtons) {
  const QWidget* client = table->centralWidget();
  EXPECT_EQ(client->palette().color(QPalette::Window), QColor(0, 128, 0));
  // Qt paints a child widget's palette background only when this flag is set, so the green colour
  // alone would not prove a green table.
  EXPECT_TRUE(client->autoFillBackground());
  for (const char* name : {"Label1", "MoneyLCD", "Label2", "BetLCD"}) {
    SCOPED_TRACE(name);
    auto* label = table->findChild<QLabel*>(name);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    // QFontInfo describes the font the system really matched, not the one asked for, which is why
    // either of two serif families is accepted.
    const QFontInfo info(label->font());
    EXPECT_TRUE(info.family() == "Times New Roman" || info.family() == "Liberation Serif")
        << qPrintable(info.family());
    EXPECT_EQ(info.pointSize(), 18);
    EXPECT_TRUE(info.bold());
  }
  const QFontInfo buttons(Button("Deal")->font());
  EXPECT_TRUE(buttons.bold());
  // The size is read from the requested font as a fraction, because a whole-number point size
  // could not tell 8.25 from 8.
  EXPECT_NEAR(Button("Deal")->font().pointSizeF(), 8.25, 0.01);
  // The button family is only required to differ from the money row's, so no particular sans font
  // has to be installed.
  EXPECT_NE(buttons.family(), QFontInfo(table->findChild<QLabel*>("Label1")->font()).family());
  // The menus keep the system's menu font rather than the buttons' bold one.
  const QMenuBar& menu = *table->menuBar();
  // A child widget normally inherits its parent's font; equality with the application's font for
  // this widget shows that the table's own fonts did not reach the menu bar.
  EXPECT_EQ(menu.font(), QApplication::font(&menu));
  EXPECT_FALSE(QFontInfo(menu.font()).bold());
}

}  // namespace
}  // namespace tabrill::testing
