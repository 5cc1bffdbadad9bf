// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QPushButton>
#include <QStyleOptionSlider>
#include <QTest>

#include "dialog_fixture.h"
#include "paid_look.h"
#include "picture_box.h"
#include "view_cards_dialog.h"

namespace tabrill::testing {
namespace {

class ViewCardsTest : public DialogTest {
 protected:
  // The expectations name cards by deck position through FaceAt, so the order is fixed before
  // anything opens. With DeckPos 10 the slider runs from 10 to 14, well short of card 52, and
  // tests of the wrap set their own DeckPos. Money is ten bets, enough for every look unless a
  // test lowers it.
  ViewCardsTest() {
    DeckInKnownOrder();
    state.Money = 1000;
    state.Bet = 100;
    state.DeckPos = 10;
  }

  // While a window is open, a second call gives back that same window without charging or moving
  // the slider. A test that needs a fresh one must close the first and let its deletion run.
  ViewCardsDialog& Open() { return ViewCardsDialog::Open(open, &main, state, looks, services); }

  static QScrollBar* Scroll(const QWidget& form) { return Child<QScrollBar>(form, "ViewScroll"); }

  // Presses the mouse on a part of the slider, the way a player does.
  static void ClickOn(QScrollBar& bar, QStyle::SubControl part) {
    QTest::mouseClick(&bar, Qt::LeftButton, {}, PointOn(bar, part));
  }

  // Gives -1 when no card is shown, and otherwise a picture index to compare with FaceAt.
  static int Shown(const QWidget& form) {
    return Child<PictureBox>(form, "ViewCard1")->PictureIndex();
  }

  // Lives in the fixture, not in the window, so what was paid for can be checked after the window
  // is gone and carried into the next one.
  PaidLooks looks;
  // Becomes null by itself when the dialog is destroyed, which is how the tests tell a deleted
  // window from a hidden one.
  QPointer<ViewCardsDialog> open;
};

TEST_F(ViewCardsTest, OpeningChargesOneBetAndShowsTheNextCard) {
  ViewCardsDialog& form = Open();
  EXPECT_EQ(Scroll(form)->minimum(), 10);
  EXPECT_EQ(Scroll(form)->maximum(), 14);
  EXPECT_EQ(Scroll(form)->value(), 10);
  EXPECT_EQ(state.Money, 900);
  EXPECT_EQ(table.money_caption, "900");
  EXPECT_EQ(looks.PaidUpTo, 10);
  EXPECT_EQ(Shown(form), FaceAt(10));
  EXPECT_EQ(looks.ViewedPicture, FaceAt(10));
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(form.isVisible());
}

TEST_F(ViewCardsTest, ArrowStepForwardChargesAndGoingBackIsFree) {
  ViewCardsDialog& form = Open();
  ClickOn(*Scroll(form), QStyle::SC_ScrollBarAddLine);
  EXPECT_EQ(Scroll(form)->value(), 11);
  EXPECT_EQ(state.Money, 800);
  EXPECT_EQ(looks.PaidUpTo, 11);
  EXPECT_EQ(Shown(form), FaceAt(11));

  // Position 10 is not above PaidUpTo 11, so the step back costs nothing, and the mark stays at 11
  // instead of following the slider down.
  ClickOn(*Scroll(form), QStyle::SC_ScrollBarSubLine);
  EXPECT_EQ(Scroll(form)->value(), 10);
  EXPECT_EQ(state.Money, 800);
  EXPECT_EQ(looks.PaidUpTo, 11);
  EXPECT_EQ(Shown(form), FaceAt(10));
}

TEST_F(ViewCardsTest, TroughClickToTheEndChargesOnceAndTheWayBackIsPaid) {
  ViewCardsDialog& form = Open();
  // One page goes from 10 straight to 14. The charge is per change and not per card passed, so 900
  // becomes 800 and the mark moves to 14, which makes 11 to 13 free as well.
  ClickOn(*Scroll(form), QStyle::SC_ScrollBarAddPage);
  EXPECT_EQ(Scroll(form)->value(), 14);
  EXPECT_EQ(state.Money, 800);
  EXPECT_EQ(looks.PaidUpTo, 14);
  EXPECT_EQ(Shown(form), FaceAt(14));
  for (int position = 13; position >= 11; --position) {
    ClickOn(*Scroll(form), QStyle::SC_ScrollBarSubLine);
    EXPECT_EQ(Shown(form), FaceAt(position));
  }
  EXPECT_EQ(state.Money, 800);
  // The log holds one entry for the opening and one for the page click. The three free steps back
  // must not write the caption again, even with the same amount.
  EXPECT_EQ(table.log, (std::vector<std::string>{"money 900", "money 800"}));
}

TEST_F(ViewCardsTest, DragOfTheThumbChargesOnceAtRelease) {
  ViewCardsDialog& form = Open();
  QScrollBar& bar = *Scroll(form);
  // Holding the slider down makes the moves below part of one drag. The money must still be 900
  // after passing 11, 12, 13 and 14, since a charge at each would leave 500.
  bar.setSliderDown(true);
  for (int position = 11; position <= 14; ++position) bar.setSliderPosition(position);
  EXPECT_EQ(state.Money, 900);
  bar.setSliderDown(false);
  EXPECT_EQ(bar.value(), 14);
  EXPECT_EQ(state.Money, 800);
  EXPECT_EQ(looks.PaidUpTo, 14);
  EXPECT_EQ(Shown(form), FaceAt(14));
}

TEST_F(ViewCardsTest, AViewThatLeavesLessThanTheBetLowersTheBet) {
  // The opening look takes 100 of 150 and leaves 50, less than the bet of 100, so the bet drops to
  // 50 as well. Money then equals the bet, which is the limit at which looks are refused.
  state.Money = 150;
  ViewCardsDialog& form = Open();
  EXPECT_EQ(state.Money, 50);
  EXPECT_EQ(state.Bet, 50);
  EXPECT_EQ(table.money_caption, "50");
  EXPECT_EQ(table.bet_caption, "50");
  EXPECT_TRUE(boxes.shown.empty());

  // Nothing is left beyond the bet now: every change is refused, back to a paid place too.
  ClickOn(*Scroll(form), QStyle::SC_ScrollBarAddLine);
  // The refused click before this one left the slider at 11, so this step to 10 is a real change
  // and brings a second box.
  ClickOn(*Scroll(form), QStyle::SC_ScrollBarSubLine);
  ASSERT_EQ(boxes.shown.size(), 2u);
  for (const auto& box : boxes.shown) {
    EXPECT_EQ(box.text, "Not Enough Money To View Next Card!");
    EXPECT_EQ(box.style, BoxStyle::Ok);
    EXPECT_EQ(box.title, kAppTitle);
  }
  EXPECT_EQ(state.Money, 50);
  EXPECT_EQ(looks.PaidUpTo, 10);
  EXPECT_EQ(Shown(form), FaceAt(10));
}

TEST_F(ViewCardsTest, MoneyNoMoreThanTheBetRefusesEveryViewAndShowsNothing) {
  struct Case {
    std::int32_t money;
    std::int16_t paid_up_to;  // a position paid for earlier in the same deck is refused too
  };
  // Money equal to the bet is refused just like money below it. In the last case position 10 lies
  // under the paid mark of 12, yet the money test comes first and refuses it.
  for (const Case& c : {Case{100, 0}, Case{40, 0}, Case{100, 12}}) {
    SCOPED_TRACE(::testing::Message() << "money " << c.money << ", paid up to " << c.paid_up_to);
    state.Money = c.money;
    state.Bet = 100;
    looks.PaidUpTo = c.paid_up_to;
    // A marker value: finding 33 again afterwards proves that a refused look does not overwrite
    // the last viewed picture.
    looks.ViewedPicture = 33;
    boxes.shown.clear();
    ViewCardsDialog& form = Open();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Not Enough Money To View Next Card!");
    // Nothing was paid, so nothing is seen: the picture stays empty, and says why.
    EXPECT_EQ(Shown(form), -1);
    EXPECT_EQ(Child<PictureBox>(form, "ViewCard1")->accessibleName(),
              "No card shown: not enough money for a look");
    ClickOn(*Scroll(form), QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(Shown(form), -1);
    EXPECT_EQ(looks.ViewedPicture, 33);
    EXPECT_EQ(state.Money, c.money);
    EXPECT_EQ(state.Bet, 100);
    EXPECT_EQ(looks.PaidUpTo, c.paid_up_to);
    EXPECT_TRUE(table.log.empty());
    // Closing only schedules the deletion, so the posted DeferredDelete events are sent by hand.
    // Otherwise the next round could get this window back from Open() instead of a new one that
    // makes its own opening look.
    open->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(ViewCardsTest, OneArrowClickRefusedIsOneBoxAndTheSliderStaysWhereItWasPut) {
  ViewCardsDialog& form = Open();
  // Set after the opening look was paid for, so the card at 10 is on show and the next change is
  // the first to be refused.
  state.Money = state.Bet;
  // The mouse is let go while the first box is up, which stays past the arrow's repeat delay.
  const QPoint arrow = PointOn(*Scroll(form), QStyle::SC_ScrollBarAddLine);
  // The release comes after 100 ms, inside the 900 ms the first box stays up, so the scroll bar
  // could miss it and go on repeating. Any further box is closed at once, so that a repeat shows
  // up as a wrong count and does not hang the test.
  boxes.on_show = [&](const ScriptedBoxes::Shown&) {
    if (boxes.shown.size() == 1)
      QTimer::singleShot(100, [&] { SystemRelease(*Scroll(form), arrow); });
    ModalWindowFor(&form, boxes.shown.size() == 1 ? 900 : 0);
  };
  SystemPress(*Scroll(form), arrow);
  // Leaves time for a repeat step still pending after the box closes. One would move the slider to
  // 12 and raise a second box.
  QTest::qWait(200);
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(Scroll(form)->value(), 11);
  EXPECT_EQ(Shown(form), FaceAt(10));
  EXPECT_EQ(state.Money, 100);
  EXPECT_EQ(looks.PaidUpTo, 10);
}

TEST_F(ViewCardsTest, TheKeyboardReachesTheSliderAndEachKeyIsOneChange) {
  ViewCardsDialog& form = Open();
  Activate(form);
  QScrollBar& bar = *Scroll(form);
  Child<QPushButton>(form, "ViewOK")->setFocus();
  QTest::keyClick(Child<QPushButton>(form, "ViewOK"), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), &bar);
  EXPECT_TRUE(Framed(bar));

  struct Step {
    Qt::Key key;
    int value;
    std::int32_t money;
  };
  // From 10, paid for: Right is the higher position, Page Down the large change that way.
  const Step steps[] = {{Qt::Key_Right, 11, 800},    {Qt::Key_Left, 10, 800},
                        {Qt::Key_PageDown, 14, 700}, {Qt::Key_PageUp, 10, 700},
                        {Qt::Key_End, 14, 700},      {Qt::Key_Home, 10, 700}};
  for (const Step& step : steps) {
    SCOPED_TRACE(QKeySequence(step.key).toString().toStdString());
    QTest::keyClick(&bar, step.key);
    EXPECT_EQ(bar.value(), step.value);
    EXPECT_EQ(state.Money, step.money);
    EXPECT_EQ(Shown(form), FaceAt(step.value));
  }

  // Refused from the keyboard too: one box, the slider where the key put it, the picture kept.
  // The box gives the keyboard to the table as it closes; it comes back to the slider.
  state.Money = state.Bet;
  main.show();
  boxes.on_show = [&](const ScriptedBoxes::Shown&) {
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &main; }));
  };
  // Position 11 was paid for above, but with money equal to the bet the move is still refused, so
  // the slider reads 11 while the picture stays at card 10.
  QTest::keyClick(&bar, Qt::Key_Right);
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(bar.value(), 11);
  EXPECT_EQ(Shown(form), FaceAt(10));
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &form; }));
  EXPECT_EQ(QApplication::focusWidget(), &bar);
  boxes.on_show = nullptr;

  // Tab led from the button to the slider and now leads back, so these two are the only stops in
  // the window.
  QTest::keyClick(&bar, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>(form, "ViewOK"));
  EXPECT_FALSE(Framed(bar));
}

TEST_F(ViewCardsTest, OneNotchOfTheWheelIsOneStep) {
  ViewCardsDialog& form = Open();
  // Qt scrolls three lines a notch by default, which would end at 13. The value 11 shows that the
  // slider takes a single step.
  WheelNotch(*Scroll(form), true);
  EXPECT_EQ(Scroll(form)->value(), 11);
  EXPECT_EQ(state.Money, 800);
  WheelNotch(*Scroll(form), false);
  EXPECT_EQ(Scroll(form)->value(), 10);
  EXPECT_EQ(state.Money, 800);
}

TEST_F(ViewCardsTest, TheThumbStaysShortForItsFivePositions) {
  // A page of ten over a range of five would draw the thumb across most of the trough.
  ViewCardsDialog& form = Open();
  QScrollBar& bar = *Scroll(form);
  const QRect groove = PartRect(bar, QStyle::SC_ScrollBarGroove);
  const QRect thumb = PartRect(bar, QStyle::SC_ScrollBarSlider);
  ASSERT_GT(groove.width(), 0);
  // The style's minimum length is the upper limit here, so the thumb must be as short as the style
  // lets it be.
  EXPECT_LE(thumb.width(), bar.style()->pixelMetric(QStyle::PM_ScrollBarSliderMin, nullptr, &bar));
  EXPECT_LT(thumb.width() * 4, groove.width());
  // It stands at the start for the first position and at the end for the last.
  EXPECT_EQ(thumb.left(), groove.left());
  bar.setValue(bar.maximum());
  EXPECT_EQ(PartRect(bar, QStyle::SC_ScrollBarSlider).right(), groove.right());
}

TEST_F(ViewCardsTest, TheFirstCardIsPaidForAtPositionOneToo) {
  // The charge at position 1 shows that the mark of a fresh deck lies below 1. If it started at 1,
  // this first look would pass as already paid.
  state.DeckPos = 1;
  ViewCardsDialog& form = Open();
  EXPECT_EQ(Scroll(form)->minimum(), 1);
  EXPECT_EQ(Scroll(form)->maximum(), 5);
  EXPECT_EQ(state.Money, 900);
  EXPECT_EQ(looks.PaidUpTo, 1);
  EXPECT_EQ(Shown(form), FaceAt(1));
}

TEST_F(ViewCardsTest, PositionsPastTheLastCardShowTheCardsTheDealWrapsTo) {
  state.DeckPos = 50;
  ViewCardsDialog& form = Open();
  EXPECT_EQ(Scroll(form)->maximum(), 54);
  ClickOn(*Scroll(form), QStyle::SC_ScrollBarAddLine);
  ClickOn(*Scroll(form), QStyle::SC_ScrollBarAddLine);
  ClickOn(*Scroll(form), QStyle::SC_ScrollBarAddLine);
  EXPECT_EQ(Scroll(form)->value(), 53);
  // Positions past 52 wrap by subtracting 52, so 53 shows card 1 and 54 card 2. PaidUpTo keeps the
  // unwrapped 53, because a wrapped mark of 1 would make the comparison with later positions
  // meaningless.
  EXPECT_EQ(Shown(form), FaceAt(1));
  EXPECT_EQ(looks.PaidUpTo, 53);
  ClickOn(*Scroll(form), QStyle::SC_ScrollBarAddLine);
  EXPECT_EQ(Shown(form), FaceAt(2));
  EXPECT_EQ(looks.PaidUpTo, 54);
  EXPECT_EQ(state.Money, 1000 - 5 * 100);
}

TEST_F(ViewCardsTest, TroughClickFromTheLastCardChargesOnceForTheWrappedCards) {
  state.DeckPos = 52;
  ViewCardsDialog& form = Open();
  EXPECT_EQ(Shown(form), FaceAt(52));
  ClickOn(*Scroll(form), QStyle::SC_ScrollBarAddPage);
  EXPECT_EQ(Scroll(form)->value(), 56);
  EXPECT_EQ(Shown(form), FaceAt(4));
  EXPECT_EQ(state.Money, 800);
  // Position 55 shows card 3 and lies under the mark of 56 set by the page click, so it is free.
  ClickOn(*Scroll(form), QStyle::SC_ScrollBarSubLine);
  EXPECT_EQ(Shown(form), FaceAt(3));
  EXPECT_EQ(state.Money, 800);
}

TEST_F(ViewCardsTest, WhatWasPaidForOutlivesTheWindowUntilTheNextDeal) {
  ViewCardsDialog& form = Open();
  ClickOn(*Scroll(form), QStyle::SC_ScrollBarAddLine);
  ClickOn(*Scroll(form), QStyle::SC_ScrollBarAddLine);
  ASSERT_EQ(state.Money, 700);
  QTest::mouseClick(Child<QPushButton>(form, "ViewOK"), Qt::LeftButton);
  // Runs the deletion that closing scheduled. The reference form is dangling from here on, so the
  // checks below use open and looks.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(open.data(), nullptr);
  EXPECT_EQ(looks.PaidUpTo, 12);
  EXPECT_EQ(looks.ViewedPicture, FaceAt(12));

  // The same deck again: the places up to 12 are paid, 13 is not.
  ViewCardsDialog& again = Open();
  EXPECT_EQ(Scroll(again)->value(), 10);
  EXPECT_EQ(Shown(again), FaceAt(10));
  ClickOn(*Scroll(again), QStyle::SC_ScrollBarAddLine);
  ClickOn(*Scroll(again), QStyle::SC_ScrollBarAddLine);
  EXPECT_EQ(state.Money, 700);
  ClickOn(*Scroll(again), QStyle::SC_ScrollBarAddLine);
  EXPECT_EQ(state.Money, 600);
  again.close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // A new deal is a new deck: its first card is paid for again.
  looks.NewDeck();
  Open();
  EXPECT_EQ(state.Money, 500);
  EXPECT_EQ(looks.PaidUpTo, 10);
}

TEST_F(ViewCardsTest, TheWindowIsModelessAtItsDesignPlaceAndOpensOnce) {
  ViewCardsDialog& form = Open();
  EXPECT_FALSE(form.isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // Without this, closing the card window could count as closing the last window and end the
  // application.
  EXPECT_FALSE(form.testAttribute(Qt::WA_QuitOnClose));
  EXPECT_EQ(form.windowTitle(), "View Cards");
  // The design's measures divided by 15 give pixels: place 155, 112 and size 274 by 268. The place
  // is that of the outer frame, while the size leaves the frame out.
  EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(2325 / 15, 1680 / 15));
  EXPECT_EQ(form.size(), QSize(4110 / 15, 4020 / 15));

  // Showing it again while open reloads nothing.
  ClickOn(*Scroll(form), QStyle::SC_ScrollBarAddLine);
  Open();
  EXPECT_EQ(open.data(), &form);
  EXPECT_EQ(Scroll(form)->value(), 11);
  EXPECT_EQ(state.Money, 800);

  open->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(open.data(), nullptr);

  // Escape closes it as its close box does, controls and all.
  ViewCardsDialog& reopened = Open();
  // A dialog that Escape merely hid would still be held by open, so the null check below demands a
  // real deletion.
  QTest::keyClick(&reopened, Qt::Key_Escape);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(open.data(), nullptr);
}

}  // namespace
}  // namespace tabrill::testing
