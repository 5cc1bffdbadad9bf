// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of the table: the names of the cards, the hold buttons and the
// amounts as a hand goes on. The accessibility bus itself is tried in a11y/.
#include <QApplication>
#include <QLabel>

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

}  // namespace
}  // namespace tabrill::testing
