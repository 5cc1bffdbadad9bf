// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>

#include "card_names.h"
#include "deck.h"
#include "fakes.h"
#include "new_game.h"
#include "stacked_deck.h"

namespace tabrill {
namespace {

using testing::FakeTable;
using testing::ScriptedRandom;

// A generator made from any function of the call number: lets a test feed extreme sequences.
class FunctionRandom : public RandomSource {
 public:
  explicit FunctionRandom(std::function<double(int)> f) : f_(std::move(f)) {}
  // The argument is the count of earlier calls, so the first draw is f(0), and a sequence can
  // depend on its place in the shuffle.
  double Next() override { return f_(calls_++); }

 private:
  std::function<double(int)> f_;
  int calls_ = 0;
};

// Deck is read as a map from rank and suit to position. With 52 cells, each within 1 to 52 and
// none repeated, no position can be left out. A failed ASSERT here leaves only this helper; the
// calling test goes on.
void ExpectPermutation(const GameState& state) {
  std::set<int> seen;
  for (int rank = 1; rank <= 13; ++rank) {
    for (int suit = 1; suit <= 4; ++suit) {
      const int position = state.Deck[rank][suit];
      ASSERT_GE(position, 1);
      ASSERT_LE(position, 52);
      EXPECT_TRUE(seen.insert(position).second) << "position " << position << " twice";
    }
  }
  EXPECT_EQ(seen.size(), 52u);
}

// Shuffles with the cut fixed, so that dealing starts at `cut_card` whatever the random numbers
// are; the seed then decides only the order of the cards. ClearTable must come before the shuffle,
// which would otherwise start from cells that were never set to -1.
GameState ShuffledWithCut(int cut_card, unsigned seed = 7) {
  GameState state;
  ScriptedRandom random({}, seed);
  state.CutAtNumber = 1;
  state.CutCard = static_cast<std::int16_t>(cut_card);
  ClearTable(state);
  ShuffleDeck(state, random);
  return state;
}

TEST(RandomIntTest, StaysWithinBoundsAndReachesBothEnds) {
  // With low equal to high, both ends and the middle of the unit range must give the one possible
  // value.
  ScriptedRandom ones({0.0, 0.999999999, 0.5});
  EXPECT_EQ(RandomInt(ones, 1, 1), 1);
  EXPECT_EQ(RandomInt(ones, 1, 1), 1);
  EXPECT_EQ(RandomInt(ones, 1, 1), 1);

  ScriptedRandom random({}, 3);
  std::set<int> seen;
  // 20,000 draws over 52 values come to about 385 for each, so a value that never turns up points
  // to a wrong range and not to bad luck.
  for (int i = 0; i < 20000; ++i) {
    const int value = RandomInt(random, 0, 51);
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 51);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 52u);

  // The product is floored before low is added.
  ScriptedRandom edges({0.0, 0.999999, 1.5 / 13, 12.0 / 13 - 1e-9});
  // Worked through with 13 values: 0 gives 0 + 1 = 1; 12.99 floors to 12 and gives 13; 1.5 floors
  // to 1 and gives 2; just under 12 floors to 11 and gives 12. Rounding to nearest would fail the
  // last two.
  EXPECT_EQ(RandomInt(edges, 1, 13), 1);
  EXPECT_EQ(RandomInt(edges, 1, 13), 13);
  EXPECT_EQ(RandomInt(edges, 1, 13), 2);
  EXPECT_EQ(RandomInt(edges, 1, 13), 12);
}

TEST(RandomIntTest, ANumberOutsideTheUnitRangeCannotLeaveTheBounds) {
  // Without a limit, 1.0 would give 13 + 1 = 14, 7.5 would give 98 and -0.25 would give -3.
  // Results are held to the nearer bound, and NaN, which compares false with everything, must come
  // out as the low bound.
  ScriptedRandom broken({1.0, 7.5, -0.25, std::numeric_limits<double>::quiet_NaN()});
  EXPECT_EQ(RandomInt(broken, 1, 13), 13);
  EXPECT_EQ(RandomInt(broken, 1, 13), 13);
  EXPECT_EQ(RandomInt(broken, 1, 13), 1);
  EXPECT_EQ(RandomInt(broken, 1, 13), 1);
}

TEST(ShuffleDeckTest, AlwaysAPermutationWhateverTheNumbers) {
  // A constant generator names the same card at each try, so a shuffle that merely drew again on a
  // taken card would never finish. These sequences check that ShuffleDeck returns as well as what
  // it leaves in Deck.
  const std::vector<std::pair<const char*, std::function<double(int)>>> generators = {
      {"always 0", [](int) { return 0.0; }},
      {"always just below 1", [](int) { return 0.9999999999; }},
      {"always 1 (broken)", [](int) { return 1.0; }},
      {"alternating ends", [](int i) { return i % 2 ? 0.0 : 0.9999; }},
      {"slow ramp", [](int i) { return (i % 1000) / 1000.0; }},
  };
  for (const auto& [name, f] : generators) {
    SCOPED_TRACE(name);
    GameState state;
    FunctionRandom random(f);
    ClearTable(state);
    ShuffleDeck(state, random);
    ExpectPermutation(state);
    // The cut is drawn from the same extreme numbers, so it too must stay on a real position.
    EXPECT_GE(state.DeckPos, 1);
    EXPECT_LE(state.DeckPos, 52);
  }
  for (unsigned seed = 1; seed <= 200; ++seed) {
    GameState state;
    ScriptedRandom random({}, seed);
    ClearTable(state);
    ShuffleDeck(state, random);
    ExpectPermutation(state);
  }
}

TEST(ShuffleDeckTest, DrawsRankBeforeSuitAndRejectsPlacedCards) {
  // Position 1: rank 5 suit 3. Position 2: the same card again (rejected), then rank 13 suit 4.
  GameState state;
  // The halves keep each product away from a rounding edge: 4.5 floors to 4 and gives rank 5, 2.5
  // floors to 2 and gives suit 3. If suit were drawn first, the same numbers would name other
  // cards.
  ScriptedRandom random({4.5 / 13, 2.5 / 4, 4.5 / 13, 2.5 / 4, 12.5 / 13, 3.5 / 4});
  ClearTable(state);
  ShuffleDeck(state, random);
  EXPECT_EQ(state.Deck[5][3], 1);
  EXPECT_EQ(state.Deck[13][4], 2);
  ExpectPermutation(state);
}

TEST(ShuffleDeckTest, RandomCutIsAnyPositionAndFixedCutIsTheCutCard) {
  std::set<int> cuts;
  // About 38 cuts fall on each position over 2,000 seeds, enough for all 52 to appear, both ends
  // included.
  for (unsigned seed = 1; seed <= 2000; ++seed) {
    GameState state;
    ScriptedRandom random({}, seed);
    ClearTable(state);
    ShuffleDeck(state, random);
    cuts.insert(state.DeckPos);
  }
  EXPECT_EQ(cuts.size(), 52u);
  EXPECT_EQ(*cuts.begin(), 1);
  EXPECT_EQ(*cuts.rbegin(), 52);
  EXPECT_EQ(ShuffledWithCut(30).DeckPos, 30);
}

// The stacked decks of every other test rest on this: the real shuffle deals exactly them.
TEST(ShuffleDeckTest, AStackedDeckIsDealtExactlyWithEitherCut) {
  const std::vector<Card> deck =
      testing::DeckWith({{1, "KS"}, {2, "AH"}, {26, "QD"}, {27, "2C"}, {52, "7H"}});
  for (const bool fixed : {false, true}) {
    SCOPED_TRACE(fixed ? "fixed cut" : "random cut");
    GameState state;
    state.CutAtNumber = fixed ? 1 : 0;
    // Set in both passes, so the random cut at 17 also shows that CutCard is ignored while
    // CutAtNumber is 0.
    state.CutCard = 44;
    ScriptedRandom random({}, 5);
    testing::StackDeck(random, deck, fixed ? std::nullopt : std::optional<int>(17));
    ClearTable(state);
    ShuffleDeck(state, random);
    for (int position = 1; position <= 52; ++position) {
      EXPECT_EQ(CardAt(state, position).Picture,
                deck[static_cast<std::size_t>(position - 1)].Picture)
          << position;
    }
    EXPECT_EQ(state.DeckPos, fixed ? 44 : 17);
    // A rank and a suit for each card make 104 numbers, and a random cut takes one more. A higher
    // count would mean that a scripted card was rejected and drawn again.
    EXPECT_EQ(random.calls, 2 * 52 + (fixed ? 0 : 1)) << "the script is used up, no more";
  }
  EXPECT_EQ(deck[0].Picture, testing::PictureNamed("KS"));
  // Index 2 is position 3, the first one not named above; AH already lies at position 2, so the
  // filling starts from 2H.
  EXPECT_EQ(deck[2].Picture, testing::PictureNamed("2H")) << "the rest in order, AH taken";
}

TEST(DrawTest, CutAt50DealsAcrossTheWrap) {
  GameState state = ShuffledWithCut(50);
  DrawUnheld(state);
  // Entry 0 is a filler, because slots count from 1.
  const int positions[] = {0, 50, 51, 52, 1, 2};
  for (int slot = 1; slot <= 5; ++slot) {
    const Card& card = state.Hand[slot];
    // The card's own cell in Deck tells which position it was dealt from.
    EXPECT_EQ(state.Deck[card.Rank][card.Suit], positions[slot]) << "slot " << slot;
    EXPECT_EQ(card.Picture, PictureOf(card));
  }
  EXPECT_EQ(state.DeckPos, 3);
}

TEST(DrawTest, CutAt48WithAllHeldConsumesNothing) {
  GameState state = ShuffledWithCut(48);
  DrawUnheld(state);
  // Positions 48 to 52 fill the five slots, so DeckPos wraps right after the last card and not at
  // the next draw.
  EXPECT_EQ(state.DeckPos, 1);
  for (int slot = 1; slot <= 5; ++slot) state.Held[slot] = 1;
  const GameState dealt = state;
  DrawUnheld(state);
  EXPECT_EQ(state.DeckPos, 1);
  for (int slot = 1; slot <= 5; ++slot)
    EXPECT_EQ(state.Hand[slot].Picture, dealt.Hand[slot].Picture);
}

TEST(DrawTest, HeldSlotsConsumeNoPosition) {
  GameState state = ShuffledWithCut(1);
  DrawUnheld(state);
  state.Held[2] = 1;
  state.Held[4] = 1;
  // Moved to the end so that the three open slots straddle the wrap: slot 1 takes position 52,
  // slot 3 position 1 and slot 5 position 2. Positions 1 and 2 were dealt before, which does not
  // matter here, as drawing goes by position alone.
  state.DeckPos = 52;
  const Card kept2 = state.Hand[2];
  const Card kept4 = state.Hand[4];
  DrawUnheld(state);
  EXPECT_EQ(state.Deck[state.Hand[1].Rank][state.Hand[1].Suit], 52);
  EXPECT_EQ(state.Deck[state.Hand[3].Rank][state.Hand[3].Suit], 1);
  EXPECT_EQ(state.Deck[state.Hand[5].Rank][state.Hand[5].Suit], 2);
  EXPECT_EQ(state.Hand[2].Picture, kept2.Picture);
  EXPECT_EQ(state.Hand[4].Picture, kept4.Picture);
  EXPECT_EQ(state.DeckPos, 3);
}

TEST(DrawTest, APositionNoCardHoldsLeavesTheSlotAndStillAdvances) {
  GameState state;
  ClearTable(state);  // every cell -1: nothing matches
  // Starting at 52 makes the advance show as a wrap to 1 even though no card was found.
  state.DeckPos = 52;
  state.Hand[1] = testing::CardNamed("QS");
  DrawCard(state, state.Hand[1]);
  EXPECT_EQ(state.Hand[1].Picture, PictureOf(12, 4));
  EXPECT_EQ(state.DeckPos, 1);
}

TEST(ShowHandTest, PutsEachSlotsPictureOnItsCard) {
  GameState state;
  FakeTable table;
  testing::SetHand(state, "AH KD 7C 7S 2H");
  ShowHand(state, table);
  // Pictures count from 0 with four to a rank, so AH is 0 and 2H is 4.
  EXPECT_EQ(table.card_picture[1], 0);
  EXPECT_EQ(table.card_picture[2], PictureOf(13, 2));
  EXPECT_EQ(table.card_picture[3], PictureOf(7, 3));
  EXPECT_EQ(table.card_picture[4], PictureOf(7, 4));
  EXPECT_EQ(table.card_picture[5], 4);
}

}  // namespace
}  // namespace tabrill
