// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "advice.h"
#include "card_text.h"
#include "enumeration_oracle.h"
#include "hold_counts.h"

namespace tabrill::strategy {
namespace {

using strategy::testing::Dealt;
using strategy::testing::EnumerateHold;
using strategy::testing::ExactValue;
using strategy::testing::FinalsToEnumerate;

// `seen` lists the coming cards from the next one on, without gaps; `name` labels failures.
struct HandCase {
  std::string name;
  std::string dealt;
  std::string seen;
  Situation situation;
};

// Fixed cuts and the draws that bring a bonus card: 16 drawing five, 21 drawing none,
// 43 drawing four or five, 44 three or four, 45 two or three, 46 one or two.
const std::vector<HandCase>& Cases() {
  // Built on the first call, so the list is ready whenever the suite below asks for its size. A
  // draw of d cards from cut c ends at c + 5 + d, less 52 past the end of the deck: from cut 45,
  // two cards end at 52 and three at 53, which is place 1.
  static const std::vector<HandCase> cases = {
      {"royal draw, no bonus", "Ts Js Qs Ks 3d", "", Situation::NoBonus()},
      {"royal draw, bonus after one or two", "Ts Js Qs Ks 3d", "", Situation::FixedCut(46)},
      {"low pair or four-flush, random cut", "5h 5c 9h Kh 2h", "", Situation::RandomCut()},
      {"low pair or four-flush, bonus after two or three", "5h 5c 9h Kh 2h", "",
       Situation::FixedCut(45)},
      {"nothing, no bonus", "2c 4c 7d 9h Js", "", Situation::NoBonus()},
      {"nothing, drawing five with a bonus following", "2c 4c 7d 9h Js", "",
       Situation::FixedCut(16)},
      {"made straight flush, bonus when all held", "5d 6d 7d 8d 9d", "", Situation::FixedCut(21)},
      {"royal draw, one seen", "Ts Js Qs Ks 3d", "Qh", Situation::FixedCut(43)},
      {"low pair or four-flush, two seen", "5h 5c 9h Kh 2h", "3h 5d", Situation::RandomCut()},
      {"nothing, three seen", "2c 4c 7d 9h Js", "Ac Ad 9c", Situation::FixedCut(16)},
      {"made straight flush, four seen", "5d 6d 7d 8d 9d", "Td 2c 2h 3s", Situation::FixedCut(44)},
      {"nothing, a seen royal flush", "2c 4c 7d 9h Js", "Ah Kh Qh Jh Th", Situation::FixedCut(16)},
      // Seen cards that make some bonus cards certain and leave others to count.
      {"royal draw, two seen, bonus after one or two", "Ts Js Qs Ks 3d", "As 4h",
       Situation::FixedCut(46)},
      {"low pair or four-flush, three seen, bonus after two or three", "5h 5c 9h Kh 2h", "Jh 5s 2c",
       Situation::FixedCut(45)},
      {"low pair or four-flush, three seen, random cut", "5h 5c 9h Kh 2h", "Qh 5s 2c",
       Situation::RandomCut()},
      {"nothing, four seen, random cut", "2c 4c 7d 9h Js", "Jd 3c 5c 6c", Situation::RandomCut()},
      {"made straight flush, five seen, random cut", "5d 6d 7d 8d 9d", "4d Td 9s 9c 2d",
       Situation::RandomCut()},
  };
  return cases;
}

// Compares with enumeration every hold that has at most `most_finals` finals; returns how many.
int CompareWithEnumeration(const HandCase& hand, long most_finals) {
  SCOPED_TRACE(hand.name);
  const DealtHand dealt = Dealt(hand.dealt);
  const std::vector<CardCode> seen = ParseCardList(hand.seen).cards;
  const Advice advice = Advise(dealt, seen, hand.situation, GamePayTable());
  // One bit for each of the 32 holds, set at the bit numbered by the hold's mask.
  std::uint32_t holds_listed = 0;
  for (std::size_t i = 0; i < advice.holds.size(); ++i) {
    holds_listed |= 1U << advice.holds[i].held;
    // The first hold has none before it to compare with, but its bit must be recorded first, so
    // this check follows the line above.
    if (i == 0) continue;
    const HoldValue& before = advice.holds[i - 1];
    const HoldValue& after = advice.holds[i];
    // All holds share the advice's denominator, so comparing numerators compares values. Equal
    // values go by ascending mask, which leaves one possible order.
    EXPECT_TRUE(before.numerator > after.numerator ||
                (before.numerator == after.numerator && before.held < after.held))
        << "place " << i;
  }
  // All bits set means no hold is missing. The strict order checked above rules out a repeat,
  // since a hold listed twice would have to come before itself.
  EXPECT_EQ(holds_listed, 0xFFFFFFFFU) << "every hold once, best first";
  int compared = 0;
  for (const HoldValue& hold : advice.holds) {
    // Each clear bit among the five is a card thrown and drawn again: 0b01111 draws one.
    const int draws = 5 - std::popcount(static_cast<unsigned>(hold.held));
    // The cost is worked out before anything is dealt out. With no card seen, four cards can come
    // from the other 47 in 178,365 sets, already past the quick test's limit of 20000.
    if (FinalsToEnumerate(draws, static_cast<int>(seen.size()), hand.situation) > most_finals) {
      continue;
    }
    const auto enumerated = EnumerateHold({dealt.begin(), dealt.end()}, hold.held, seen,
                                          hand.situation, GamePayTable());
    // The counted value need not be in lowest terms, so it is reduced to the enumeration's form,
    // where equal values have equal parts. The comparison is exact, with no tolerance.
    const ExactValue counted = strategy::testing::Reduce(hold.numerator, advice.denominator);
    EXPECT_TRUE(counted == enumerated.value) << "hold " << int{hold.held};
    EXPECT_EQ(hold.brings_bonus, hand.situation.BringsBonus(draws));
    ++compared;
  }
  // The callers check this number, because a limit that skipped every hold would otherwise pass
  // unnoticed.
  return compared;
}

TEST(HoldValues, HoldsDrawingFewEqualEnumeration) {
  int compared = 0;
  for (const HandCase& hand : Cases()) compared += CompareWithEnumeration(hand, 20000);
  // The 17 hands have 544 holds in all; this floor keeps the test from passing with nearly all of
  // them skipped.
  EXPECT_GT(compared, 200);
}

// The parameter is an index into `Cases()`, so each hand runs and fails as a test of its own.
class EveryHold : public ::testing::TestWithParam<std::size_t> {};

TEST_P(EveryHold, EqualsEnumerationOptimizedBuildOnly) {
#ifdef TABRILL_SLOW_BUILD
  GTEST_SKIP() << "millions of finals per hand: run in the optimized build";
#endif
  // The limit is far above the largest hold: five cards drawn from 47 make 1,533,939 sets, and
  // with 42 bonus cards after each about 64 million finals. All 32 holds must therefore be
  // compared.
  EXPECT_EQ(CompareWithEnumeration(Cases()[GetParam()], 1L << 40), 32);
}

// The end of the range is exclusive, and it follows the list, so a hand added to `Cases()` is
// tested without a change here.
INSTANTIATE_TEST_SUITE_P(Hands, EveryHold, ::testing::Range<std::size_t>(0, Cases().size()));

// Cards seen past a place not looked at: certain for the draws that reach them, out of the deck
// for those that do not, and the places between drawn from the unseen cards.
struct GapCase {
  std::string name;
  std::string dealt;
  // One entry for each coming place in order, "-" for a place not looked at. Places after the last
  // entry are unseen too.
  std::string coming;
  Situation situation;
};

const std::vector<GapCase>& GapCases() {
  static const std::vector<GapCase> cases = {
      {"royal draw, the second card seen", "Ts Js Qs Ks 3d", "- As", Situation::NoBonus()},
      {"low pair or four-flush, the third seen, bonus after two or three", "5h 5c 9h Kh 2h",
       "- - 5d", Situation::FixedCut(45)},
      {"nothing, the first and the fourth seen, random cut", "2c 4c 7d 9h Js", "Jd - - Jc",
       Situation::RandomCut()},
      {"made straight flush, the fifth seen, bonus when drawing five", "5d 6d 7d 8d 9d",
       "- - - - 4d", Situation::FixedCut(16)},
      {"royal draw, all but the first seen, bonus after one or two", "Ts Js Qs Ks 3d",
       "- Ah Qh 2c 3c", Situation::FixedCut(46)},
  };
  return cases;
}

int CompareGapsWithEnumeration(const GapCase& hand, long most_finals) {
  SCOPED_TRACE(hand.name);
  const DealtHand dealt = Dealt(hand.dealt);
  const ComingCards coming = ParseComingCards(hand.coming).coming;
  // Unlike `Advise`, this takes the seen cards by place, so a gap survives: with "- As", a draw of
  // one gets an unknown card that cannot be the As, and a draw of two is sure to get the As.
  const Advice advice =
      AdviseAt(dealt, coming, hand.situation, TablesFor(GamePayTable(), hand.situation));
  int compared = 0;
  for (const HoldValue& hold : advice.holds) {
    const int draws = 5 - std::popcount(static_cast<unsigned>(hold.held));
    if (strategy::testing::FinalsToEnumerateAt(draws, coming, hand.situation) > most_finals) {
      continue;
    }
    const auto enumerated = strategy::testing::EnumerateHoldAt(
        {dealt.begin(), dealt.end()}, hold.held, coming, hand.situation, GamePayTable());
    EXPECT_TRUE(strategy::testing::Reduce(hold.numerator, advice.denominator) == enumerated.value)
        << "hold " << int{hold.held};
    ++compared;
  }
  return compared;
}

TEST(HoldValues, CardsSeenPastAPlaceNotLookedAtEqualEnumeration) {
  int compared = 0;
  for (const GapCase& hand : GapCases()) compared += CompareGapsWithEnumeration(hand, 20000);
  // Five hands have 160 holds; as above, the floor guards against a limit that skips too many.
  EXPECT_GT(compared, 60);
}

TEST(HoldValues, CardsSeenPastAPlaceNotLookedAtEqualEnumerationOptimizedBuildOnly) {
#ifdef TABRILL_SLOW_BUILD
  GTEST_SKIP() << "millions of finals per hand: run in the optimized build";
#endif
  for (const GapCase& hand : GapCases()) EXPECT_EQ(CompareGapsWithEnumeration(hand, 1L << 40), 32);
}

// The general count, which the gaps need, against the quick one on seen cards that run from the
// next card on: the same counts for every hold, over many hands and situations.
TEST(HoldValues, TheCountForAnyPlacesEqualsTheQuickCountOnARunOfSeenCards) {
  const std::vector<Situation> situations = {Situation::NoBonus(), Situation::FixedCut(45),
                                             Situation::FixedCut(16), Situation::RandomCut()};
  // One set of tables serves all four situations. It is made for the random cut, which can bring
  // bonus cards, so the six-card table is there when a fixed cut needs it; `bonus_draws` tells
  // each count which draws may use it.
  const AdviceTables tables = TablesFor(GamePayTable(), Situation::RandomCut());
  // A fixed seed deals the same hands on each run, so a failure can be repeated.
  std::mt19937 random(7);
  std::array<CardCode, 52> deck{};
  std::iota(deck.begin(), deck.end(), 0);
  int differing = 0;
  for (int deal = 0; deal < 60; ++deal) {
    std::shuffle(deck.begin(), deck.end(), random);
    DealtHand dealt{};
    std::copy_n(deck.begin(), 5, dealt.begin());
    // Lengths 0 to 5 take turns, ten deals of each, so both no card seen and all five seen are
    // covered.
    const int seen = deal % 6;
    ComingCards coming;
    for (int place = 0; place < seen; ++place) {
      // These come from just after the five dealt, so no card is both dealt and seen. Filling the
      // places from 0 leaves no gap, which is what lets the quick count take the same cards as a
      // run.
      coming.at[static_cast<std::size_t>(place)] = deck[static_cast<std::size_t>(5 + place)];
    }
    const std::vector<CardCode> run = coming.Run();
    for (const Situation& situation : situations) {
      const int bonus_draws = situation.DrawsThatMayBringBonus();
      HoldCounts quick;
      HoldCounts general;
      CountHolds(dealt, run, *tables.five, tables.six, bonus_draws, quick);
      CountHoldsAt(dealt, coming, *tables.five, tables.six, bonus_draws, general);
      // The unit is compared along with the counts, so two results that agree only in their counts
      // still differ.
      differing += quick.unit != general.unit || quick.plain != general.plain ||
                   quick.bonus != general.bonus;
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST(HoldValues, BestFirstWithEqualHoldsInAscendingOrder) {
  // A made straight flush: keeping it is best by far, and many weaker holds tie.
  const Advice advice = Advise(Dealt("5d 6d 7d 8d 9d"), {}, Situation::NoBonus(), GamePayTable());
  // 31 is 0b11111, all five cards held.
  EXPECT_EQ(advice.Best().held, 31);
  // Standing pat draws nothing and no bonus card can come, so the value is just the straight
  // flush's net pay of 50.
  EXPECT_EQ(advice.ValueOf(advice.Best()).Reduced().numerator, 50);
  for (std::size_t i = 1; i < advice.holds.size(); ++i) {
    const HoldValue& before = advice.holds[i - 1];
    const HoldValue& after = advice.holds[i];
    EXPECT_TRUE(before.numerator > after.numerator ||
                (before.numerator == after.numerator && before.held < after.held));
  }
  // A hold's cost is what it gives up against the best hold: zero for the best itself, more than
  // zero for throwing a made straight flush.
  EXPECT_EQ(advice.CostOf(31).numerator, 0);
  EXPECT_GT(advice.CostOf(0).numerator, 0);
}

TEST(HoldValues, SeenCardsOfADrawMakeItCertain) {
  // The next card is the queen of hearts: drawing one to the royal flush makes a pair of queens.
  const std::vector<CardCode> seen = ParseCardList("Qh").cards;
  const Advice advice = Advise(Dealt("Ts Js Qs Ks 3d"), seen, Situation::NoBonus(), GamePayTable());
  // Mask 0b01111 keeps Ts Js Qs Ks and throws the 3d. The Qh is certain to come, and a pair of
  // queens nets 0, the bet returned. Zero reduces to 0/1, so the denominator is checked as well.
  EXPECT_EQ(advice.ValueOf(advice.ForHold(0b01111)).Reduced().numerator, 0);
  EXPECT_EQ(advice.ValueOf(advice.ForHold(0b01111)).Reduced().denominator, 1);
}

TEST(HoldValues, BadCardsAreRefused) {
  // The Ts is already in the hand, so it cannot come again.
  const std::vector<CardCode> dealt_again = ParseCardList("Ts").cards;
  EXPECT_THROW(Advise(Dealt("Ts Js Qs Ks 3d"), dealt_again, Situation::NoBonus(), GamePayTable()),
               std::invalid_argument);
  // A draw takes at most five cards, so a sixth seen card has no place.
  const std::vector<CardCode> six_seen = ParseCardList("2c 3c 4c 5c 6c 7c").cards;
  EXPECT_THROW(Advise(Dealt("Ts Js Qs Ks 3d"), six_seen, Situation::NoBonus(), GamePayTable()),
               std::invalid_argument);
  DealtHand twice = Dealt("Ts Js Qs Ks 3d");
  // The repeat is put in after parsing, because the card list parser itself rejects a card named
  // twice and `Advise` would never see it.
  twice[4] = twice[0];
  EXPECT_THROW(Advise(twice, {}, Situation::NoBonus(), GamePayTable()), std::invalid_argument);
}

}  // namespace
}  // namespace tabrill::strategy
