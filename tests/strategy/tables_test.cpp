// SPDX-License-Identifier: GPL-3.0-or-later
#include "count_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "card_sets.h"

namespace tabrill::strategy {
namespace {

TEST(CountTables, BuiltOnceForConcurrentCallersWithinSevenMegabytes) {
  // A pay table of its own, so that no other test has built its tables in this process.
  PayTable pay = GamePayTable();
  pay.net[0] = 999;
  EXPECT_FALSE(TablesReady(pay, false));
  std::vector<const CountTables*> got(4);
  {
    std::vector<std::jthread> callers;
    for (auto& slot : got) callers.emplace_back([&pay, &slot] { slot = &SixCardTables(pay, 2); });
  }
  for (const CountTables* tables : got) EXPECT_EQ(tables, got[0]);
  EXPECT_FALSE(TablesReady(pay, false));
  EXPECT_EQ(&FiveCardTables(pay), &FiveCardTables(pay));
  EXPECT_TRUE(TablesReady(pay, true));
  EXPECT_LE(FiveCardTables(pay).Bytes() + SixCardTables(pay).Bytes(), 7u * 1000 * 1000);
}

// The tables kept for the run come from the source when one is set and gives them, and are
// built when it gives none.
TEST(CountTables, KeptFromTheSourceSetOrBuiltWhenItGivesNone) {
  PayTable asked = GamePayTable();
  asked.net[0] = 998;
  PayTable given = GamePayTable();
  given.net[0] = 997;
  std::vector<int> sizes_asked;
  SetTablesSource([&](const PayTable& pay, int final_size) -> std::unique_ptr<CountTables> {
    sizes_asked.push_back(final_size);
    if (pay != asked || final_size != 5) return nullptr;
    return CountTables::Build(given, 5, 1);
  });
  const PayTable kept_pay = FiveCardTables(asked).Pay();
  const PayTable built_pay = SixCardTables(asked, 1).Pay();
  SetTablesSource({});
  EXPECT_EQ(kept_pay, given) << "the source's tables are kept";
  EXPECT_EQ(built_pay, asked) << "built where the source gives none";
  EXPECT_EQ(sizes_asked, (std::vector<int>{5, 6}));
}

TEST(CountTables, TotalOfNoCardsIsThePayOfEveryFinal) {
  // A table that pays 1 for everything counts the finals: C(52, 5) and C(52, 6).
  PayTable ones;
  ones.net.fill(1);
  EXPECT_EQ(FiveCardTables(ones).Total(0, 0), Choose(52, 5));
  EXPECT_EQ(SixCardTables(ones).Total(0, 0), Choose(52, 6));
  const CardCode ace_of_spades[] = {51};
  EXPECT_EQ(SixCardTables(ones).Total(1, SetIndex(ace_of_spades, 1)), Choose(51, 5));
}

// The total over every final holding `set`, each final valued on its own: the cards the set
// lacks are chosen from the rest of the deck in ascending order, so each final comes once.
std::int64_t DirectTotal(const CountTables& tables, const std::vector<CardCode>& set) {
  std::vector<CardCode> below;
  std::int64_t total = 0;
  const int open = tables.FinalSize() - static_cast<int>(set.size());
  const auto add = [&](const auto& self, int from, int left) -> void {
    if (left == 0) {
      std::vector<CardCode> final_hand = set;
      final_hand.insert(final_hand.end(), below.begin(), below.end());
      total += tables.ValueOfFinal(final_hand.data());
      return;
    }
    for (int card = from; card < kDeckSize; ++card) {
      if (std::find(set.begin(), set.end(), card) != set.end()) continue;
      below.push_back(static_cast<CardCode>(card));
      self(self, card + 1, left - 1);
      below.pop_back();
    }
  };
  add(add, 0, open);
  return total;
}

TEST(CountTables, TotalsOfFourAndFiveCardsAreExactAtAnySize) {
  // The game's pay: only sets at or near a royal flush pass 16 bits. A pay of the largest net
  // win for every class: every such total does.
  PayTable largest;
  largest.net.fill(kLargestNetWin);
  std::vector<std::vector<CardCode>> sets;
  constexpr int kTen = 8;
  for (int suit = 0; suit < 4; ++suit) {
    std::vector<CardCode> royal;
    for (int rank = kTen; rank < kTen + 5; ++rank) royal.push_back(MakeCard(rank, suit));
    sets.push_back(royal);
    for (std::size_t left_out = 0; left_out < royal.size(); ++left_out) {
      std::vector<CardCode> four = royal;
      four.erase(four.begin() + static_cast<std::ptrdiff_t>(left_out));
      sets.push_back(four);
      for (int card = 0; card < kDeckSize; card += 5) {
        if (std::find(royal.begin(), royal.end(), card) != royal.end()) continue;
        std::vector<CardCode> with = four;
        with.push_back(static_cast<CardCode>(card));
        sets.push_back(with);
        with.erase(with.begin());
        sets.push_back(with);
      }
    }
  }
  std::mt19937 random(23);
  for (int i = 0; i < 200; ++i) {
    std::vector<CardCode> deck(kDeckSize);
    for (int card = 0; card < kDeckSize; ++card)
      deck[static_cast<std::size_t>(card)] = static_cast<CardCode>(card);
    std::shuffle(deck.begin(), deck.end(), random);
    sets.emplace_back(deck.begin(), deck.begin() + 4 + i % 2);
  }
  for (const PayTable& pay : {GamePayTable(), largest}) {
    for (const int final_size : {5, 6}) {
      const auto tables = CountTables::Build(pay, final_size, 2);
      for (std::vector<CardCode> set : sets) {
        if (static_cast<int>(set.size()) >= final_size) continue;
        std::sort(set.begin(), set.end());
        const auto count = static_cast<int>(set.size());
        ASSERT_EQ(tables->Total(count, SetIndex(set.data(), count)), DirectTotal(*tables, set))
            << "pay " << pay.net[0] << ", finals of " << final_size << ", set of " << count
            << " from card " << int{set[0]};
      }
    }
  }
}

TEST(CountTables, RefusesPayTablesBeyondTheirIntegers) {
  PayTable huge = GamePayTable();
  huge.net[0] = kLargestNetWin + 1;
  EXPECT_THROW(CountTables::Build(huge, 5, 1), std::invalid_argument);
}

TEST(SuitClasses, CoverEveryHandOnce) {
  long hands = 0;
  for (const SuitClass& suit_class : SuitClassesOfSize(5)) hands += suit_class.weight;
  EXPECT_EQ(hands, Choose(52, 5));
  EXPECT_EQ(SuitClassesOfSize(5).size(), 134459u);
}

}  // namespace
}  // namespace tabrill::strategy
