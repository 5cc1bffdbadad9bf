// SPDX-License-Identifier: GPL-3.0-or-later
// Advice for one hand (all 32 holds, with and without bonus cards and seen cards), the value of
// a look, building the counting tables, and a whole return table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "advice.h"
#include "count_tables.h"
#include "deals.h"
#include "look.h"
#include "return_table.h"

namespace tabrill::strategy {
namespace {

// Advice for one shuffled hand after another; `advise` gives it for one deal.
template <typename Advise>
void AdviceLoop(benchmark::State& state, const Advise& advise) {
  const auto& deals = ShuffledDeals();
  std::size_t next = 0;
  for (auto _ : state) {
    const auto& deal = deals[next++ % deals.size()];
    DealtHand dealt{};
    std::copy_n(deal.begin(), 5, dealt.begin());
    benchmark::DoNotOptimize(advise(dealt, deal).holds[0].numerator);
  }
}

void Advice(benchmark::State& state, const Situation& situation) {
  const auto seen = static_cast<std::size_t>(state.range(0));
  const AdviceTables tables = TablesFor(GamePayTable(), situation);
  AdviceLoop(state, [&](const DealtHand& dealt, const std::array<CardCode, 10>& deal) {
    return Advise(dealt, std::span<const CardCode>(deal.data() + 5, seen), situation, tables);
  });
}

void BM_AdviceNoBonus(benchmark::State& state) {
  Advice(state, Situation::NoBonus());
}
void BM_AdviceFixedCut45(benchmark::State& state) {
  Advice(state, Situation::FixedCut(45));
}
void BM_AdviceRandomCut(benchmark::State& state) {
  Advice(state, Situation::RandomCut());
}
// A card seen past places not looked at (the first and the fifth seen): each hold counted on its
// own.
void BM_AdviceSeenPastAGap(benchmark::State& state) {
  const Situation situation = Situation::RandomCut();
  const AdviceTables tables = TablesFor(GamePayTable(), situation);
  AdviceLoop(state, [&](const DealtHand& dealt, const std::array<CardCode, 10>& deal) {
    ComingCards coming;
    coming.at[0] = deal[5];
    coming.at[4] = deal[9];
    return AdviseAt(dealt, coming, situation, tables);
  });
}
BENCHMARK(BM_AdviceSeenPastAGap)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_AdviceNoBonus)->DenseRange(0, 5)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_AdviceFixedCut45)->DenseRange(0, 5)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_AdviceRandomCut)->DenseRange(0, 5)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_ValueOfLook(benchmark::State& state) {
  const Situation situation = Situation::FixedCut(45);
  const AdviceTables tables = TablesFor(GamePayTable(), situation);
  const auto& deals = ShuffledDeals();
  std::size_t next = 0;
  for (auto _ : state) {
    const auto& deal = deals[next++ % deals.size()];
    DealtHand dealt{};
    std::copy_n(deal.begin(), 5, dealt.begin());
    benchmark::DoNotOptimize(ValueOfLook(dealt, {}, situation, tables)->numerator);
  }
}
BENCHMARK(BM_ValueOfLook)->Unit(benchmark::kMicrosecond);

// Building: range(0) the final size, range(1) the threads.
void BM_BuildTables(benchmark::State& state) {
  for (auto _ : state) {
    const auto tables = CountTables::Build(GamePayTable(), static_cast<int>(state.range(0)),
                                           static_cast<int>(state.range(1)));
    benchmark::DoNotOptimize(tables->Total(0, 0));
  }
}
BENCHMARK(BM_BuildTables)
    ->Args({5, 1})
    ->Args({5, 0})
    ->Args({6, 1})
    ->Args({6, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A whole return table: range(0) the setting (0 plain, 1 cut 45, 2 the random cut), range(1)
// the threads (0: every core). The tables of best play are built once, before the first run.
void BM_ReturnTable(benchmark::State& state) {
  const Situation situations[] = {Situation::NoBonus(), Situation::FixedCut(45),
                                  Situation::RandomCut()};
  const Situation& situation = situations[state.range(0)];
  ReturnsOptions options;
  options.threads = static_cast<int>(state.range(1));
  TablesFor(GamePayTable(), situation, options.threads);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeReturnTable(GamePayTable(), situation, options).return_);
  }
}
BENCHMARK(BM_ReturnTable)
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace tabrill::strategy

BENCHMARK_MAIN();
