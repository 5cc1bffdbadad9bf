#include <QApplication>
#include <QStyleOptionSlider>
#include <QTest>

#include "dialog_fixture.h"
#include "view_cards.h"
#include "view_form.h"

namespace tabrill::testing {
namespace {

class ViewCardsTest : public DialogTest {
 protected:
  ViewCardsTest() {
    DeckInKnownOrder();
    state.Money = 1000;
    state.Bet = 100;
    state.DeckPos = 10;
  }

  ViewForm& Open() {
    view.Show(&main);
    auto* form = qobject_cast<ViewForm*>(view.Window());
    EXPECT_NE(form, nullptr);
    return *form;
  }

  // Presses the mouse on a part of the slider, the way a player does.
  static void ClickOn(QScrollBar& bar, QStyle::SubControl part) {
    QTest::mouseClick(&bar, Qt::LeftButton, {}, PointOn(bar, part));
  }

  static int Shown(const ViewForm& form) { return form.ViewCard1->PictureIndex(); }

  ViewCards view{state, seams};
};

TEST_F(ViewCardsTest, OpeningChargesOneBetAndShowsTheNextCard) {
  ViewForm& form = Open();
  EXPECT_EQ(form.ViewScroll->minimum(), 10);
  EXPECT_EQ(form.ViewScroll->maximum(), 14);
  EXPECT_EQ(form.ViewScroll->value(), 10);
  EXPECT_EQ(state.Money, 900);
  EXPECT_EQ(table.moneyCaption, "900");
  EXPECT_EQ(view.PaidUpTo, 10);
  EXPECT_EQ(Shown(form), FaceAt(10));
  EXPECT_EQ(view.ViewedPicture, FaceAt(10));
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(form.isVisible());
}

TEST_F(ViewCardsTest, ArrowStepForwardChargesAndGoingBackIsFree) {
  ViewForm& form = Open();
  ClickOn(*form.ViewScroll, QStyle::SC_ScrollBarAddLine);
  EXPECT_EQ(form.ViewScroll->value(), 11);
  EXPECT_EQ(state.Money, 800);
  EXPECT_EQ(view.PaidUpTo, 11);
  EXPECT_EQ(Shown(form), FaceAt(11));

  ClickOn(*form.ViewScroll, QStyle::SC_ScrollBarSubLine);
  EXPECT_EQ(form.ViewScroll->value(), 10);
  EXPECT_EQ(state.Money, 800);
  EXPECT_EQ(view.PaidUpTo, 11);
  EXPECT_EQ(Shown(form), FaceAt(10));
}

TEST_F(ViewCardsTest, TroughClickToTheEndChargesOnceAndTheWayBackIsPaid) {
  ViewForm& form = Open();
  ClickOn(*form.ViewScroll, QStyle::SC_ScrollBarAddPage);
  EXPECT_EQ(form.ViewScroll->value(), 14);
  EXPECT_EQ(state.Money, 800);
  EXPECT_EQ(view.PaidUpTo, 14);
  EXPECT_EQ(Shown(form), FaceAt(14));
  for (int position = 13; position >= 11; --position) {
    ClickOn(*form.ViewScroll, QStyle::SC_ScrollBarSubLine);
    EXPECT_EQ(Shown(form), FaceAt(position));
  }
  EXPECT_EQ(state.Money, 800);
  EXPECT_EQ(table.log, (std::vector<std::string>{"money 900", "money 800"}));
}

TEST_F(ViewCardsTest, DragOfTheThumbChargesOnceAtRelease) {
  ViewForm& form = Open();
  QScrollBar& bar = *form.ViewScroll;
  bar.setSliderDown(true);
  for (int position = 11; position <= 14; ++position) bar.setSliderPosition(position);
  EXPECT_EQ(state.Money, 900);
  bar.setSliderDown(false);
  EXPECT_EQ(bar.value(), 14);
  EXPECT_EQ(state.Money, 800);
  EXPECT_EQ(view.PaidUpTo, 14);
  EXPECT_EQ(Shown(form), FaceAt(14));
}

TEST_F(ViewCardsTest, AViewThatLeavesLessThanTheBetLowersTheBet) {
  state.Money = 150;
  ViewForm& form = Open();
  EXPECT_EQ(state.Money, 50);
  EXPECT_EQ(state.Bet, 50);
  EXPECT_EQ(table.moneyCaption, "50");
  EXPECT_EQ(table.betCaption, "50");
  EXPECT_TRUE(boxes.shown.empty());

  // Nothing is left beyond the bet now: every change is refused, back to a paid place too.
  ClickOn(*form.ViewScroll, QStyle::SC_ScrollBarAddLine);
  ClickOn(*form.ViewScroll, QStyle::SC_ScrollBarSubLine);
  ASSERT_EQ(boxes.shown.size(), 2u);
  for (const auto& box : boxes.shown) {
    EXPECT_EQ(box.text, "Not Enough Money To View Next Card!");
    EXPECT_EQ(box.style, BoxStyle::Ok);
    EXPECT_EQ(box.title, kAppTitle);
  }
  EXPECT_EQ(state.Money, 50);
  EXPECT_EQ(view.PaidUpTo, 10);
  EXPECT_EQ(Shown(form), FaceAt(10));
}

TEST_F(ViewCardsTest, MoneyNoMoreThanTheBetRefusesEveryViewAndShowsNothing) {
  struct Case {
    std::int32_t money;
    std::int16_t paidUpTo;  // a position paid for earlier in the same deck is refused too
  };
  for (const Case& c : {Case{100, 0}, Case{40, 0}, Case{100, 12}}) {
    SCOPED_TRACE(::testing::Message() << "money " << c.money << ", paid up to " << c.paidUpTo);
    state.Money = c.money;
    state.Bet = 100;
    view.PaidUpTo = c.paidUpTo;
    view.ViewedPicture = 33;
    boxes.shown.clear();
    ViewForm& form = Open();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Not Enough Money To View Next Card!");
    // Nothing was paid, so nothing is seen: the picture stays empty.
    EXPECT_EQ(Shown(form), -1);
    ClickOn(*form.ViewScroll, QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(Shown(form), -1);
    EXPECT_EQ(view.ViewedPicture, 33);
    EXPECT_EQ(state.Money, c.money);
    EXPECT_EQ(state.Bet, 100);
    EXPECT_EQ(view.PaidUpTo, c.paidUpTo);
    EXPECT_TRUE(table.log.empty());
    view.Close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(ViewCardsTest, OneArrowClickRefusedIsOneBoxAndTheSliderStaysWhereItWasPut) {
  ViewForm& form = Open();
  state.Money = state.Bet;
  // The mouse is let go while the first box is up, which stays past the arrow's repeat delay.
  const QPoint arrow = PointOn(*form.ViewScroll, QStyle::SC_ScrollBarAddLine);
  boxes.onShow = [&](const ScriptedBoxes::Shown&) {
    if (boxes.shown.size() == 1)
      QTimer::singleShot(100, [&] { SystemRelease(*form.ViewScroll, arrow); });
    ModalWindowFor(&form, boxes.shown.size() == 1 ? 900 : 0);
  };
  SystemPress(*form.ViewScroll, arrow);
  QTest::qWait(200);
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(form.ViewScroll->value(), 11);
  EXPECT_EQ(Shown(form), FaceAt(10));
  EXPECT_EQ(state.Money, 100);
  EXPECT_EQ(view.PaidUpTo, 10);
}

TEST_F(ViewCardsTest, TheKeyboardReachesTheSliderAndEachKeyIsOneChange) {
  ViewForm& form = Open();
  Activate(form);
  QScrollBar& bar = *form.ViewScroll;
  form.ViewOK->setFocus();
  QTest::keyClick(form.ViewOK, Qt::Key_Tab);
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
  state.Money = state.Bet;
  QTest::keyClick(&bar, Qt::Key_Right);
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(bar.value(), 11);
  EXPECT_EQ(Shown(form), FaceAt(10));

  QTest::keyClick(&bar, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form.ViewOK);
  EXPECT_FALSE(Framed(bar));
}

TEST_F(ViewCardsTest, OneNotchOfTheWheelIsOneStep) {
  ViewForm& form = Open();
  WheelNotch(*form.ViewScroll, true);
  EXPECT_EQ(form.ViewScroll->value(), 11);
  EXPECT_EQ(state.Money, 800);
  WheelNotch(*form.ViewScroll, false);
  EXPECT_EQ(form.ViewScroll->value(), 10);
  EXPECT_EQ(state.Money, 800);
}

TEST_F(ViewCardsTest, TheThumbStaysShortForItsFivePositions) {
  // A page of ten over a range of five would draw the thumb across most of the trough.
  ViewForm& form = Open();
  QScrollBar& bar = *form.ViewScroll;
  const QRect groove = PartRect(bar, QStyle::SC_ScrollBarGroove);
  const QRect thumb = PartRect(bar, QStyle::SC_ScrollBarSlider);
  ASSERT_GT(groove.width(), 0);
  EXPECT_LE(thumb.width(), bar.style()->pixelMetric(QStyle::PM_ScrollBarSliderMin, nullptr, &bar));
  EXPECT_LT(thumb.width() * 4, groove.width());
  // It stands at the start for the first position and at the end for the last.
  EXPECT_EQ(thumb.left(), groove.left());
  bar.setValue(bar.maximum());
  EXPECT_EQ(PartRect(bar, QStyle::SC_ScrollBarSlider).right(), groove.right());
}

TEST_F(ViewCardsTest, TheFirstCardIsPaidForAtPositionOneToo) {
  state.DeckPos = 1;
  ViewForm& form = Open();
  EXPECT_EQ(form.ViewScroll->minimum(), 1);
  EXPECT_EQ(form.ViewScroll->maximum(), 5);
  EXPECT_EQ(state.Money, 900);
  EXPECT_EQ(view.PaidUpTo, 1);
  EXPECT_EQ(Shown(form), FaceAt(1));
}

TEST_F(ViewCardsTest, PositionsPastTheLastCardShowTheCardsTheDealWrapsTo) {
  state.DeckPos = 50;
  ViewForm& form = Open();
  EXPECT_EQ(form.ViewScroll->maximum(), 54);
  ClickOn(*form.ViewScroll, QStyle::SC_ScrollBarAddLine);
  ClickOn(*form.ViewScroll, QStyle::SC_ScrollBarAddLine);
  ClickOn(*form.ViewScroll, QStyle::SC_ScrollBarAddLine);
  EXPECT_EQ(form.ViewScroll->value(), 53);
  EXPECT_EQ(Shown(form), FaceAt(1));
  EXPECT_EQ(view.PaidUpTo, 53);
  ClickOn(*form.ViewScroll, QStyle::SC_ScrollBarAddLine);
  EXPECT_EQ(Shown(form), FaceAt(2));
  EXPECT_EQ(view.PaidUpTo, 54);
  EXPECT_EQ(state.Money, 1000 - 5 * 100);
}

TEST_F(ViewCardsTest, TroughClickFromTheLastCardChargesOnceForTheWrappedCards) {
  state.DeckPos = 52;
  ViewForm& form = Open();
  EXPECT_EQ(Shown(form), FaceAt(52));
  ClickOn(*form.ViewScroll, QStyle::SC_ScrollBarAddPage);
  EXPECT_EQ(form.ViewScroll->value(), 56);
  EXPECT_EQ(Shown(form), FaceAt(4));
  EXPECT_EQ(state.Money, 800);
  ClickOn(*form.ViewScroll, QStyle::SC_ScrollBarSubLine);
  EXPECT_EQ(Shown(form), FaceAt(3));
  EXPECT_EQ(state.Money, 800);
}

TEST_F(ViewCardsTest, WhatWasPaidForOutlivesTheWindowUntilTheNextDeal) {
  ViewForm& form = Open();
  ClickOn(*form.ViewScroll, QStyle::SC_ScrollBarAddLine);
  ClickOn(*form.ViewScroll, QStyle::SC_ScrollBarAddLine);
  ASSERT_EQ(state.Money, 700);
  QTest::mouseClick(form.ViewOK, Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(view.Window(), nullptr);
  EXPECT_EQ(view.PaidUpTo, 12);
  EXPECT_EQ(view.ViewedPicture, FaceAt(12));

  // The same deck again: the places up to 12 are paid, 13 is not.
  ViewForm& again = Open();
  EXPECT_EQ(again.ViewScroll->value(), 10);
  EXPECT_EQ(again.ViewCard1->PictureIndex(), FaceAt(10));
  ClickOn(*again.ViewScroll, QStyle::SC_ScrollBarAddLine);
  ClickOn(*again.ViewScroll, QStyle::SC_ScrollBarAddLine);
  EXPECT_EQ(state.Money, 700);
  ClickOn(*again.ViewScroll, QStyle::SC_ScrollBarAddLine);
  EXPECT_EQ(state.Money, 600);
  again.close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // A new deal is a new deck: its first card is paid for again.
  view.NewDeck();
  Open();
  EXPECT_EQ(state.Money, 500);
  EXPECT_EQ(view.PaidUpTo, 10);
}

TEST_F(ViewCardsTest, TheWindowIsModelessAtItsDesignPlaceAndOpensOnce) {
  ViewForm& form = Open();
  EXPECT_FALSE(form.isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(form.testAttribute(Qt::WA_QuitOnClose));
  EXPECT_EQ(form.windowTitle(), "View Cards");
  EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(2325 / 15, 1680 / 15));
  EXPECT_EQ(form.size(), QSize(4110 / 15, 4020 / 15));

  // Showing it again while open reloads nothing.
  ClickOn(*form.ViewScroll, QStyle::SC_ScrollBarAddLine);
  view.Show(&main);
  EXPECT_EQ(view.Window(), &form);
  EXPECT_EQ(form.ViewScroll->value(), 11);
  EXPECT_EQ(state.Money, 800);

  view.Close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(view.Window(), nullptr);

  // Escape closes it as its close box does, controls and all.
  ViewForm& reopened = Open();
  QTest::keyClick(&reopened, Qt::Key_Escape);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(view.Window(), nullptr);
}

}  // namespace
}  // namespace tabrill::testing
