// SPDX-License-Identifier: GPL-3.0-or-later
// Strategy charts: building one setting's chart on every core, and a chart's hold for one hand.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "count_tables.h"
#include "deals.h"
#include "named_pay_tables.h"
#include "strategy_chart.h"

namespace tabrill::strategy {
namespace {

// The whole build from the deals' values, the counting tables already made.
void BuildChart(benchmark::State& state, const PayTable& pay, const Situation& situation) {
  FiveCardTables(pay);
  SixCardTables(pay);
  for (auto _ : state) {
    const StrategyChart chart = BuildStrategyChart(pay, situation);
    benchmark::DoNotOptimize(chart.chart_return);
    state.counters["lines"] = static_cast<double>(chart.Lines().size());
    state.counters["loss"] = chart.Loss();
  }
}

void BM_ChartPlain(benchmark::State& state) {
  BuildChart(state, GamePayTable(), Situation::NoBonus());
}
void BM_ChartCut45(benchmark::State& state) {
  BuildChart(state, GamePayTable(), Situation::FixedCut(45));
}
void BM_ChartCut20(benchmark::State& state) {
  BuildChart(state, GamePayTable(), Situation::FixedCut(20));
}
void BM_ChartRandomCut(benchmark::State& state) {
  BuildChart(state, GamePayTable(), Situation::RandomCut());
}
void BM_ChartJacks96(benchmark::State& state) {
  BuildChart(state, JacksOrBetter(9, 6), Situation::NoBonus());
}
BENCHMARK(BM_ChartPlain)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_ChartCut45)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_ChartCut20)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_ChartRandomCut)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_ChartJacks96)->Unit(benchmark::kSecond)->Iterations(1);

// The chart's hold of one shuffled hand after another, on one core.
void BM_ChartChoose(benchmark::State& state) {
  const StrategyChart chart = BuildStrategyChart(GamePayTable(), Situation::FixedCut(45));
  const auto& deals = ShuffledDeals();
  std::size_t next = 0;
  for (auto _ : state) {
    const auto& deal = deals[next++ % deals.size()];
    std::array<CardCode, kHandSize> dealt{};
    std::copy_n(deal.begin(), kHandSize, dealt.begin());
    benchmark::DoNotOptimize(chart.Choose(dealt).held);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChartChoose)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tabrill::strategy

BENCHMARK_MAIN();
