#include <QApplication>
#include <QTest>

#include "table_fixture.h"

namespace tabrill::testing {
namespace {

using TableKeys = TableTest;

// Alt with a button's access key presses the button at once: no later timer may click it
// inside a dialog the player opens meanwhile.
void AccessKey(Main& table, Qt::Key key) { QTest::keyClick(&table, key, Qt::AltModifier); }

constexpr int kHearts = 1, kDiamonds = 2, kClubs = 3, kSpades = 4;

TEST_F(TableKeys, StartsWithNewDealFocusedAndDealsAndDrawsWithTheAccessKeys) {
  EXPECT_EQ(QApplication::focusWidget(), Button("Deal"));
  ScriptDeckFrom(1, {{3, kHearts},
                     {4, kHearts},
                     {6, kClubs},
                     {8, kSpades},
                     {10, kHearts},
                     {2, kHearts},
                     {2, kDiamonds},
                     {5, kClubs},
                     {9, kSpades},
                     {13, kHearts}});
  AccessKey(*table, Qt::Key_N);
  ExpectRow({.deal = false, .go = true, .holds = true, .viewCards = true});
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
  ExpectRow({.deal = true, .go = false, .holds = false, .viewCards = false});
  // The access key of a disabled button does nothing.
  AccessKey(*table, Qt::Key_G);
  EXPECT_EQ(boxes.shown.size(), 1u);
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
  ScriptDeckFrom(16, {{3, kClubs},
                      {5, kDiamonds},
                      {8, kHearts},
                      {10, kClubs},
                      {12, kDiamonds},
                      {2, kHearts},
                      {7, kDiamonds},
                      {9, kClubs},
                      {11, kSpades},
                      {4, kHearts},
                      {2, kSpades}});
  AccessKey(*table, Qt::Key_N);
  ASSERT_TRUE(Go("BonusTake"));
  CardBox(4)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(CardBox(4), Qt::Key_Return);
  EXPECT_EQ(state.BonusPending, 0);
  EXPECT_EQ(CardBox(4)->PictureIndex(), PictureOf(2, kSpades));
  EXPECT_EQ(boxes.shown.size(), 1u);
}

}  // namespace
}  // namespace tabrill::testing
