// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_returns.h"

#include <gtest/gtest.h>

#include <numeric>

#include "advice.h"
#include "card_sets.h"
#include "card_text.h"
#include "hand_class.h"
#include "named_pay_tables.h"
#include "outcome_shares.h"
#include "pay_table.h"
#include "stored_charts.h"

namespace tabrill::strategy {
namespace {

TEST(PlainGameReturn, MatchesThePublishedJacksOrBetterFigures) {
  EXPECT_NEAR(PlainGameReturn(JacksOrBetter(9, 6)), 0.995439, 5e-7);
  EXPECT_NEAR(PlainGameReturn(JacksOrBetter(8, 5)), 0.972984, 5e-7);
}

TEST(PlainGameReturn, OfTheGamesOwnTable) {
  EXPECT_NEAR(PlainGameReturn(GamePayTable()), 1.218142, 5e-7);
}

TEST(PayTableNamed, FindsEachListedTableAndNothingElse) {
  EXPECT_EQ(PayTableNamed("game"), GamePayTable());
  EXPECT_EQ(PayTableNamed("jacks-9-6"), JacksOrBetter(9, 6));
  EXPECT_EQ(PayTableNamed("jacks-8-5"), JacksOrBetter(8, 5));
  EXPECT_EQ(PayTableNamed("jacks-9-5"), std::nullopt);
  EXPECT_EQ(PayTableNamed(""), std::nullopt);
}

// The returns the game states without counting are the ones worked out, to the last bit.
TEST(GameReturns, StoredForTheGameAreTheOnesWorkedOut) {
  SCOPED_TRACE(
      "where the returns are meant to change, write them again: "
      "build/src/strategy/tabrill_chart_maker > src/strategy/stored_game_charts.cpp");
  const GameReturns worked_out = ComputeGameReturns(GamePayTable());
  EXPECT_EQ(kStoredGameReturns.plain, worked_out.plain);
  EXPECT_EQ(kStoredGameReturns.random, worked_out.random);
  for (std::size_t n = 0; n < worked_out.cut.size(); ++n) {
    EXPECT_EQ(kStoredGameReturns.cut[n], worked_out.cut[n]) << "cut " << n + 1;
  }
}

// The mean of the best hold's value over every deal, one deal at a time through Advise.
double ReturnByAdvice(const Situation& situation) {
  const AdviceTables tables = TablesFor(GamePayTable(), situation);
  long double total = 0;
  for (const SuitClass& deal : SuitClassesOfSize(5)) {
    DealtHand dealt{};
    std::copy_n(deal.cards.begin(), 5, dealt.begin());
    const Advice advice = Advise(dealt, {}, situation, tables);
    total += deal.weight * static_cast<long double>(advice.Bets(advice.Best()));
  }
  return static_cast<double>(1 + total / Choose(52, 5));
}

TEST(GameReturns, EverySettingAgreesWithBestPlayOfEachDeal) {
  const GameReturns returns = ComputeGameReturns(GamePayTable());
  EXPECT_NEAR(returns.plain, 1.218142, 5e-7);
  EXPECT_NEAR(returns.random, ReturnByAdvice(Situation::RandomCut()), 1e-12);
  EXPECT_NEAR(returns.cut[44], ReturnByAdvice(Situation::FixedCut(45)), 1e-12);
  for (int cut = 1; cut <= 52; ++cut) {
    // A bonus card can always be discarded, so no cut returns less than plain play, and a cut
    // whose draws never end at a bonus position returns exactly that.
    const double cut_return = returns.cut[static_cast<std::size_t>(cut - 1)];
    if (Situation::FixedCut(cut).MayBringBonus()) {
      EXPECT_GT(cut_return, returns.plain) << "cut " << cut;
    } else {
      EXPECT_EQ(cut_return, returns.plain) << "cut " << cut;
    }
  }
  EXPECT_GT(returns.random, returns.plain);
}

// The shares of the outcomes, paid by the table, give back the return.
void ExpectSharesMakeTheReturn(const PayTable& pay, const Situation& situation, double expected) {
  const auto shares = OutcomeShares(pay, situation);
  EXPECT_NEAR(std::accumulate(shares.begin(), shares.end(), 0.0), 1.0, 1e-12);
  double mean = 0;
  for (int c = 0; c < kHandClassCount; ++c)
    mean += shares[static_cast<std::size_t>(c)] * pay.net[static_cast<std::size_t>(c)];
  EXPECT_NEAR(1 + mean, expected, 1e-12);
}

TEST(OutcomeShares, OfPlainPlayGiveBackTheReturnAndThePublishedRoyalShare) {
  const PayTable nine_six = JacksOrBetter(9, 6);
  ExpectSharesMakeTheReturn(nine_six, Situation::NoBonus(), PlainGameReturn(nine_six));
  // Optimal 9/6 play makes a royal flush once in about 40,391 hands.
  EXPECT_NEAR(OutcomeShares(nine_six, Situation::NoBonus())[0], 1.0 / 40391, 2e-8);
}

TEST(OutcomeShares, WithABonusCardOptimizedBuildOnly) {
#ifdef TABRILL_SLOW_BUILD
  GTEST_SKIP() << "eleven six-card tables: run in the optimized build";
#endif
  ExpectSharesMakeTheReturn(GamePayTable(), Situation::FixedCut(45),
                            ComputeGameReturns(GamePayTable()).cut[44]);
}

// The share of each class among all sets of `size` cards of the deck (five: the class; six: the
// best-paid class of its fives), dealt out one by one.
std::array<double, kHandClassCount> SharesOfEverySet(int size, const PayTable& pay) {
  std::array<double, kHandClassCount> counts{};
  std::array<CardCode, 6> cards{};
  long sets = 0;
  const auto deal = [&](const auto& self, int place, int lowest) -> void {
    if (place == size) {
      const HandClass hand_class =
          size == 5 ? ClassOfFive(cards.data()) : BestClassOfSix(cards.data(), pay);
      ++counts[static_cast<std::size_t>(hand_class)];
      ++sets;
      return;
    }
    for (int card = lowest; card <= kDeckSize - (size - place); ++card) {
      cards[static_cast<std::size_t>(place)] = static_cast<CardCode>(card);
      self(self, place + 1, card + 1);
    }
  };
  deal(deal, 0, 0);
  for (double& count : counts) count /= static_cast<double>(sets);
  return counts;
}

// Under a pay table that pays every hand alike, all 32 holds of every deal are worth the same,
// and best play takes the hold the advice lists first among equals: nothing held, a draw of
// five. Drawing five from any deal is drawing five from the whole deck, so the shares are
// those of five cards of the deck, with the bonus card of a draw of five weighed in: never at
// cut 21 (the draw of five ends at 31) or 45 (at 3), 3 times in 52 at random. Standing pat,
// the last of the equal holds, would bring cut 21's bonus card every time.
TEST(OutcomeShares, FollowTheFirstOfEqualHoldsAsTheAdviceDoesOptimizedBuildOnly) {
#ifdef TABRILL_SLOW_BUILD
  GTEST_SKIP() << "eleven six-card tables and every six cards of the deck: optimized build only";
#endif
  const PayTable flat{};
  const std::array<CardCode, kHandSize> dealt = {
      *ParseCard("2c"), *ParseCard("7d"), *ParseCard("9h"), *ParseCard("Js"), *ParseCard("Kc")};
  EXPECT_EQ(Advise(dealt, {}, Situation::FixedCut(21), flat).Best().held, 0);
  const auto five = SharesOfEverySet(5, flat);
  const auto six = SharesOfEverySet(6, flat);
  const struct {
    const char* name;
    Situation situation;
    double bonus;  // the chance that the draw of five brings a bonus card
  } cases[] = {
      {"cut 21", Situation::FixedCut(21), 0},
      {"cut 45", Situation::FixedCut(45), 0},
      {"random", Situation::RandomCut(), 3.0 / 52},
  };
  for (const auto& c : cases) {
    const auto shares = OutcomeShares(flat, c.situation);
    for (int k = 0; k < kHandClassCount; ++k) {
      const auto at = static_cast<std::size_t>(k);
      EXPECT_NEAR(shares[at], (1 - c.bonus) * five[at] + c.bonus * six[at], 1e-12)
          << c.name << ", " << HandClassName(static_cast<HandClass>(k));
    }
  }
}

}  // namespace
}  // namespace tabrill::strategy
