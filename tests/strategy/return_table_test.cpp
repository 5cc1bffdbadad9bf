// SPDX-License-Identifier: GPL-3.0-or-later
#include "return_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "advice.h"
#include "enumeration_oracle.h"
#include "game_returns.h"
#include "named_pay_tables.h"
#include "wide_int.h"

namespace tabrill::strategy {
namespace {

using testing::Dealt;
using testing::EnumeratedOutcomes;
using testing::EnumerateOutcomes;

TEST(CombinationsPerDeal, SpreadsEveryDrawAndBonusCardOverOneWholeCount) {
  struct Case {
    const char* setting;
    Situation situation;
    std::int64_t per_deal;
  };
  const std::vector<Case> cases = {
      // The least common multiple of C(47, k), k = 0..5: the published count of plain play.
      {"no bonus", Situation::NoBonus(), 7'669'695},
      // A draw of none that brings a bonus card comes 47 ways, as many as a draw of one.
      {"cut 21", Situation::FixedCut(21), 7'669'695},
      // Drawing two or three brings one: C(47, 2) x 45 and C(47, 3) x 44 ways.
      {"cut 45", Situation::FixedCut(45), 92'036'340},
      // Drawing five brings one: C(47, 5) x 42 ways.
      {"cut 16", Situation::FixedCut(16), 322'127'190},
      // Every draw with and without a bonus card, at each of the 52 places of the cut.
      {"random cut", Situation::RandomCut(), 52 * 644'254'380LL},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CombinationsPerDeal(c.situation), c.per_deal) << c.setting;
  }
}

TEST(ReturnTable, OfJacksOrBetterIsThePublishedTable) {
  const ReturnTable nine_six = ComputeReturnTable(JacksOrBetter(9, 6), Situation::NoBonus());
  EXPECT_EQ(nine_six.combinations, 19'933'230'517'200);
  EXPECT_EQ(nine_six.rows[0].outcome, HandClass::kRoyalFlush);
  EXPECT_EQ(nine_six.rows[0].pays, 799);
  EXPECT_EQ(nine_six.rows[0].combinations, 493'512'264);
  EXPECT_EQ(nine_six.rows[static_cast<int>(HandClass::kUpperPair)].combinations, 4'277'372'890'968);
  // The lower pairs and the hands of nothing together, as published tables give them.
  EXPECT_EQ(nine_six.rows[static_cast<int>(HandClass::kLowerPair)].combinations +
                nine_six.rows[static_cast<int>(HandClass::kNothing)].combinations,
            10'872'274'993'896);
  EXPECT_NEAR(nine_six.return_, 0.995439, 5e-7);
  EXPECT_NEAR(nine_six.variance, 19.514676, 5e-7);
  EXPECT_NEAR(nine_six.standard_deviation * nine_six.standard_deviation, nine_six.variance, 1e-9);
  EXPECT_NEAR(nine_six.hit_rate, 0.454565, 5e-7);

  EXPECT_NEAR(ComputeReturnTable(JacksOrBetter(8, 5), Situation::NoBonus()).return_, 0.972984,
              5e-7);
}

// The rows of a table add up to its totals, and its return is the whole-game return.
void ExpectRowsMakeTheTotals(const ReturnTable& table, const Situation& situation,
                             double expected_return) {
  std::int64_t combinations = 0;
  double probability = 0;
  double return_parts = 0;
  double variance_parts = 0;
  double hits = 0;
  for (const ReturnTableRow& row : table.rows) {
    combinations += row.combinations;
    probability += row.probability;
    return_parts += row.return_part;
    variance_parts += row.variance_part;
    if (row.pays >= 0) hits += row.probability;
  }
  EXPECT_EQ(combinations, table.combinations);
  EXPECT_EQ(table.combinations, 2'598'960 * CombinationsPerDeal(situation));
  EXPECT_NEAR(probability, 1, 1e-12);
  EXPECT_NEAR(return_parts, table.return_, 1e-12);
  EXPECT_NEAR(variance_parts, table.variance, 1e-9);
  EXPECT_NEAR(hits, table.hit_rate, 1e-12);
  EXPECT_NEAR(table.return_, expected_return, 1e-12);
}

TEST(ReturnTable, OfTheGamesOwnTableGivesItsReturns) {
  const ReturnTable plain = ComputeReturnTable(GamePayTable(), Situation::NoBonus());
  EXPECT_NEAR(plain.return_, 1.218142, 5e-7);
  EXPECT_EQ(plain.rows[static_cast<int>(HandClass::kUpperPair)].pays, 0);
  EXPECT_EQ(plain.rows[static_cast<int>(HandClass::kLowerPair)].pays, -1);
  ExpectRowsMakeTheTotals(plain, Situation::NoBonus(), PlainGameReturn(GamePayTable()));
}

TEST(ReturnTable, WithABonusCardGivesTheReturnsOfEachCutOptimizedBuildOnly) {
#ifdef TABRILL_SLOW_BUILD
  GTEST_SKIP() << "eleven six-card tables a setting: run in the optimized build";
#endif
  const GameReturns returns = ComputeGameReturns(GamePayTable());
  const ReturnTable cut_45 = ComputeReturnTable(GamePayTable(), Situation::FixedCut(45));
  EXPECT_NEAR(cut_45.return_, 1.891154, 5e-7);
  ExpectRowsMakeTheTotals(cut_45, Situation::FixedCut(45), returns.cut[44]);
  const ReturnTable random = ComputeReturnTable(GamePayTable(), Situation::RandomCut());
  EXPECT_NEAR(random.return_, 1.260075, 5e-7);
  ExpectRowsMakeTheTotals(random, Situation::RandomCut(), returns.random);
}

SuitClass DealOf(const std::string& text) {
  const DealtHand dealt = Dealt(text);
  SuitClass deal;
  std::copy(dealt.begin(), dealt.end(), deal.cards.begin());
  std::sort(deal.cards.begin(), deal.cards.begin() + kHandSize);
  deal.weight = 1;
  return deal;
}

// The combinations of each outcome of one hold of a deal, from its enumerated draws: each way
// of a draw, with or without a bonus card, is one share of the deal's count.
std::array<std::int64_t, kHandClassCount> EnumeratedCombinations(const SuitClass& deal, int held,
                                                                 const Situation& situation,
                                                                 const PayTable& pay) {
  const std::vector<CardCode> dealt(deal.cards.begin(), deal.cards.begin() + kHandSize);
  const EnumeratedOutcomes outcomes = EnumerateOutcomes(dealt, held, situation, pay);
  const Int128 chance = situation.BonusChanceIn52(kHandSize - std::popcount(unsigned(held)));
  const Int128 per_deal = CombinationsPerDeal(situation);
  std::array<std::int64_t, kHandClassCount> combinations{};
  for (std::size_t c = 0; c < combinations.size(); ++c) {
    Int128 share = (52 - chance) * outcomes.plain[c] * per_deal / outcomes.plain_ways;
    if (chance > 0) share += chance * outcomes.bonus[c] * per_deal / outcomes.bonus_ways;
    EXPECT_EQ(share % 52, 0) << "outcome " << c;
    combinations[c] = static_cast<std::int64_t>(share / 52);
  }
  return combinations;
}

std::array<std::int64_t, kHandClassCount> TableCombinations(const ReturnTable& table) {
  std::array<std::int64_t, kHandClassCount> combinations{};
  for (std::size_t c = 0; c < combinations.size(); ++c) {
    combinations[c] = table.rows[c].combinations;
  }
  return combinations;
}

TEST(ReturnTable, OfOneDealEqualsItsBestHoldsDrawsDealtOut) {
  struct Case {
    const char* setting;
    Situation situation;
    const char* dealt;
  };
  const std::vector<Case> cases = {
      {"no bonus", Situation::NoBonus(), "Ts Js Qs Ks 3d"},   // one card to the royal flush
      {"no bonus", Situation::NoBonus(), "2c 3d 7h 8s Jd"},   // the jack alone: four cards drawn
      {"cut 21", Situation::FixedCut(21), "9h 9c 9d 4s 4h"},  // a full house kept, a bonus card
      {"cut 45", Situation::FixedCut(45), "5h 5c 9h Kh 2h"},  // the low pair and a bonus card
      {"random cut", Situation::RandomCut(), "Ah Kh Qh 4c 7d"},
  };
  const PayTable pay = GamePayTable();
  for (const Case& c : cases) {
    const SuitClass deal = DealOf(c.dealt);
    DealtHand dealt{};
    std::copy_n(deal.cards.begin(), kHandSize, dealt.begin());
    const int best = Advise(dealt, {}, c.situation, pay).Best().held;
    const ReturnTable table = ReturnTableOfDeals(pay, c.situation, std::span(&deal, 1));
    EXPECT_EQ(TableCombinations(table), EnumeratedCombinations(deal, best, c.situation, pay))
        << c.setting << ": " << c.dealt << " holding " << best;
    EXPECT_EQ(table.combinations, CombinationsPerDeal(c.situation)) << c.setting;
  }
}

TEST(ReturnTable, OfEqualHoldsFollowsTheFirstInAscendingOrder) {
  struct Case {
    const char* setting;
    Situation situation;
    const char* dealt;  // ascending
    int first;          // of the two best holds, equal in value
    int second;
  };
  const std::vector<Case> cases = {
      // Four clubs drawing one, or all five and the bonus card: a six pairs only the second.
      {"cut 21", Situation::FixedCut(21), "2c 3c 4c 6d Ac", 0b10111, 0b11111},
      // The five and king of diamonds, or the nine of clubs and the ace, each with a bonus card.
      {"cut 45", Situation::FixedCut(45), "4h 5d 9c Kd Ac", 0b01010, 0b10100},
  };
  const PayTable pay = GamePayTable();
  for (const Case& c : cases) {
    const SuitClass deal = DealOf(c.dealt);
    DealtHand dealt{};
    std::copy_n(deal.cards.begin(), kHandSize, dealt.begin());
    const Advice advice = Advise(dealt, {}, c.situation, pay);
    ASSERT_EQ(advice.holds[0].held, c.first) << c.setting;
    ASSERT_EQ(advice.holds[1].held, c.second) << c.setting;
    ASSERT_EQ(advice.holds[0].numerator, advice.holds[1].numerator) << c.setting;
    const auto first = EnumeratedCombinations(deal, c.first, c.situation, pay);
    ASSERT_NE(first, EnumeratedCombinations(deal, c.second, c.situation, pay)) << c.setting;
    const ReturnTable table = ReturnTableOfDeals(pay, c.situation, std::span(&deal, 1));
    EXPECT_EQ(TableCombinations(table), first) << c.setting;
  }
}

}  // namespace
}  // namespace tabrill::strategy
