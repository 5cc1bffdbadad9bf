// SPDX-License-Identifier: GPL-3.0-or-later
#include "strategy_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>

#include "advice.h"
#include "card_text.h"
#include "game_returns.h"
#include "hand_text.h"
#include "named_pay_tables.h"
#include "parallel.h"
#include "stored_charts.h"

namespace tabrill::strategy {
namespace {

const StrategyChart& JacksChart() {
  static const StrategyChart chart = BuildStrategyChart(JacksOrBetter(9, 6), Situation::NoBonus());
  return chart;
}

std::string Kept(const std::array<CardCode, kHandSize>& dealt, std::uint8_t held) {
  std::vector<CardCode> kept;
  for (int slot = 0; slot < kHandSize; ++slot) {
    if ((held >> slot) & 1) kept.push_back(dealt[static_cast<std::size_t>(slot)]);
  }
  return kept.empty() ? "-" : CardListName(kept);
}

// The return of playing the chart's choice on each of the 2,598,960 deals, valued by Advise.
double ReturnOfPlaying(const StrategyChart& chart, const PayTable& pay,
                       const Situation& situation) {
  const AdviceTables tables = TablesFor(pay, situation);
  long double total = 0;
  std::mutex merge;
  // One item per lowest card of the deal.
  ParallelFor(48, 0, [&](std::size_t begin, std::size_t end) {
    long double part = 0;
    DealtHand dealt{};
    for (auto a = static_cast<CardCode>(begin); a < end; ++a) {
      for (CardCode b = a + 1; b < 52; ++b) {
        for (CardCode c = b + 1; c < 52; ++c) {
          for (CardCode d = c + 1; d < 52; ++d) {
            for (CardCode e = d + 1; e < 52; ++e) {
              dealt = {a, b, c, d, e};
              const Advice advice = Advise(dealt, {}, situation, tables);
              part += advice.Bets(advice.ForHold(chart.Choose(dealt).held));
            }
          }
        }
      }
    }
    std::lock_guard lock(merge);
    total += part;
  });
  return static_cast<double>(1 + total / 2598960);
}

TEST(StrategyChart, ItsReturnIsWhatPlayingItOnEveryDealGives) {
#ifdef TABRILL_SLOW_BUILD
  GTEST_SKIP() << "advice on every deal: run in the optimized build";
#endif
  const Situation cut45 = Situation::FixedCut(45);
  const StrategyChart chart = BuildStrategyChart(GamePayTable(), cut45);
  EXPECT_NEAR(ReturnOfPlaying(chart, GamePayTable(), cut45), chart.chart_return, 1e-9);
  EXPECT_NEAR(chart.best_return, ComputeGameReturns(GamePayTable()).cut[44], 1e-9);
  EXPECT_GT(chart.Loss(), 0);
  EXPECT_LE(chart.Loss(), 0.002);
  EXPECT_LE(chart.Lines().size(), 60U);
  // Drawing five cards is never best with a bonus card after drawing 2 or 3, yet it ends the
  // chart: the line that fits every hand.
  EXPECT_EQ(chart.Lines().back().hold, "nothing: draw five cards");
}

TEST(StrategyChart, OfJacksOrBetterLosesLittleOnOnePage) {
  const StrategyChart& chart = JacksChart();
  EXPECT_NEAR(chart.best_return, 0.995439, 5e-7);
  EXPECT_LE(chart.Loss(), 0.0005);
  EXPECT_LE(chart.Lines().size(), 60U);
  EXPECT_EQ(chart.Lines().back().hold, "nothing: draw five cards");
  double shares = 0;
  for (const ChartLine& line : chart.Lines()) shares += line.share;
  EXPECT_NEAR(shares, 1, 1e-12);
}

TEST(StrategyChart, OfJacksOrBetterHasThePublishedOrderAtItsTop) {
  const StrategyChart& chart = JacksChart();
  const auto line = [&](const std::string& hand) { return chart.Choose(HandOf(hand)).line; };
  const int four_to_royal = line("Ts Js Qs Ks 3d");
  EXPECT_LT(four_to_royal, line("7c 7d 7h 2s 2c"));           // a dealt full house
  EXPECT_LT(four_to_royal, line("2s 5s 9s Js Ks"));           // a dealt flush
  EXPECT_LT(line("7c 7d 7h 2s Kc"), line("5c 6d 7h 8s 9c"));  // three of a kind, a straight
  // 4 to a straight flush, two pairs, high pair, 3 to a royal flush, 4 to a flush, low pair,
  // 4 to an outside straight: each above the next.
  const char* const descending[] = {"5c 6c 7c 8c Kd", "Jh Js 4c 4d 9s", "Jh Js 4c 5d 9s",
                                    "Ts Js Qs 4d 3c", "2s 5s 9s Js 3d", "5c 5d 9h Js 2d",
                                    "2c 7d 8h 9s Td"};
  for (std::size_t i = 0; i + 1 < std::size(descending); ++i) {
    EXPECT_LT(line(descending[i]), line(descending[i + 1]))
        << descending[i] << " above " << descending[i + 1];
  }
}

TEST(StrategyChart, KeepsTheHoldOfTheFirstLineThatFits) {
  struct Case {
    std::string hand, kept, line;
  };
  const Case cases[] = {
      {"Ts Js Qs Ks 9d", "Ts Js Qs Ks", "4 to a royal flush"},  // above the straight
      {"Ts Js Qs Ks Kd", "Ts Js Qs Ks", "4 to a royal flush"},  // above the high pair
      {"Js Qs Ks Jh 3d", "Js Jh", "high pair"},                 // above 3 to a royal flush
      {"Ts Js Qs 4s 3d", "Ts Js Qs", "3 to a royal flush"},     // above 4 to a flush
      {"4s 4d 9s Ts Ks", "4s 9s Ts Ks", "4 to a flush"},        // above the low pair
      {"5c 5d 6h 7s 8c", "5c 5d", "low pair"},                  // above 4 to a straight
      {"Tc Td Jh Qs Kc", "Tc Jh Qs Kc", "4 to an outside straight, 3 high cards"},
      {"7h Ad 7d 7s 4c", "7h 7d 7s", "three of a kind"},
      // Of several holds that fit, the lower cards.
      {"Ah Kd Qc 5s 2d", "Kd Qc", "K Q or K J unsuited"},
      {"Kh 8c 5d 3s 2c", "Kh", "one high card"},
      {"2c 4d 7h 9s 3d", "-", "nothing: draw five cards"},
  };
  const StrategyChart& chart = JacksChart();
  for (const Case& c : cases) {
    const auto dealt = HandOf(c.hand);
    const ChartChoice choice = chart.Choose(dealt);
    EXPECT_EQ(Kept(dealt, choice.held), c.kept) << c.hand;
    EXPECT_EQ(chart.Lines()[static_cast<std::size_t>(choice.line)].hold, c.line) << c.hand;
  }
  // The order of the cards in the hand changes nothing.
  EXPECT_EQ(Kept(HandOf("2d 5s Qc Kd Ah"), chart.Choose(HandOf("2d 5s Qc Kd Ah")).held), "Qc Kd");
}

// The charts stored for the game are the ones worked out, to the last bit.
TEST(StrategyChart, StoredForTheGameAreTheOnesWorkedOut) {
#ifdef TABRILL_SLOW_BUILD
  GTEST_SKIP() << "thirteen charts worked out: run in the optimized build";
#endif
  SCOPED_TRACE(
      "where the charts are meant to change, write them again: "
      "build/src/strategy/tabrill_chart_maker > src/strategy/stored_game_charts.cpp");
  const std::vector<Situation> situations = GameChartSituations();
  EXPECT_EQ(situations.size(), 13U);
  for (const Situation& situation : situations) {
    const int draws = situation.DrawsThatMayBringBonus();
    const StrategyChart* stored = StoredGameChart(situation);
    ASSERT_NE(stored, nullptr) << draws;
    const StrategyChart built = BuildStrategyChart(GamePayTable(), situation);
    EXPECT_EQ(stored->chart_return, built.chart_return) << draws;
    EXPECT_EQ(stored->best_return, built.best_return) << draws;
    ASSERT_EQ(stored->Lines().size(), built.Lines().size()) << draws;
    for (std::size_t i = 0; i < built.Lines().size(); ++i) {
      const ChartLine& line = stored->Lines()[i];
      EXPECT_EQ(line.hold, built.Lines()[i].hold) << draws << " line " << i;
      EXPECT_EQ(line.patterns, built.Lines()[i].patterns) << draws << " line " << i;
      EXPECT_EQ(line.value, built.Lines()[i].value) << draws << " line " << i;
      EXPECT_EQ(line.share, built.Lines()[i].share) << draws << " line " << i;
    }
  }
}

// Every setting of the game finds its stored chart: the one of its own bonus draws, whose best
// play returns what best play at that cut returns.
TEST(StrategyChart, StoredForEverySettingOfTheGame) {
  const GameReturns returns = ComputeGameReturns(GamePayTable());
  const auto best_of = [](const Situation& situation) {
    const StrategyChart* chart = StoredGameChart(situation);
    return chart ? chart->best_return : -1;
  };
  EXPECT_NEAR(best_of(Situation::NoBonus()), returns.plain, 1e-12);
  EXPECT_NEAR(best_of(Situation::RandomCut()), returns.random, 1e-12);
  for (int cut = 1; cut <= 52; ++cut) {
    EXPECT_NEAR(best_of(Situation::FixedCut(cut)), returns.cut[static_cast<std::size_t>(cut - 1)],
                1e-12)
        << "cut " << cut;
    EXPECT_EQ(StoredGameChart(Situation::AfterDeal(DeckPosAfterDeal(cut))),
              StoredGameChart(Situation::FixedCut(cut)));
  }
  // The chart is of the game's page: a chart found, not worked out, follows the rules of one.
  const StrategyChart& cut_45 = *StoredGameChart(Situation::FixedCut(45));
  EXPECT_LE(cut_45.Lines().size(), 60U);
  EXPECT_EQ(cut_45.Lines().back().hold, "nothing: draw five cards");
  EXPECT_EQ(cut_45.Choose(HandOf("Ts Js Qs Ks 3d")).held, 0b01111);
}

}  // namespace
}  // namespace tabrill::strategy
