// SPDX-License-Identifier: GPL-3.0-or-later
#include "hand_analyzer_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "best_play.h"
#include "number_text.h"

namespace tabrill::review {
namespace {

// Works the Hand Analyzer window as a player does, typing into its fields and clicking its cards,
// then reads the labels and tables it fills in. The window asks a TablesSource for the counting
// tables: CountedNow hands them over at once, while a second fixture holds them back until a flag
// is set. Every change of a field is answered without a button to press, and Answer is empty while
// the input is bad or the tables are not there. Widgets are found by object name, so renaming one
// in the window breaks the lookups here.
std::optional<strategy::AdviceTables> CountedNow(const strategy::Situation& situation) {
  return strategy::TablesFor(play::GamePay(), situation);
}

// The window owns the widgets; the pointers are borrowed and hold only as long as the window
// lives. A name that is not found leaves a null pointer.
struct AnalyzerWindowTest : ::testing::Test {
  // The default lets TEST_F build the fixture without arguments, and a derived fixture can pass a
  // source of its own.
  explicit AnalyzerWindowTest(TablesSource tables = CountedNow)
      : window(std::move(tables), nullptr) {
    hand = window.findChild<QLineEdit*>("HandField");
    seen = window.findChild<QLineEdit*>("SeenField");
    bonus = window.findChild<QLineEdit*>("BonusField");
    holds = window.findChild<QTableWidget*>("HoldsTable");
    uses = window.findChild<QTableWidget*>("BonusUsesTable");
  }
  // The label is used without a check, so the name must be that of an existing QLabel.
  QString Text(const char* label) const { return window.findChild<QLabel*>(label)->text(); }

  HandAnalyzerWindow window;
  QLineEdit* hand;
  QLineEdit* seen;
  QLineEdit* bonus;
  QTableWidget* holds;
  QTableWidget* uses;
};

TEST_F(AnalyzerWindowTest, TypedHandShowsTheHoldsBestFirstAtTheBet) {
  window.findChild<QSpinBox*>("BetField")->setValue(25);
  // Index 19 is card 19 because one other entry stands ahead of card 1.
  window.findChild<QComboBox*>("CutChoice")->setCurrentIndex(19);  // at card 19
  hand->setText("7h Ad 7d 7s 4c");
  ASSERT_TRUE(window.Answer());
  // Five cards can each be held or not, which makes 2 to the 5th, or 32, holds.
  ASSERT_EQ(holds->rowCount(), 32);
  const HandSetup setup = *Read(window.Input()).setup;
  EXPECT_EQ(setup.cut, play::Cut::AtCard(19));
  const HandAnalysis analysis = Analyze(setup, *CountedNow(setup.Situation()), nullptr);
  for (int row = 0; row < 32; ++row) {
    // Row n must show holds[n], so this checks the order as well as the figures. Column 1 is the
    // value times the bet of 25, column 2 the same value in bets.
    const double bets = analysis.holds[static_cast<std::size_t>(row)].bets.ToDouble();
    EXPECT_EQ(holds->item(row, 1)->text().toStdString(), MoneyText(bets * 25, 2, Sign::kGainToo));
    EXPECT_EQ(holds->item(row, 2)->text().toStdString(), BetsNumberText(bets, 4, Sign::kGainToo));
    EXPECT_EQ(holds->item(row, 3)->text() == "brings one",
              analysis.holds[static_cast<std::size_t>(row)].brings_bonus);
  }
  EXPECT_EQ(holds->item(0, 0)->text(), "7h 7d 7s  (best)");
  EXPECT_TRUE(Text("LookValue").startsWith("A look at the next card is worth "))
      << Text("LookValue").toStdString();
  // Seeing the next card moves the look on.
  seen->setText("Qh");
  // With the first place seen, the first place still unseen is the second.
  EXPECT_TRUE(Text("LookValue").startsWith("A look at the 2nd coming card"))
      << Text("LookValue").toStdString();
}

TEST_F(AnalyzerWindowTest, BadInputIsNamedBesideItsFieldAndKeptAsTyped) {
  struct Case {
    const char* hand;
    const char* seen;
    const char* bonus;
    const char* error_label;
    QString message;
  };
  const std::vector<Case> cases = {
      {"7h Ad 7d 7s 4x", "", "", "HandError", "unknown card \"4x\""},
      {"7h Ad 7d 7s 7h", "", "", "HandError", "the card 7h is named twice"},
      {"7h Ad 7d 7s", "", "", "HandError", "five cards, not 4"},
      {"7h Ad 7d 7s 4c", "Qh Ad", "", "SeenError", "the seen card Ad is in the hand"},
      {"7h Ad 7d 7s 4c", "", "7s", "BonusError", "the bonus card 7s is in the hand"},
  };
  for (const Case& c : cases) {
    // A good hand comes first, so that the empty tables checked below show that the bad input
    // cleared them, not that they were never filled.
    hand->setText("2c 4c 7d 9h Js");
    seen->clear();
    bonus->clear();
    ASSERT_EQ(holds->rowCount(), 32);
    hand->setText(c.hand);
    seen->setText(c.seen);
    bonus->setText(c.bonus);
    // Only the start is compared: the label may go on after the message.
    EXPECT_TRUE(Text(c.error_label).startsWith(c.message)) << Text(c.error_label).toStdString();
    EXPECT_FALSE(window.Answer()) << c.hand;
    EXPECT_EQ(holds->rowCount(), 0);
    EXPECT_EQ(uses->rowCount(), 0);
    EXPECT_EQ(hand->text(), c.hand);
    EXPECT_EQ(seen->text(), c.seen);
  }
  // Put right, the error goes.
  bonus->clear();
  seen->clear();
  // The last case left 7s in the bonus field, and this hand holds 7s too: without the clearing
  // above, the error would stay.
  hand->setText("7h Ad 7d 7s 4c");
  EXPECT_EQ(Text("HandError"), "");
  EXPECT_EQ(Text("SeenError"), "");
  EXPECT_EQ(holds->rowCount(), 32);
}

TEST_F(AnalyzerWindowTest, CardsClickedGoIntoTheFieldInFocus) {
  hand->setText("7h Ad");
  auto* seven = window.findChild<QToolButton*>("Card7d");
  ASSERT_NE(seven, nullptr);
  // The anchored pattern picks out the buttons whose names begin with Card, one for each card of
  // the deck.
  EXPECT_EQ(window.findChildren<QToolButton*>(QRegularExpression("^Card")).size(), 52);
  EXPECT_TRUE(window.findChild<QToolButton*>("CardAd")->isChecked());
  // The window is not shown yet, so no field has the focus, and the click goes to the hand.
  seven->click();
  EXPECT_EQ(hand->text(), "7h Ad 7d");
  EXPECT_TRUE(seven->isChecked());
  // Clicking a card already in the hand takes it out, and the others keep their order.
  window.findChild<QToolButton*>("CardAd")->click();
  EXPECT_EQ(hand->text(), "7h 7d");
  // With the bonus field in focus a click sets the one bonus card.
  window.show();
  // A widget has the focus only in an active window, so the window is shown and activated, and the
  // focus waited for, before any click counts on it.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  bonus->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return bonus->hasFocus(); }));
  window.findChild<QToolButton*>("CardKh")->click();
  window.findChild<QToolButton*>("CardQh")->click();
  EXPECT_EQ(bonus->text(), "Qh");
  EXPECT_EQ(hand->text(), "7h 7d");
}

TEST_F(AnalyzerWindowTest, BonusCardAfterTheDrawListsTheSlotsAndTheDiscard) {
  window.findChild<QSpinBox*>("BetField")->setValue(10);
  hand->setText("2h 5h 8h Jh 4c");
  bonus->setText("Kh");
  EXPECT_TRUE(holds->isHidden());
  // Five slots for the bonus card and one line for discarding it.
  ASSERT_EQ(uses->rowCount(), 6);
  EXPECT_EQ(uses->item(0, 0)->text(), "Discarded");
  // Row 0 is the discard, so row 5 is the fifth slot: Kh in place of 4c joins 2h 5h 8h Jh.
  EXPECT_EQ(uses->item(5, 0)->text(), "In place of 4c  (best)");
  EXPECT_EQ(uses->item(5, 1)->text(), "Flush");
  const int flush = play::GamePay().Of(strategy::HandClass::kFlush);
  // Widened first, so that the product is worked out in 64 bits and the whole-number form of
  // MoneyText is used.
  EXPECT_EQ(uses->item(5, 2)->text().toStdString(),
            MoneyText(std::int64_t{flush} * 10, Sign::kGainToo));
  bonus->clear();
  EXPECT_EQ(holds->rowCount(), 32);
  EXPECT_EQ(uses->rowCount(), 0);
}

// Opened again on the same hand of the table, the window keeps what the player typed since; a
// new hand of the table takes its place.
TEST_F(AnalyzerWindowTest, TheTablesHandIsOfferedOnceEach) {
  HandInput table_hand;
  table_hand.hand = "7h Ad 7d 7s 4c";
  table_hand.cut = play::Cut::AtCard(19);
  table_hand.bet = 50;
  window.OfferTableHand(table_hand);
  EXPECT_EQ(window.Input(), table_hand);
  hand->setText("2c 4c 7d 9h Js");
  // The same hand as the last offer, so the typed one stays.
  window.OfferTableHand(table_hand);
  EXPECT_EQ(hand->text(), "2c 4c 7d 9h Js");
  // A change in the seen cards alone makes it a new offer.
  table_hand.seen = "Qh";
  window.OfferTableHand(table_hand);
  EXPECT_EQ(window.Input(), table_hand);
  EXPECT_EQ(window.findChild<QComboBox*>("CutChoice")->currentText(), "At card 19");
}

// The fields and the 32 holds, as a screen reader reads them: named fields, and a table of
// cells.
TEST_F(AnalyzerWindowTest, HoldsAreTableCellsOnTheAccessibilityTree) {
  hand->setText("7h Ad 7d 7s 4c");
  // Qt owns the accessibility interfaces it returns, so the test must not delete them.
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(holds);
  ASSERT_NE(table, nullptr);
  QAccessibleTableInterface* cells = table->tableInterface();
  ASSERT_NE(cells, nullptr);
  EXPECT_EQ(cells->rowCount(), 32);
  EXPECT_EQ(cells->columnCount(), 4);
  EXPECT_EQ(cells->cellAt(0, 0)->text(QAccessible::Name), "7h 7d 7s  (best)");
  for (const char* field : {"HandField", "CutChoice", "SeenField", "BonusField", "BetField"}) {
    QAccessibleInterface* named =
        QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(field));
    EXPECT_FALSE(named->text(QAccessible::Name).isEmpty()) << field;
  }
}

// Before the counting tables are ready nothing is answered; the window asks again and answers
// once they are.
struct NotReadyYet : AnalyzerWindowTest {
  // The lambda keeps the fixture's address and reads the flag at each call, so a test can make the
  // tables ready after the window is built.
  NotReadyYet()
      : AnalyzerWindowTest([this](const strategy::Situation& situation) {
          return ready ? CountedNow(situation) : std::nullopt;
        }) {}
  bool ready = false;
};

TEST_F(NotReadyYet, AnswersOnceTheTablesAreReady) {
  hand->setText("7h Ad 7d 7s 4c");
  EXPECT_FALSE(window.Answer());
  EXPECT_EQ(Text("AnalyzerStatus"), "The odds are being worked out\u2026");
  ready = true;
  // No field is touched after the flag is set: the rows can only come from the window asking again
  // while this wait runs the event loop.
  ASSERT_TRUE(QTest::qWaitFor([&] { return holds->rowCount() == 32; }, 5000));
  EXPECT_EQ(Text("AnalyzerStatus"), "");
}

}  // namespace
}  // namespace tabrill::review
