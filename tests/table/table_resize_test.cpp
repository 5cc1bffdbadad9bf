// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "layout_table.h"
#include "table_fixture.h"
#include "twips.h"

namespace tabrill::testing {
namespace {

using TableResize = TableTest;

// Resizes the window (inside its frame) and waits until the new size has reached it.
void ResizeTo(TableWindow& table, int width, int height) {
  // QWidget::resize sets the size without the frame, while the layout is checked against the outer
  // size. The wait lets pending events run, and the assertion catches a window that was not given
  // the size asked for.
  table.resize(width, height);
  QTest::qWait(0);
  ASSERT_EQ(table.size(), QSize(width, height));
}

// Where the layout puts the controls for the window's present outer size, on whole pixels.
void ExpectLaidOut(TableTest& t) {
  // Works the expected places out again from the frame's size and the width of card 1, in twips at
  // 15 to a pixel, so it holds for whatever size the window really got.
  const TableWindow& table = *t.table;
  const int w = table.frameGeometry().width();
  const int h = table.frameGeometry().height();
  const int cw = t.CardBox(1)->width();
  const std::int32_t gap = CardGap(PixelsToTwips(w), PixelsToTwips(cw));
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    // Card i has i - 1 cards and i gaps to its left: card 3 starts after two card widths and three
    // gaps.
    const float left = static_cast<float>(i - 1) * PixelsToTwips(cw) + static_cast<float>(i * gap);
    EXPECT_EQ(t.CardBox(i)->x(), TwipsToPixels(left));
    // For an outer height of 600 pixels, 9000 twips / 12 is 750 twips, so the cards start at pixel
    // 50.
    EXPECT_EQ(t.CardBox(i)->y(), TwipsToPixels(PixelsToTwips(h) / 12.0f));
    EXPECT_EQ(t.Hold(i)->x(), t.CardBox(i)->x());
    EXPECT_EQ(t.Hold(i)->y(),
              TwipsToPixels(PixelsToTwips(h) / 7.0f + PixelsToTwips(t.CardBox(i)->height())));
    // At the same 600 pixels, 9000 / 20 is 450 twips, a button 30 pixels high.
    EXPECT_EQ(t.Hold(i)->height(), TwipsToPixels(PixelsToTwips(h) / 20.0f));
  }
  QWidget* label1 = table.findChild<QWidget*>("Label1");
  QWidget* money = table.findChild<QWidget*>("MoneyLCD");
  QWidget* label2 = table.findChild<QWidget*>("Label2");
  QWidget* bet = table.findChild<QWidget*>("BetLCD");
  EXPECT_EQ(label1->x(), 8) << "Label1 keeps its design left";
  EXPECT_EQ(label1->y(), h - 3 * label1->height()) << "money row placed from the outer height";
  EXPECT_EQ(money->x(), label1->x() + label1->width());
  EXPECT_EQ(money->y(), label1->y());
  EXPECT_EQ(label2->x(), TwipsToPixels(PixelsToTwips(w) / 2.0f));
  EXPECT_EQ(bet->x(), label2->x() + label2->width());
  EXPECT_EQ(bet->y(), label1->y());
}

TEST_F(TableResize, FirstActivationSavesTheOuterSizeAndLaterResizesLeaveIt) {
  const QSize first = table->frameGeometry().size();
  EXPECT_EQ(state.MainWidth, first.width() * 15);
  EXPECT_EQ(state.MainHeight, first.height() * 15);
  ResizeTo(*table, 1000, 700);
  ExpectLaidOut(*this);
  ResizeTo(*table, 640, 480);
  ExpectLaidOut(*this);
  // Starting a new game must leave the saved size alone as well.
  Action("MenuGamesNew")->trigger();
  EXPECT_EQ(state.MainWidth, first.width() * 15);
  EXPECT_EQ(state.MainHeight, first.height() * 15);
}

TEST_F(TableResize, LaysOutTheRealWindowAfterADealToo) {
  ScriptDeckFrom(1, {});
  Deal();
  ResizeTo(*table, 1280, 800);
  ExpectLaidOut(*this);
  // Deal and Go stand centred with one button width between them.
  QWidget* deal = Button("Deal");
  QWidget* go = Button("Go");
  // Measured from left edge to left edge: Deal's own width plus a gap of the same width.
  EXPECT_EQ(go->x() - deal->x(), 2 * deal->width());
  EXPECT_EQ(go->y(), deal->y());
  EXPECT_EQ(deal->y(), Hold(1)->y() + 3 * Hold(1)->height());
}

TEST_F(TableResize, AnotherActivationAtTheSameSizeMovesNothing) {
  ResizeTo(*table, 900, 600);
  std::vector<QRect> before;
  // Visits nested children too. The two lists are compared by position, so they match only if the
  // same widgets come in the same order with the same geometry.
  for (QWidget* w : table->centralWidget()->findChildren<QWidget*>())
    before.push_back(w->geometry());
  QEvent activate(QEvent::WindowActivate);
  // sendEvent returns after the event has been handled, so the geometry can be read at once.
  QApplication::sendEvent(table.get(), &activate);
  std::vector<QRect> after;
  for (QWidget* w : table->centralWidget()->findChildren<QWidget*>())
    after.push_back(w->geometry());
  EXPECT_EQ(before, after);
}

TEST_F(TableResize, TinyAndNarrowWindowsDoNotFail) {
  for (QSize size : {QSize(160, 120), QSize(1, 1), QSize(100, 900)}) {
    // Does not use ResizeTo, whose assertion demands the exact size; a window may refuse one as
    // small as 1 by 1, and ExpectLaidOut measures the size it ended up with.
    table->resize(size);
    QTest::qWait(0);
    ExpectLaidOut(*this);
  }
}

// A window far wider than 2,185 pixels: the saved width and five card gaps pass 16 bits.
class VeryWideTable : public TableTest {
 protected:
  // Builds the table itself instead of calling TableTest::SetUp, because the width must be set
  // before the first activation, which saves it. 3400 pixels are 51000 twips, above the signed
  // 16-bit limit of 32767.
  void SetUp() override {
    table = std::make_unique<TableWindow>(state, boxes, random);
    table->resize(3400, 700);
    table->show();
    table->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(table.get()));
  }
};

TEST_F(VeryWideTable, SavesItsWidthAndSpreadsTheCardsAcrossIt) {
  const int outer = table->frameGeometry().width();
  // The rest means nothing on a narrower window, so the test stops here if the width was not
  // granted.
  ASSERT_GE(outer, 3400);
  EXPECT_EQ(state.MainWidth, outer * 15);
  ExpectLaidOut(*this);
  // Each card must start beyond the right edge of the one before it, so a gap that wrapped to a
  // negative number would show as an overlap.
  for (int i = 2; i <= 5; ++i)
    EXPECT_GT(CardBox(i)->x(), CardBox(i - 1)->x() + CardBox(1)->width());
  EXPECT_LT(CardBox(5)->geometry().right(), outer);
  EXPECT_GT(CardBox(5)->x(), 2185) << "past where 16 bits of twips end";
}

}  // namespace
}  // namespace tabrill::testing
