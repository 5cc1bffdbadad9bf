// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <functional>
#include <memory>
#include <vector>

#include "model_game.h"
#include "pay_table_window.h"

namespace tabrill {
namespace {

// Drives a game through its model and checks that the pay table window follows it: the wording,
// the dollar amounts at the current bet, the mark on the line just scored and what a screen reader
// is told. The fixture joins one game to one window and reads the window through the object names
// of its labels and strips, with rows counted from 1. The last two tests build their own pair,
// since they need to choose when the window is made or destroyed.
class PayTableWindowTest : public ::testing::Test {
 protected:
  // Joins column and row into an object name, such as PayHand4. A missing label gives the text
  // "(no PayHand4)", so the failed comparison names it instead of reading through a null pointer.
  QString Cell(const char* column, int row) const {
    auto* label = window.findChild<QLabel*>(QString("%1%2").arg(column).arg(row));
    return label ? label->text() : QString("(no %1%2)").arg(column).arg(row);
  }
  // The rows 1..10 that carry the mark of a scored hand.
  std::vector<int> MarkedRows() const {
    // A strip without the property counts as unmarked, because an invalid QVariant reads as false.
    // Rows are added in rising order, so the result can be compared directly with an expected
    // list.
    std::vector<int> marked;
    for (int row = 1; row <= kPayLines; ++row) {
      auto* strip = window.findChild<QWidget*>(QString("PayRow%1").arg(row));
      if (strip && strip->property("scored").toBool()) marked.push_back(row);
    }
    return marked;
  }

  // The game must be declared before the window: the window is built on its model and, being
  // destroyed first, can stop watching while the model still exists.
  testing::ModelGame game;
  PayTableWindow window{game.model};
};

TEST_F(PayTableWindowTest, ShowsTheTenLinesInPlainWords) {
  EXPECT_EQ(window.windowTitle(), "Pay Table");
  EXPECT_EQ(window.objectName(), "PayTableWindow");
  EXPECT_TRUE(window.isWindow());
  const struct {
    const char* hand;
    const char* bets;
  } lines[kPayLines] = {
      {"Royal flush", "1000 \u00d7 bet"},  {"Straight flush", "50 \u00d7 bet"},
      {"Four of a kind", "25 \u00d7 bet"}, {"Full house", "8 \u00d7 bet"},
      {"Flush", "5 \u00d7 bet"},           {"Straight", "4 \u00d7 bet"},
      {"Three of a kind", "3 \u00d7 bet"}, {"Two pairs", "2 \u00d7 bet"},
      {"Jacks or better", "bet back"},     {"Lower pair, or nothing", "loses the bet"},
  };
  // Rows count from 1 and the array from 0, so row 4, the full house, is lines[3].
  for (int row = 1; row <= kPayLines; ++row) {
    EXPECT_EQ(Cell("PayHand", row), QString::fromUtf8(lines[row - 1].hand)) << row;
    EXPECT_EQ(Cell("PayBets", row), QString::fromUtf8(lines[row - 1].bets)) << row;
  }
}

TEST_F(PayTableWindowTest, DollarsFollowTheBetFromOptionsLooksAndNewGames) {
  // The amounts are the bet times the line's multiple, such as 8 × $100 = +$800. A returned bet
  // reads $0, and a lost one carries the minus sign U+2212, not a hyphen.
  const char* const at100[kPayLines] = {"+$100,000", "+$5,000", "+$2,500", "+$800", "+$500",
                                        "+$400",     "+$300",   "+$200",   "$0",    "\u2212$100"};
  for (int row = 1; row <= kPayLines; ++row) EXPECT_EQ(Cell("PayDollars", row), at100[row - 1]);
  auto* header = window.findChild<QLabel*>("PayDollarsHeader");
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->text(), "At a $100 bet");

  // The steps run in order on one game, each starting from what the last one left. The header
  // label is looked up once before them, so the window has to change its text in place. At a bet
  // of 0 even the losing line reads $0, with no sign.
  const struct {
    const char* step;
    std::function<void()> act;
    const char* header;
    const char* royal;
    const char* straight;
    const char* last;
  } steps[] = {
      {"options: 1000", [&] { game.SetBet(1000); }, "At a $1,000 bet", "+$1,000,000", "+$4,000",
       "\u2212$1,000"},
      {"options: 0", [&] { game.SetBet(0); }, "At a $0 bet", "$0", "$0", "$0"},
      {"options: 7", [&] { game.SetBet(7); }, "At a $7 bet", "+$7,000", "+$28", "\u2212$7"},
      // $150 at a $100 bet: the look leaves $50, and the bet comes down to it.
      {"a look lowers the bet",
       [&] {
         // With the bet down to $50, the royal flush reads 1000 × 50 = $50,000 and the straight 4
         // × 50 = $200.
         game.state.Money = 150;
         game.SetBet(100);
         game.Deal(testing::HandOf(Outcome::Nothing));
         game.Look(1);
       },
       "At a $50 bet", "+$50,000", "+$200", "\u2212$50"},
      {"new game", [&] { game.NewGames(); }, "At a $100 bet", "+$100,000", "+$400", "\u2212$100"},
  };
  for (const auto& s : steps) {
    s.act();
    EXPECT_EQ(header->text(), s.header) << s.step;
    EXPECT_EQ(Cell("PayDollars", 1), s.royal) << s.step;
    EXPECT_EQ(Cell("PayDollars", 6), s.straight) << s.step;
    EXPECT_EQ(Cell("PayDollars", 10), s.last) << s.step;
  }
}

TEST_F(PayTableWindowTest, MarksTheHandJustScoredUntilTheNextDeal) {
  EXPECT_TRUE(MarkedRows().empty());
  const struct {
    Outcome outcome;
    int row;
  } cases[] = {
      {Outcome::RoyalFlush, 1}, {Outcome::FullHouse, 4}, {Outcome::Flush, 5},
      {Outcome::Straight, 6},   {Outcome::TwoPairs, 8},  {Outcome::UpperPair, 9},
      {Outcome::LowerPair, 10}, {Outcome::Nothing, 10},
  };
  // The cases share one game, so from the second on, the check after the deal also proves that the
  // mark of the case before has gone.
  for (const auto& c : cases) {
    game.Deal(testing::HandOf(c.outcome));
    EXPECT_TRUE(MarkedRows().empty()) << c.row;
    // Holding all five cards leaves the draw nothing to replace, so the hand scores as it was
    // dealt.
    game.Hold({1, 2, 3, 4, 5});
    game.Draw();
    EXPECT_EQ(MarkedRows(), std::vector<int>{c.row}) << c.row;
    // Changing the bet or beginning a new game after the hand leaves the mark where it is.
    game.SetBet(200);
    game.NewGames();
    EXPECT_EQ(MarkedRows(), std::vector<int>{c.row}) << c.row;
  }
  game.Deal(testing::HandOf(Outcome::Nothing));
  EXPECT_TRUE(MarkedRows().empty());
}

// A screen reader reads the lines as a table, its headings over the columns, and hears the line
// of the hand just scored as selected and by name; the mark, in bold, widens nothing.
TEST_F(PayTableWindowTest, AScreenReaderReadsATableWithTheHandJustScoredAndTheMarkWidensNothing) {
  window.show();
  QApplication::processEvents();
  // Measured before a hand is scored, while no line is bold, to compare with the width at the end.
  const int width = window.sizeHint().width();
  QAccessibleInterface* lines =
      QAccessible::queryAccessibleInterface(window.findChild<QWidget*>("PayLines"));
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(lines->role(), QAccessible::Table);
  QAccessibleTableInterface* table = lines->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), kPayLines);
  EXPECT_EQ(table->columnCount(), 3);
  // The headings, then the cells: the strips behind the lines are no part of it.
  EXPECT_EQ(lines->childCount(), (kPayLines + 1) * 3);
  EXPECT_EQ(lines->child(0)->role(), QAccessible::ColumnHeader);
  EXPECT_EQ(lines->child(0)->text(QAccessible::Name), "Hand");
  // Table rows count from 0 and leave out the headings, so row 3 is the full house and column 1 is
  // what it pays.
  QAccessibleInterface* pays = table->cellAt(3, 1);
  ASSERT_NE(pays, nullptr);
  EXPECT_EQ(pays->role(), QAccessible::Cell);
  EXPECT_EQ(pays->text(QAccessible::Name), QString::fromUtf8("8 \u00d7 bet"));
  // Child indexes do count the row of headings: the cell in row 3, column 1 is child (3 + 1) * 3 +
  // 1 = 13.
  EXPECT_EQ(lines->indexOfChild(pays), 4 * 3 + 1);
  QAccessibleTableCellInterface* place = pays->tableCellInterface();
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(place->rowIndex(), 3);
  EXPECT_EQ(place->columnIndex(), 1);
  ASSERT_EQ(place->columnHeaderCells().size(), 1);
  EXPECT_EQ(place->columnHeaderCells()[0]->text(QAccessible::Name), "Pays");
  EXPECT_TRUE(table->selectedRows().isEmpty());

  game.StandPat(testing::HandOf(Outcome::FullHouse));
  QApplication::processEvents();
  // This is the line the strips call PayRow4, counted here from 0.
  EXPECT_EQ(table->selectedRows(), QList<int>{3});
  for (int column = 0; column < 3; ++column) {
    EXPECT_TRUE(table->cellAt(3, column)->state().selected) << column;
    EXPECT_FALSE(table->cellAt(4, column)->state().selected) << column;
  }
  EXPECT_EQ(table->cellAt(3, 0)->text(QAccessible::Name), "Full house, the hand just scored");
  EXPECT_EQ(table->cellAt(4, 0)->text(QAccessible::Name), "Flush");
  // The longest line, in bold, is no wider than the table was.
  game.StandPat(testing::HandOf(Outcome::Nothing));
  QApplication::processEvents();
  EXPECT_EQ(table->selectedRows(), QList<int>{kPayLines - 1});
  EXPECT_EQ(window.sizeHint().width(), width);

  game.Deal(testing::HandOf(Outcome::Nothing));
  // No events are run after this deal, so the selection and the added words in the name must go at
  // once.
  EXPECT_TRUE(table->selectedRows().isEmpty());
  EXPECT_EQ(table->cellAt(3, 0)->text(QAccessible::Name), "Full house");
}

// The hand is over before the window exists and nothing happens in the game afterwards, so the
// window has to take the mark from the model as it is built. Waiting for the next change would
// leave row 3 unmarked.
TEST(PayTableWindowOpenedLateTest, MarksTheHandScoredBeforeItWasOpened) {
  const struct {
    const char* when;
    bool deal_again;
    std::vector<int> marked;
  } cases[] = {
      {"after the hand", false, {3}},
      {"after the next deal", true, {}},
  };
  for (const auto& c : cases) {
    testing::ModelGame game;
    game.StandPat(testing::HandOf(Outcome::FourOfAKind));
    if (c.deal_again) game.Deal(testing::HandOf(Outcome::Nothing));
    PayTableWindow window(game.model);
    std::vector<int> marked;
    for (int row = 1; row <= kPayLines; ++row) {
      auto* strip = window.findChild<QWidget*>(QString("PayRow%1").arg(row));
      if (strip && strip->property("scored").toBool()) marked.push_back(row);
    }
    EXPECT_EQ(marked, c.marked) << c.when;
  }
}

// The window is held by pointer so that it can end while the model lives on and its watchers can
// still be counted.
TEST(PayTableWindowLifeTest, WatchesTheModelForItsLifetimeOnly) {
  testing::ModelGame game;
  auto window = std::make_unique<PayTableWindow>(game.model);
  EXPECT_EQ(game.model.WatcherCount(), 1u);
  window.reset();
  EXPECT_EQ(game.model.WatcherCount(), 0u) << "a window left watching would be told after its end";
}

}  // namespace
}  // namespace tabrill
