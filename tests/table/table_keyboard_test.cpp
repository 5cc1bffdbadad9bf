// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QTest>

#include "table_fixture.h"

namespace tabrill::testing {
namespace {

using TableKeys = TableTest;

// Alt with a button's access key presses the button at once: no later timer may click it
// inside a dialog the player opens meanwhile.
void AccessKey(TableWindow& table, Qt::Key key) {
  QTest::keyClick(&table, key, Qt::AltModifier);
}

TEST_F(TableKeys, StartsWithNewDealFocusedAndDealsAndDrawsWithTheAccessKeys) {
  EXPECT_EQ(QApplication::focusWidget(), Button("Deal"));
  ScriptDeckFrom(1, kNothingThenLowerPair);
  AccessKey(*table, Qt::Key_N);
  ExpectState(kHandDealt);
  // A hold button takes the focus with Tab and toggles with Space.
  Hold(4)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Hold(4), Qt::Key_Space);
  EXPECT_EQ(state.Held[4], 1);
  // So does a card picture, as a click on it would.
  CardBox(2)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(CardBox(2), Qt::Key_Space);
  EXPECT_EQ(state.Held[2], 1);
  EXPECT_EQ(Hold(2)->text(), "Hold");
  AccessKey(*table, Qt::Key_G);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(QApplication::focusWidget(), Button("Deal")) << "ready for the next hand";
  ExpectState(kNoHandYet);
  // The access key of a disabled button does nothing.
  AccessKey(*table, Qt::Key_G);
  EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(TableKeys, ReturnAndEnterPressTheFocusedButtonAsSpaceDoes) {
  ScriptDeckFrom(1, kNothingThenLowerPair);
  struct Press {
    const char* button;
    Qt::Key key;
  };
  const Press presses[] = {{"Deal", Qt::Key_Return},
                           {"Hold4", Qt::Key_Return},
                           {"Hold4", Qt::Key_Enter},
                           {"Hold5", Qt::Key_Enter},
                           {"Go", Qt::Key_Enter}};
  for (const Press& press : presses) {
    QPushButton* button = Button(press.button);
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, press.key,
                    press.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
  }
  EXPECT_EQ(state.Held[4], 0);
  EXPECT_EQ(state.Held[5], 1);
  // Dealt, then drawn into every slot but the fifth: the lower pair is announced.
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "You Lose");
  ExpectState(kNoHandYet);
}

TEST_F(TableKeys, ShortcutKeysRunTheirMenuCommands) {
  state.Money = 6000;
  QTest::keyClick(table.get(), Qt::Key_F2);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "New Game?");
  QTest::keyClick(table.get(), Qt::Key_X, Qt::ControlModifier);
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].title, "Quit Tabrill 3.0");
  EXPECT_TRUE(table->isVisible());
}

TEST_F(TableKeys, ATakenBonusCanBePlacedFromTheKeyboard) {
  ScriptBonusHand("2S");
  AccessKey(*table, Qt::Key_N);
  ASSERT_TRUE(Go("BonusTake"));
  CardBox(4)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(CardBox(4), Qt::Key_Return);
  EXPECT_EQ(state.BonusPending, 0);
  EXPECT_EQ(CardBox(4)->PictureIndex(), PictureNamed("2S"));
  EXPECT_EQ(boxes.shown.size(), 1u);
}

}  // namespace
}  // namespace tabrill::testing
