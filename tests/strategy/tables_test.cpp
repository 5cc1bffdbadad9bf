// SPDX-License-Identifier: GPL-3.0-or-later
#include "count_tables.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "card_sets.h"

namespace tabrill::strategy {
namespace {

TEST(CountTables, BuiltOnceForConcurrentCallersWithinSixteenMegabytes) {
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
  EXPECT_LE(FiveCardTables(pay).Bytes() + SixCardTables(pay).Bytes(), 16u * 1000 * 1000);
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
