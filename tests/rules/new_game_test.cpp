// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "card_names.h"
#include "fakes.h"
#include "new_game.h"

namespace tabrill {
namespace {

using testing::FakeTable;
using testing::ScriptedBoxes;
using testing::ScriptedRandom;

// Checks what NewGame and ClearTable change in a GameState and, just as much, what they leave
// alone. Each test first fills the state or the fake table with values unlike the fresh ones,
// makes one call and then compares field by field. Together they show the split: NewGame sets
// money, bet, cut card and pointers, while ClearTable empties the deck, holds, hand and bonus.
TEST(NewGameTest, StartsTheGameAndResetsDisplaysAndPointers) {
  GameState state;
  ScriptedBoxes boxes;
  ScriptedRandom random;
  FakeTable table;
  RunTimeServices services{boxes, random, table};
  // The pointers start away from 0, so that the reset shows up in the log.
  table.SetWindowPointer(Pointer::NoDrop);
  for (int slot = 1; slot <= 5; ++slot) table.SetCardPointer(slot, Pointer::Icon);
  // Drops the entries of the setup, as the whole log is compared below, order included.
  table.log.clear();

  NewGame(state, services);

  EXPECT_EQ(state.Money, 5000);
  EXPECT_EQ(state.Bet, 100);
  EXPECT_EQ(state.CutCard, 1);
  EXPECT_EQ(state.CutAtNumber, 0);
  // NewGame does not write DeckPos, as the next test shows with 23, so this 0 is the value a new
  // GameState starts with.
  EXPECT_EQ(state.DeckPos, 0);
  EXPECT_EQ(state.BonusPending, 0);
  const std::vector<std::string> expected = {
      "money 5000",       "bet 100",          "window pointer 0", "card 1 pointer 0",
      "card 2 pointer 0", "card 3 pointer 0", "card 4 pointer 0", "card 5 pointer 0"};
  EXPECT_EQ(table.log, expected);
}

TEST(NewGameTest, LeavesTheTableTheCutModeAndAPendingBonusAlone) {
  GameState state;
  ScriptedBoxes boxes;
  ScriptedRandom random;
  FakeTable table;
  RunTimeServices services{boxes, random, table};
  testing::SetHand(state, "AH KD 7C 7S 2H");
  state.Held[2] = 1;
  state.Deck[5][3] = 17;
  state.DeckPos = 23;
  state.CutAtNumber = 1;
  state.CutCard = 30;
  state.BonusPending = -1;
  state.BonusCard = testing::CardNamed("QS");
  state.MainWidth = 19200;
  state.MainHeight = 12000;
  // A full copy, since the pictures of the hand and the bonus card are compared with their earlier
  // values.
  const GameState before = state;

  NewGame(state, services);

  EXPECT_EQ(state.CutAtNumber, 1);
  EXPECT_EQ(state.CutCard, 1) << "a fixed cut stays chosen, but at card 1";
  EXPECT_EQ(state.BonusPending, -1);
  EXPECT_EQ(state.BonusCard.Picture, before.BonusCard.Picture);
  EXPECT_EQ(state.DeckPos, 23);
  EXPECT_EQ(state.Deck[5][3], 17);
  EXPECT_EQ(state.Held[2], 1);
  for (int slot = 1; slot <= 5; ++slot)
    EXPECT_EQ(state.Hand[slot].Picture, before.Hand[slot].Picture);
  EXPECT_EQ(state.MainWidth, 19200);
  EXPECT_EQ(state.MainHeight, 12000);
  // std::find gives end() when no entry matches, so this passes only if "deal on" was never
  // logged.
  EXPECT_TRUE(table.log.end() ==
              std::find(table.log.begin(), table.log.end(), std::string("deal on")))
      << "NewGame does not touch the buttons";
}

TEST(ClearTableTest, EmptiesDeckHoldsAndBonusOnly) {
  GameState state;
  testing::SetHand(state, "AH KD 7C 7S 2H");
  // Fills the whole array, index 0 included, while the check below reads ranks 1 to 13 and suits 1
  // to 4, the cells that stand for cards.
  for (auto& rank : state.Deck)
    for (auto& cell : rank) cell = 9;
  for (auto& held : state.Held) held = 1;
  state.DeckPos = 44;
  state.Money = 1234;
  state.Bet = 300;
  state.CutAtNumber = 1;
  state.CutCard = 12;
  state.BonusCard = testing::CardNamed("QS");
  state.BonusPending = -1;

  ClearTable(state);

  // -1 marks a cell whose card has no place in the deck.
  for (int rank = 1; rank <= 13; ++rank)
    for (int suit = 1; suit <= 4; ++suit) EXPECT_EQ(state.Deck[rank][suit], -1);
  for (int slot = 1; slot <= 5; ++slot) {
    EXPECT_EQ(state.Held[slot], 0);
    EXPECT_EQ(state.Hand[slot].Suit, 1);
    EXPECT_EQ(state.Hand[slot].Rank, 1);
  }
  // Slot 2 held KD, rank 13 and suit 2: its rank and suit are now 1 but the picture is still the
  // king's.
  EXPECT_EQ(state.Hand[2].Picture, PictureOf(13, 2)) << "pictures are left for the deal";
  EXPECT_EQ(state.BonusCard.Suit, 0);
  EXPECT_EQ(state.BonusCard.Rank, 0);
  // The same holds for the bonus card: QS loses rank 12 and suit 4 but keeps its picture.
  EXPECT_EQ(state.BonusCard.Picture, PictureOf(12, 4));
  EXPECT_EQ(state.BonusPending, 0);
  EXPECT_EQ(state.DeckPos, 44);
  EXPECT_EQ(state.Money, 1234);
  EXPECT_EQ(state.Bet, 300);
  EXPECT_EQ(state.CutAtNumber, 1);
  EXPECT_EQ(state.CutCard, 12);
}

}  // namespace
}  // namespace tabrill
