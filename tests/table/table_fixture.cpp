// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include "double_click.h"
#include "modal_watch.h"
#include "stacked_deck.h"

namespace tabrill::testing {

// The header's extern declaration gives this const its external linkage. With no holds the draw
// replaces the whole hand, and the two twos make the pair.
const std::vector<std::string_view> kNothingThenLowerPair = {"3H", "4H", "6C", "8S", "TH",
                                                             "2H", "2D", "5C", "9S", "KH"};

// A failed ASSERT here makes GoogleTest skip the test body. Called from Restart it leaves only
// this function, and the calling test runs on.
void TableTest::SetUp() {
  table = std::make_unique<TableWindow>(state, boxes, random);
  table->show();
  table->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(table.get()));
}

void TableTest::TearDown() {
  table.reset();
}

// The old window goes first, because it works on the very state, boxes and random numbers that are
// replaced next.
void TableTest::Restart() {
  TearDown();
  state = GameState();
  boxes = ScriptedBoxes();
  random = ScriptedRandom();
  SetUp();
}

// A missing card is recorded as a failure and still returned as null, on which Click stops.
PictureBox* TableTest::CardBox(int slot) const {
  auto* card = table->findChild<PictureBox*>(QString("Card%1").arg(slot));
  EXPECT_NE(card, nullptr) << slot;
  return card;
}

QPushButton* TableTest::Hold(int slot) const {
  // The bytes behind qPrintable live until the end of this statement, long enough for the lookup
  // in Button.
  return Button(qPrintable(QString("Hold%1").arg(slot)));
}

QPushButton* TableTest::Button(const char* name) const {
  auto* button = table->findChild<QPushButton*>(name);
  EXPECT_NE(button, nullptr) << name;
  return button;
}

QAction* TableTest::Action(const char* name) const {
  auto* action = table->findChild<QAction*>(name);
  EXPECT_NE(action, nullptr) << name;
  return action;
}

QString TableTest::Caption(const char* label_name) const {
  auto* label = table->findChild<QLabel*>(label_name);
  EXPECT_NE(label, nullptr) << label_name;
  return label != nullptr ? label->text() : QString();
}

void TableTest::Click(QWidget* widget) {
  ASSERT_NE(widget, nullptr);
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

void TableTest::DoubleClick(QWidget* widget) {
  ASSERT_NE(widget, nullptr);
  // Qualified to reach the free function; the bare name would find this member again.
  testing::DoubleClick(*widget);
}

// The cut is scripted only while the state asks for a random one, so a test with a fixed cut must
// set CutAtNumber before it stacks the deck.
void TableTest::ScriptDeck(const std::vector<std::pair<int, std::string_view>>& placed, int cut) {
  StackDeck(random, DeckWith(placed),
            state.CutAtNumber == 0 ? std::optional<int>(cut) : std::nullopt);
}

void TableTest::ScriptDeckFrom(int cut, const std::vector<std::string_view>& cards) {
  StackDeck(random, DeckWithFrom(cut, cards),
            state.CutAtNumber == 0 ? std::optional<int>(cut) : std::nullopt);
}

void TableTest::ScriptBonusHand(std::string_view bonus) {
  // Counts on an empty hold row: with one card held, only four are drawn and the deck stops at
  // position 25, on the 4H, not on `bonus`.
  ScriptDeckFrom(16, {"3C", "5D", "8H", "TC", "QD", "2H", "7D", "9C", "JS", "4H", bonus});
}

bool TableTest::Go(const QString& bonus_button, const std::function<void()>& while_open) {
  // The watch must exist before the click, since a modal dialog keeps the click from returning
  // until it is closed. It answers the dialog from inside that wait.
  const ModalWatch offer("Bonus", [&](QWidget& dialog) {
    if (while_open) while_open();
    if (bonus_button.isEmpty()) {
      dialog.close();
    } else if (auto* button = dialog.findChild<QPushButton*>(bonus_button)) {
      QTest::mouseClick(button, Qt::LeftButton);
    } else {
      ADD_FAILURE() << "no button " << qPrintable(bonus_button);
    }
  });
  Click(Button("Go"));
  return offer.acted() > 0;
}

void TableTest::ExpectState(const HandState& expected) const {
  SCOPED_TRACE(expected.name);
  const ControlStates& controls = expected.controls;
  EXPECT_EQ(Button("Deal")->isEnabled(), controls.deal);
  EXPECT_EQ(Button("Go")->isEnabled(), controls.go);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(Hold(i)->isEnabled(), controls.holds) << "Hold" << i;
  EXPECT_EQ(Action("MenuGamesViewCards")->isEnabled(), controls.view_cards);
  // BonusPending is -1 while a bonus card awaits its place and 0 otherwise.
  EXPECT_EQ(state.BonusPending == -1, expected.bonus_pending);
}

}  // namespace tabrill::testing
