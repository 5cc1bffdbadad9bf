// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of the table: the names of the cards, the hold buttons and the
// amounts as a hand goes on. The accessibility bus itself is tried in a11y/.
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "table_fixture.h"

namespace tabrill::testing {
namespace {

using TableAccessible = TableTest;

QString NameOf(const TableTest& test, const char* name) {
  return test.table->findChild<QWidget*>(name)->accessibleName();
}

TEST_F(TableAccessible, TheCardsAndTheirHoldsSayWhetherEachIsHeld) {
  EXPECT_EQ(CardBox(1)->accessibleName(), "Card 1, no card yet");
  EXPECT_EQ(Hold(1)->accessibleName(), "Hold card 1, not held");
  ScriptDeckFrom(30, {"AH", "5C", "QS", "7D", "KH"});
  Deal();
  Click(Hold(3));
  ClickCard(5);
  Click(Hold(5));
  Click(Hold(5));
  const char* const cards[] = {"Card 1, Ace of Hearts", "Card 2, Five of Clubs",
                               "Card 3, Queen of Spades, held", "Card 4, Seven of Diamonds",
                               "Card 5, King of Hearts, held"};
  for (int i = 1; i <= 5; ++i) {
    const bool held = i == 3 || i == 5;
    EXPECT_EQ(CardBox(i)->accessibleName(), cards[i - 1]);
    EXPECT_EQ(Hold(i)->accessibleName(),
              QString("Hold card %1, %2").arg(i).arg(held ? "held" : "not held"));
  }
  // The next deal lets every card go.
  Click(Button("Go"));
  Deal();
  for (int i = 1; i <= 5; ++i) {
    EXPECT_FALSE(CardBox(i)->accessibleName().endsWith(", held")) << i;
    EXPECT_EQ(Hold(i)->accessibleName(), QString("Hold card %1, not held").arg(i));
  }
}

TEST_F(TableAccessible, TheAmountsAreReadWithTheirLabels) {
  EXPECT_EQ(NameOf(*this, "MoneyLCD"), "Money $5000");
  EXPECT_EQ(NameOf(*this, "BetLCD"), "Bet $100");
  ScriptDeckFrom(1, kNothingThenLowerPair);
  Deal();
  Click(Button("Go"));
  EXPECT_EQ(Caption("MoneyLCD"), "4900");
  EXPECT_EQ(NameOf(*this, "MoneyLCD"), "Money $4900");
  // Where the keyboard is after the draw.
  EXPECT_EQ(QApplication::focusWidget(), Button("Deal"));
  EXPECT_EQ(Button("Deal")->accessibleDescription(), "Money $4900");
}

// The hint's gold frames are named, and Go, where the keyboard is after the deal, says what the
// hint holds until the holds change.
TEST_F(TableAccessible, TheHintIsReadAsWellAsFramed) {
  ScriptDeckFrom(1, {"AS", "AD", "6C", "8S", "TH"});
  Deal();
  EXPECT_TRUE(Button("Go")->accessibleDescription().isEmpty());
  // The first hint has the odds worked out, and marks the cards once they are.
  Action("MenuViewHint")->trigger();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return !Button("Go")->accessibleDescription().isEmpty(); }, 50000));
  for (int i = 1; i <= 5; ++i) {
    auto* frame = table->findChild<QWidget*>(QString("Hint%1").arg(i));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->isVisibleTo(CardBox(i)), i <= 2) << i;
    EXPECT_EQ(frame->accessibleName(),
              i <= 2 ? QString("The hint holds card %1").arg(i) : QString())
        << i;
  }
  EXPECT_EQ(Button("Go")->accessibleDescription(),
            "The hint holds card 1, Ace of Spades; card 2, Ace of Diamonds");
  Click(Hold(3));
  EXPECT_TRUE(Button("Go")->accessibleDescription().isEmpty());
  EXPECT_TRUE(table->findChild<QWidget*>("Hint1")->accessibleName().isEmpty());

  // A hint that holds nothing frames nothing to see: Go says so.
  Click(Button("Go"));
  ScriptDeckFrom(1, {"2C", "4D", "7H", "9S", "3H"});
  Deal();
  Action("MenuViewHint")->trigger();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return !Button("Go")->accessibleDescription().isEmpty(); }, 50000));
  EXPECT_EQ(Button("Go")->accessibleDescription(), "The hint holds no card: draw five new cards");
  for (int i = 1; i <= 5; ++i) {
    EXPECT_FALSE(table->findChild<QWidget*>(QString("Hint%1").arg(i))->isVisibleTo(CardBox(i)));
  }
}

// A taken bonus card waiting for its slot is named on every card, to the pointer and to a
// screen reader, until it is placed.
TEST_F(TableAccessible, TheWaitingBonusCardIsNamedOnEveryCard) {
  ScriptBonusHand("2S");
  Deal();
  ASSERT_TRUE(Go("BonusTake"));
  const QString waiting =
      "The bonus card, Two of Spades, waits: Return or a click puts it in place of this card";
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(CardBox(i)->accessibleDescription(), waiting) << i;
    EXPECT_EQ(CardBox(i)->toolTip(), waiting) << i;
  }
  ClickCard(3);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_TRUE(CardBox(i)->accessibleDescription().isEmpty()) << i;
    EXPECT_TRUE(CardBox(i)->toolTip().isEmpty()) << i;
  }
}

}  // namespace
}  // namespace tabrill::testing
