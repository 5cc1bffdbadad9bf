// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>

#include "card_names.h"
#include "fakes.h"
#include "scoring.h"

namespace tabrill {
namespace {

using testing::FakeTable;
using testing::ScriptedBoxes;
using testing::ScriptedRandom;

// Checks ScoreHand row by row against a table of hands, each played with $5000 and a $100 bet, and
// checks the sorting that scoring relies on. For each row a hook on the message box reads the
// money while the box is open, which fixes the order: one box first, then the change of money,
// then the display. The last tests look at the hand itself, which scoring leaves sorted while the
// cards on the table stay as they were.
struct PayCase {
  const char* hand;
  const char* text;
  const char* title;
  int money_after;  // from $5000 with a $100 bet
  friend std::ostream& operator<<(std::ostream& out, const PayCase& c) { return out << c.hand; }
};

// Takes one PayCase for each run; the rows are supplied at the end of the suite below.
class PayTableTest : public ::testing::TestWithParam<PayCase> {};

TEST_P(PayTableTest, OneBoxWithItsTextTitleAndStyleThenTheMoney) {
  const PayCase& c = GetParam();
  GameState state;
  state.Money = 5000;
  state.Bet = 100;
  testing::SetHand(state, c.hand);
  ScriptedBoxes boxes;
  ScriptedRandom random;
  FakeTable table;
  RunTimeServices services{boxes, random, table};
  // No balance in these rows is -1, so the value would show that the hook never ran.
  int money_while_open = -1;
  // Captures by reference, so it reads the balance at the moment the box is shown, not the one
  // from setup.
  boxes.on_show = [&](const ScriptedBoxes::Shown&) { money_while_open = state.Money; };

  ScoreHand(state, services);

  ASSERT_EQ(boxes.shown.size(), 1u) << c.hand;
  EXPECT_EQ(boxes.shown[0].text, c.text);
  EXPECT_EQ(boxes.shown[0].title, c.title);
  EXPECT_EQ(boxes.shown[0].style, BoxStyle::Ok);
  EXPECT_EQ(money_while_open, 5000) << "the box comes before the money moves";
  EXPECT_EQ(state.Money, c.money_after);
  EXPECT_EQ(table.money_caption, std::to_string(c.money_after));
  // The money display has to be the last thing written to the table.
  EXPECT_EQ(table.log.back(), "money " + std::to_string(c.money_after));
}

// Wins are the bet times a multiple: a full house pays 8 x 100, so 5000 becomes 5800. The rows
// also mark the borders. An ace counts low in AD 2D 3D 4D 5D and high in TH JD QC KS AH, but QH KD
// AC 2S 3H does not run round it. Jacks and aces make an upper pair, tens a lower one.
INSTANTIATE_TEST_SUITE_P(
    EveryRow, PayTableTest,
    ::testing::Values(
        PayCase{"TS AS QS KS JS", "Royal Flush! You Win $ 100000", "You Win", 105000},
        PayCase{"9H TH JH QH KH", "Straigt Flush! You Win $ 5000", "You Win", 10000},
        PayCase{"AD 2D 3D 4D 5D", "Straigt Flush! You Win $ 5000", "You Win", 10000},
        PayCase{"AH AD AC AS KH", "Four-Of-A-Kind! You Win $ 2500", "You Win", 7500},
        PayCase{"2H KD KC KS KH", "Four-Of-A-Kind! You Win $ 2500", "You Win", 7500},
        PayCase{"7H 7D 9C 9S 7S", "Full-House! You Win $ 800", "You Win", 5800},
        PayCase{"2C 9C JC 4C KC", "A Flush! You Win $ 500", "You Win", 5500},
        PayCase{"AH 2D 3C 4S 5H", "A Straight ! You Win $ 400", "You Win", 5400},
        PayCase{"TH JD QC KS AH", "A Straight ! You Win $ 400", "You Win", 5400},
        PayCase{"QH QD QC 2S 9H", "Three-Of-A-Kind! You Win $ 300", "You Win", 5300},
        PayCase{"2H 2D 3C 3S 9H", "Two Pairs! You Win $ 200", "You Win", 5200},
        PayCase{"JH JD 3C 8S 9H", "An Upper Pair. Even Money", "Nobody Wins", 5000},
        PayCase{"AH 5D AC 8S 9H", "An Upper Pair. Even Money", "Nobody Wins", 5000},
        PayCase{"TH TD 3C 8S 9H", "A Lower Pair! You Lose $ 100", "You Lose", 4900},
        PayCase{"QH KD AC 2S 3H", "You Have Nothing! You Lose $ 100", "You Lose", 4900},
        PayCase{"2H 4D 6C 8S TH", "You Have Nothing! You Lose $ 100", "You Lose", 4900}));

// Equal ranks are not kept in the order dealt. 3S in slot 1 changes places with 2C in slot 3,
// which leaves 3S behind 3H. A stable sort would give 3S before 3H and fail here.
TEST(SortHandTest, ExchangesWholeCardsByRankOnly) {
  GameState state;
  testing::SetHand(state, "3S 3H 2C 8D 9D");
  SortHand(state);
  const char* expected[] = {"2C", "3H", "3S", "8D", "9D"};
  for (int slot = 1; slot <= 5; ++slot) {
    const Card want = testing::CardNamed(expected[slot - 1]);
    EXPECT_EQ(state.Hand[slot].Rank, want.Rank) << slot;
    EXPECT_EQ(state.Hand[slot].Suit, want.Suit) << slot;
    EXPECT_EQ(state.Hand[slot].Picture, want.Picture) << slot;
  }

  testing::SetHand(state, "KS 2H 2C 9D AH");
  SortHand(state);
  // The ace sorts first, as rank 1, although it can end a straight above the king.
  const int ranks[] = {1, 2, 2, 9, 13};
  for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(state.Hand[slot].Rank, ranks[slot - 1]);
}

TEST(ScoreHandTest, ScoringSortsTheHandButDoesNotRedrawTheCards) {
  GameState state;
  state.Money = 5000;
  state.Bet = 100;
  testing::SetHand(state, "KS 2H 2C 9D AH");
  ScriptedBoxes boxes;
  ScriptedRandom random;
  FakeTable table;
  RunTimeServices services{boxes, random, table};
  ScoreHand(state, services);
  EXPECT_EQ(state.Hand[1].Rank, 1);
  EXPECT_EQ(state.Hand[5].Rank, 13);
  // -1 means that no picture was set for the slot. AH is now in Hand[1], yet the table was not
  // told.
  for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(table.card_picture[slot], -1);
}

}  // namespace
}  // namespace tabrill
