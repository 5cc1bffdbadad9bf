// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFocusFrame>
#include <QImage>
#include <QTest>

#include "card_pictures.h"
#include "large_cards_fit.h"
#include "outer_size.h"
#include "table_fixture.h"
#include "twips.h"

namespace tabrill::testing {
namespace {

using LargeCards = TableTest;

// Gives the window this outer size, frame included, as the layout measures it.
void SetOuterSize(TableWindow& table, QSize outer) {
  // The frame's share is what the outer size has beyond table.size(). It is taken off because
  // resize() sets the size without the frame.
  const QSize margins = OuterSize(table) - table.size();
  table.resize(outer - margins);
  // One pass through the event loop delivers the pending resize and layout events, so that callers
  // read geometry that has settled.
  QTest::qWait(0);
  // A fatal failure here returns from this helper only. The calling test is marked failed but runs
  // on with the wrong size.
  ASSERT_EQ(OuterSize(table), outer);
}

// Both sides of a comparison go through the same 32-bit format, so that differences in how a
// pixmap stores its pixels do not count, only colours.
QImage Rgb(const QPixmap& pixmap) {
  return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// What the layout makes of the table at one outer size, worked out by hand in twips: the gap
// is (W - 5 CW) / 6 made whole, halves to even; holds stand H / 7 below the card's height.
struct Laid {
  // All the figures here are in pixels, at 15 twips each: 1920 x 1080 is 28800 x 16200 twips.
  QSize outer;
  bool large;
  int card_width;
  int card_height;
  // Each edge is rounded from its own twips, so rounding errors do not add up. With gap 3738 and
  // card 1275, the second card starts at 2 x 3738 + 1275 = 8751 twips, 583.4 pixels, so 583; the
  // third at 13764, 917.6 pixels, so 918.
  std::array<int, 5> card_left;
  int card_top;
  // Measured from the top of the table, not from the card's lower edge: 16200 / 7 + 1650 = 3964
  // twips, or 264 pixels, for a normal card, and 374 for a large one, which is 110 pixels taller.
  int hold_top;
  int hold_height;
};

// At one window size the large cards change the card size, the left edges and the top of the
// holds. The top of the cards and the height of the holds depend on the window alone.
const Laid kLaidOut[] = {
    // 1920 x 1080, normal: gap (28800 - 6375) / 6 = 3737.5, whole 3738.
    {{1920, 1080}, false, 85, 110, {249, 583, 918, 1252, 1586}, 90, 264, 54},
    // 1920 x 1080, large: gap (28800 - 12750) / 6 = 2675.
    {{1920, 1080}, true, 170, 220, {178, 527, 875, 1223, 1572}, 90, 374, 54},
    // 1280 x 800, normal: gap (19200 - 6375) / 6 = 2137.5, whole 2138.
    {{1280, 800}, false, 85, 110, {143, 370, 598, 825, 1053}, 67, 224, 40},
    // 1280 x 800, large: six large cards (1020 pixels) fit; gap (19200 - 12750) / 6 = 1075.
    {{1280, 800}, true, 170, 220, {72, 313, 555, 797, 1038}, 67, 334, 40},
};

// The checks are non-fatal, so one run reports every slot that is off. Slots count from 1 as on
// the table, while the expected edges are an array from 0.
void ExpectLaid(TableTest& t, const Laid& want) {
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    const QRect card = t.CardBox(i)->geometry();
    EXPECT_EQ(card.size(), QSize(want.card_width, want.card_height));
    EXPECT_EQ(card.topLeft(),
              QPoint(want.card_left[static_cast<std::size_t>(i - 1)], want.card_top));
    const QRect hold = t.Hold(i)->geometry();
    EXPECT_EQ(hold.width(), card.width()) << "each hold button is as wide as its card";
    EXPECT_EQ(hold.topLeft(), QPoint(card.x(), want.hold_top));
    EXPECT_EQ(hold.height(), want.hold_height);
  }
  // Deal and Go follow three hold heights below the holds; the money row keeps its place.
  QWidget* deal = t.Button("Deal");
  // At 1920 x 1080 that is 264 + 3 x 54 = 426 for normal cards and 374 + 162 = 536 for large ones.
  EXPECT_EQ(deal->y(), want.hold_top + 3 * want.hold_height);
  QWidget* label1 = t.table->findChild<QWidget*>("Label1");
  // The row is reckoned up from the outer height, not the inner one, and no card size enters into
  // it.
  EXPECT_EQ(label1->y(), want.outer.height() - 3 * label1->height());
  // QRect::bottom() is the last row inside the button, so a button that ends exactly where the
  // label starts still passes.
  EXPECT_LT(t.Button("Go")->geometry().bottom(), label1->y()) << "buttons clear the money row";
}

TEST_F(LargeCards, TheLayoutPlacesNormalAndLargeCardsAtTwoSizes) {
  ScriptDeckFrom(1, kNothingThenLowerPair);
  // The same table goes through all the sizes twice, first with empty cards and then with dealt
  // ones, and must land on the same figures.
  for (bool dealt : {false, true}) {
    if (dealt) Deal();
    for (const Laid& want : kLaidOut) {
      SCOPED_TRACE(::testing::Message() << want.outer.width() << "x" << want.outer.height()
                                        << (want.large ? " large" : " normal")
                                        << (dealt ? " after the deal" : " before it"));
      // The second and fourth rows keep the window size of the row before, so there the menu item
      // alone has to bring about the new layout.
      Action("MenuViewLargeCards")->setChecked(want.large);
      SetOuterSize(*table, want.outer);
      ExpectLaid(*this, want);
      EXPECT_EQ(Action("MenuViewLargeCards")->text(), "&Large Cards");
      if (dealt) {
        // Compared in device-independent pixels, since on a scaled screen the pixmap holds more
        // pixels than the widget's size says.
        EXPECT_EQ(CardBox(1)->pixmap().deviceIndependentSize().toSize(), CardBox(1)->size());
      }
    }
  }
}

TEST_F(LargeCards, FallBackWhileTheWindowIsTooSmallAndReturnWhenItGrows) {
  ScriptDeckFrom(1, kNothingThenLowerPair);
  Deal();
  // Checked once, before the loop: from here on only the window's size decides whether large cards
  // are shown.
  Action("MenuViewLargeCards")->setChecked(true);
  struct Case {
    QSize outer;
    const char* text;
    int card_width;
  };
  // The order shrinks and grows the window by turns. Six large cards take 6 x 170 = 1020 pixels,
  // so 1019 fails and 1020 fits. At 640 x 480 the width is what the text names, though the height
  // is below the failing 500 as well.
  for (const Case& c :
       {Case{{1280, 800}, "&Large Cards", 170},
        Case{{1019, 800}, "&Large Cards (the window is too narrow)", 85},
        Case{{1020, 800}, "&Large Cards", 170},
        Case{{640, 480}, "&Large Cards (the window is too narrow)", 85},
        Case{{1280, 500}, "&Large Cards (the window is not tall enough)", 85},
        Case{{1280, 520}, "&Large Cards", 170}, Case{{1920, 1080}, "&Large Cards", 170}}) {
    SCOPED_TRACE(::testing::Message() << c.outer.width() << "x" << c.outer.height());
    SetOuterSize(*table, c.outer);
    EXPECT_EQ(Action("MenuViewLargeCards")->text(), c.text);
    EXPECT_TRUE(Action("MenuViewLargeCards")->isChecked()) << "the player's choice stays";
    for (int i = 1; i <= 5; ++i) {
      EXPECT_EQ(CardBox(i)->width(), c.card_width) << i;
      EXPECT_EQ(Hold(i)->width(), c.card_width) << i;
    }
  }
  // Unchecked, the item says nothing more, even where large cards would not fit.
  SetOuterSize(*table, {900, 700});
  // At 900 pixels the width is under 1020, so the item had a reason to show; unchecking must clear
  // it without a further resize.
  Action("MenuViewLargeCards")->setChecked(false);
  EXPECT_EQ(Action("MenuViewLargeCards")->text(), "&Large Cards");
  EXPECT_EQ(CardBox(1)->width(), 85);
}

TEST_F(LargeCards, FacesAreDoubledPixelForPixelAndNormalOnesAreUntouched) {
  if (CardBox(1)->devicePixelRatioF() != 1.0) GTEST_SKIP() << "compares screen pixels at 1:1";
  SetOuterSize(*table, {1920, 1080});
  ScriptDeckFrom(1, kNothingThenLowerPair);
  Deal();
  const QImage before = Rgb(table->centralWidget()->grab());
  Action("MenuViewLargeCards")->setChecked(true);
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    // The normal face is fetched at ratio 1.0, so that one of its pixels stands for exactly two by
    // two on the screen.
    const QImage normal = Rgb(CardPictures::Instance().Face(CardBox(i)->PictureIndex(), 1.0));
    const QImage shown = Rgb(CardBox(i)->grab());
    // Fatal, because the loops below index the normal face by half of the shown position and would
    // read outside it if the sizes disagreed.
    ASSERT_EQ(shown.size(), normal.size() * 2);
    // Mismatches are counted and checked once, which gives one failure per card instead of up to
    // 170 x 220 = 37400.
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x)
        wrong += shown.pixel(x, y) != normal.pixel(x / 2, y / 2);
    }
    EXPECT_EQ(wrong, 0);
  }
  // Back to normal cards, the table is exactly what it was.
  Action("MenuViewLargeCards")->setChecked(false);
  EXPECT_EQ(Rgb(table->centralWidget()->grab()), before);
}

TEST_F(LargeCards, EmptyCardsAreLargeTooSoTheFirstDealMovesNothing) {
  SetOuterSize(*table, {1920, 1080});
  Action("MenuViewLargeCards")->setChecked(true);
  std::vector<QRect> before;
  for (int i = 1; i <= 5; ++i) {
    // Index -1 is a card box with no picture yet.
    EXPECT_EQ(CardBox(i)->PictureIndex(), -1);
    EXPECT_EQ(CardBox(i)->size(), QSize(170, 220));
    before.push_back(CardBox(i)->geometry());
    before.push_back(Hold(i)->geometry());
  }
  ScriptDeckFrom(1, kNothingThenLowerPair);
  Deal();
  std::vector<QRect> after;
  for (int i = 1; i <= 5; ++i) {
    after.push_back(CardBox(i)->geometry());
    after.push_back(Hold(i)->geometry());
  }
  // Both lists hold card, hold, card, hold in slot order, so equality means that none of the ten
  // widgets moved or changed size.
  EXPECT_EQ(after, before);
}

TEST_F(LargeCards, ClicksAndTheFocusFrameCoverTheWholeLargeCard) {
  SetOuterSize(*table, {1920, 1080});
  Action("MenuViewLargeCards")->setChecked(true);
  ScriptDeckFrom(1, kNothingThenLowerPair);
  Deal();
  // Beyond where a normal card would end.
  QTest::mouseClick(CardBox(3), Qt::LeftButton, Qt::NoModifier, QPoint(160, 210));
  EXPECT_EQ(state.Held[3], 1);
  EXPECT_EQ(Hold(3)->text(), "Hold");
  CardBox(4)->setFocus(Qt::TabFocusReason);
  auto* frame = table->findChild<QFocusFrame*>();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->widget(), CardBox(4));
  // Contained rather than equal, as a focus frame may reach beyond the widget it surrounds.
  EXPECT_TRUE(frame->geometry().contains(CardBox(4)->geometry()));
  QTest::keyClick(CardBox(4), Qt::Key_Space);
  EXPECT_EQ(state.Held[4], 1);
}

TEST_F(LargeCards, TheBonusCardInItsDialogKeepsItsSize) {
  SetOuterSize(*table, {1920, 1080});
  Action("MenuViewLargeCards")->setChecked(true);
  ScriptBonusHand("2S");
  Deal();
  // A default QSize is invalid, so the check below also fails if the callback never finds the
  // card.
  QSize bonus_size;
  ASSERT_TRUE(Go("BonusTake", [&] {
    if (auto* card = QApplication::activeModalWidget()->findChild<QWidget*>("CardBonus"))
      bonus_size = card->size();
  }));
  EXPECT_EQ(bonus_size, QSize(85, 110));
  ClickCard(2);
  EXPECT_EQ(CardBox(2)->PictureIndex(), PictureNamed("2S"));
  EXPECT_EQ(CardBox(2)->size(), QSize(170, 220)) << "the placed bonus card is large too";
}

// The rule alone, in twips: six large widths across, and the buttons under the large cards
// above the money row (labels 495 twips high, cards 2550 x 3300).
TEST(LargeCardsFit, NeedsSixCardWidthsAndRoomAboveTheMoneyRow) {
  struct Case {
    float width;
    float height;
    LargeCardsFit fit;
  };
  // Six widths are 6 x 2550 = 15300 twips, and 15285 is one pixel less. The width is judged first:
  // 0 x 0 is too narrow, not too low. The heights 7500 and 7800 are the 500 and 520 pixels of the
  // window test above.
  for (const Case& c :
       {Case{15300, 12000, LargeCardsFit::kFits}, Case{15285, 12000, LargeCardsFit::kTooNarrow},
        Case{0, 0, LargeCardsFit::kTooNarrow}, Case{28800, 7500, LargeCardsFit::kTooLow},
        Case{28800, 7800, LargeCardsFit::kFits}, Case{28800, 0, LargeCardsFit::kTooLow}}) {
    EXPECT_EQ(FitLargeCards(c.width, c.height, 2550, 3300, 495), c.fit)
        << c.width << " x " << c.height;
  }
}

}  // namespace
}  // namespace tabrill::testing
