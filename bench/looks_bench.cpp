// SPDX-License-Identifier: GPL-3.0-or-later
// Best play with looks for one dealt hand, before View Cards is opened, on two threads as the
// game gives it: plain play, a fixed cut whose draws bring no bonus card after four places, one
// whose draw of five does, and the random cut.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "deals.h"
#include "look_policy.h"

namespace tabrill::strategy {
namespace {

void BestLooksLoop(benchmark::State& state, const Situation& situation) {
  const PayTable pay = GamePayTable();
  PrepareLookTables(pay, situation);
  const auto& deals = ShuffledDeals();
  const LookMoney money{5000, 100};
  std::size_t next = 0;
  for (auto _ : state) {
    const auto& deal = deals[next++ % deals.size()];
    DealtHand dealt{};
    std::copy_n(deal.begin(), 5, dealt.begin());
    benchmark::DoNotOptimize(BestLooks(dealt, {}, money, situation, pay, 2).best.numerator);
  }
}

void BM_BestLooksPlain(benchmark::State& state) {
  BestLooksLoop(state, Situation::NoBonus());
}
void BM_BestLooksFixedCut45(benchmark::State& state) {
  BestLooksLoop(state, Situation::FixedCut(45));
}
void BM_BestLooksFixedCut16(benchmark::State& state) {
  BestLooksLoop(state, Situation::FixedCut(16));
}
void BM_BestLooksRandomCut(benchmark::State& state) {
  BestLooksLoop(state, Situation::RandomCut());
}
BENCHMARK(BM_BestLooksPlain)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BestLooksFixedCut45)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BestLooksFixedCut16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BestLooksRandomCut)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tabrill::strategy

BENCHMARK_MAIN();
