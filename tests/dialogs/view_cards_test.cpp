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
  ViewCardsTest() {
    DeckInKnownOrder();
    state.Money = 1000;
    state.Bet = 100;
    state.DeckPos = 10;
  }

  ViewCardsDialog& Open() { return ViewCardsDialog::Open(open, &main, state, looks, services); }

  static QScrollBar* Scroll(const QWidget& form) { return Child<QScrollBar>(form, "ViewScroll"); }

  // Presses the mouse on a part of the slider, the way a player does.
  static void ClickOn(QScrollBar& bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    const QRect rect = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
    ASSERT_TRUE(rect.isValid());
    QTest::mouseClick(&bar, Qt::LeftButton, {}, rect.center());
  }

  static int Shown(const QWidget& form) {
    return Child<PictureBox>(form, "ViewCard1")->PictureIndex();
  }

  PaidLooks looks;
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

  ClickOn(*Scroll(form), QStyle::SC_ScrollBarSubLine);
  EXPECT_EQ(Scroll(form)->value(), 10);
  EXPECT_EQ(state.Money, 800);
  EXPECT_EQ(looks.PaidUpTo, 11);
  EXPECT_EQ(Shown(form), FaceAt(10));
}

TEST_F(ViewCardsTest, TroughClickToTheEndChargesOnceAndTheWayBackIsPaid) {
  ViewCardsDialog& form = Open();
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
  EXPECT_EQ(table.log, (std::vector<std::string>{"money 900", "money 800"}));
}

TEST_F(ViewCardsTest, DragOfTheThumbChargesOnceAtRelease) {
  ViewCardsDialog& form = Open();
  QScrollBar& bar = *Scroll(form);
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
  state.Money = 150;
  ViewCardsDialog& form = Open();
  EXPECT_EQ(state.Money, 50);
  EXPECT_EQ(state.Bet, 50);
  EXPECT_EQ(table.money_caption, "50");
  EXPECT_EQ(table.bet_caption, "50");
  EXPECT_TRUE(boxes.shown.empty());

  // Nothing is left beyond the bet now: every change is refused, back to a paid place too.
  ClickOn(*Scroll(form), QStyle::SC_ScrollBarAddLine);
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

TEST_F(ViewCardsTest, MoneyNoMoreThanTheBetRefusesEveryView) {
  for (const int money : {100, 40}) {
    SCOPED_TRACE(money);
    state.Money = money;
    state.Bet = 100;
    boxes.shown.clear();
    ViewCardsDialog& form = Open();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Not Enough Money To View Next Card!");
    EXPECT_EQ(Shown(form), FaceAt(10));
    ClickOn(*Scroll(form), QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(state.Money, money);
    EXPECT_EQ(state.Bet, 100);
    EXPECT_EQ(looks.PaidUpTo, 0);
    EXPECT_TRUE(table.log.empty());
    open->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(ViewCardsTest, TheFirstCardIsPaidForAtPositionOneToo) {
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
  EXPECT_FALSE(form.testAttribute(Qt::WA_QuitOnClose));
  EXPECT_EQ(form.windowTitle(), "View Cards");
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
  QTest::keyClick(&reopened, Qt::Key_Escape);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(open.data(), nullptr);
}

}  // namespace
}  // namespace tabrill::testing
