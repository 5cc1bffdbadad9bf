// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QTest>

#include "bonus.h"
#include "bonus_dialog.h"
#include "card_names.h"
#include "dialog_fixture.h"
#include "picture_box.h"

namespace tabrill::testing {
namespace {

class BonusTest : public DialogTest {
 protected:
  BonusTest() {
    state.MainWidth = 9600;
    state.MainHeight = 7200;
    state.Money = 5000;
    state.Bet = 100;
    // A hand with nothing in it, and the queen of spades offered.
    SetHand(state, "2H 5D 7C 9S QH");
    state.BonusCard = CardNamed("QS");
    // A discard turns this to 0; taking the card or closing the offer leaves it at -1.
    state.BonusPending = -1;
  }

  // Runs the modal offer as the table does, answered by the rules; `act` runs once the offer
  // is the active modal window.
  void Offer(const std::function<void(QWidget&)>& act) {
    // The watch must exist before Run, which holds the test in the modal loop until `act` has
    // closed the offer.
    const ModalWatch offer("Bonus", act);
    BonusDialog::Run(main, state,
                     [this](BonusChoice choice) { AnswerBonus(state, services, choice); });
    EXPECT_EQ(offer.acted(), 1);
  }
};

// The left edge centres the box on the saved width, (9600 - 5325) / 2 = 2137.5 twips. The top edge
// lies at half the table's current height: 480 pixels are 7200 twips, so 3600.
TEST_F(BonusTest, PlacedOnTheSavedWidthAndTheTablesCurrentHeight) {
  BonusDialog dialog(main, state);
  dialog.Load();
  EXPECT_FLOAT_EQ(dialog.LeftTwips(), 2137.5f);
  EXPECT_FLOAT_EQ(dialog.TopTwips(), 3600.0f);
  // The pixel grid holds the place within a pixel of what was asked.
  EXPECT_NEAR(dialog.frameGeometry().x() * 15.0, 2137.5, 7.5);
  EXPECT_EQ(dialog.frameGeometry().y() * 15, 3600);
  EXPECT_EQ(dialog.size(), QSize(5325 / 15, 2880 / 15));
  EXPECT_EQ(Child<PictureBox>(dialog, "CardBonus")->PictureIndex(), PictureOf(12, 4));

  // After the table is resized the top follows its height, the left still the saved width.
  main.setGeometry(300, 200, 1000, 600);
  BonusDialog later(main, state);
  later.Load();
  // At 600 pixels, or 9000 twips, the top moves to 4500, though the saved height is still 7200.
  // The table's new position on the screen adds nothing to either value.
  EXPECT_FLOAT_EQ(later.LeftTwips(), 2137.5f);
  EXPECT_FLOAT_EQ(later.TopTwips(), 4500.0f);
}

TEST_F(BonusTest, ShowsItsCaptions) {
  BonusDialog dialog(main, state);
  EXPECT_EQ(dialog.windowTitle(), "You Have a Bonus Card!");
  EXPECT_EQ(Child<QPushButton>(dialog, "BonusTake")->text(), "&Take Bonus Card");
  EXPECT_EQ(Child<QPushButton>(dialog, "BonusDiscard")->text(), "&Discard Bonus");
  EXPECT_EQ(Child<QLabel>(dialog, "Label1")->text(),
            "Take Bonus Card And Click On The Desired Card To Change. Otherwise Click On "
            "Discard Bonus.");
  EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
}

TEST_F(BonusTest, TakeMarksTheTableForPlacingTheCard) {
  Offer([](QWidget& dialog) {
    QTest::mouseClick(Child<QPushButton>(dialog, "BonusTake"), Qt::LeftButton);
  });
  EXPECT_EQ(table.log,
            (std::vector<std::string>{"window pointer 12", "card 1 pointer 4", "card 2 pointer 4",
                                      "card 3 pointer 4", "card 4 pointer 4", "card 5 pointer 4"}));
  // Taking the card settles nothing yet: the offer stays pending and the card keeps its suit and
  // rank, so that it can still be placed, and no money moves.
  EXPECT_EQ(state.BonusPending, -1);
  EXPECT_EQ(state.BonusCard.Suit, 4);
  EXPECT_EQ(state.BonusCard.Rank, 12);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(state.Money, 5000);
}

TEST_F(BonusTest, DiscardScoresTheHandOnceTheOfferHasGone) {
  // Starts out true so that the check below also fails if no box is ever shown.
  bool offer_on_screen = true;
  boxes.on_show = [&](const ScriptedBoxes::Shown&) {
    offer_on_screen = false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      // The dialog object may still exist while the result box is up, so visibility is what
      // counts, not mere presence among the windows.
      if (qobject_cast<BonusDialog*>(window) && window->isVisible()) offer_on_screen = true;
    }
  };
  Offer([](QWidget& dialog) {
    QTest::mouseClick(Child<QPushButton>(dialog, "BonusDiscard"), Qt::LeftButton);
  });
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_FALSE(offer_on_screen);
  // The hand wins nothing, so the bet of 100 is lost from 5000.
  EXPECT_EQ(state.Money, 4900);
  EXPECT_EQ(state.BonusPending, 0);
  EXPECT_EQ(state.BonusCard.Suit, 0);
  EXPECT_EQ(state.BonusCard.Rank, 0);
  // A discard clears suit and rank but leaves the picture number, so an empty bonus card is known
  // by its zeros and not by its picture.
  EXPECT_EQ(state.BonusCard.Picture, PictureOf(12, 4));
  for (const auto& entry : table.log) EXPECT_EQ(entry.find("pointer"), std::string::npos);
}

TEST_F(BonusTest, ClosingTheOfferLeavesItTakenWithThePointersAsTheyWere) {
  const std::vector<std::function<void(QWidget&)>> closings = {
      [](QWidget& dialog) { dialog.close(); },
      [](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); },
  };
  // Both closings can run on the same state because neither may change it: a closed offer is not a
  // discard, so nothing is scored and the card stays pending.
  for (const auto& closing : closings) {
    Offer(closing);
    EXPECT_EQ(state.BonusPending, -1);
    EXPECT_EQ(state.BonusCard.Rank, 12);
    EXPECT_TRUE(table.log.empty());
    EXPECT_TRUE(boxes.shown.empty());
  }
}

}  // namespace
}  // namespace tabrill::testing
