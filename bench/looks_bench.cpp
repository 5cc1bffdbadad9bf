// SPDX-License-Identifier: GPL-3.0-or-later
// Best play with looks for one dealt hand, on two threads as the game gives it: before View
// Cards is opened, for plain play, a fixed cut whose draws of two or three bring a bonus card,
// one whose draw of five does, and the random cut; and once it is open (the first coming card
// seen) for the last two. Real time, and the CPU time of both threads together.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

#include "deals.h"
#include "look_policy.h"

namespace tabrill::strategy {
namespace {

void BestLooksLoop(benchmark::State& state, const Situation& situation, bool opened) {
  const PayTable pay = GamePayTable();
  PrepareLookTables(pay, situation);
  const auto& deals = ShuffledDeals();
  const LookMoney money{5000, 100};
  std::size_t next = 0;
  for (auto _ : state) {
    const auto& deal = deals[next++ % deals.size()];
    DealtHand dealt{};
    std::copy_n(deal.begin(), 5, dealt.begin());
    LookStage stage;
    if (opened) {
      const std::array<CardCode, 1> first = {deal[5]};
      stage.seen = ComingCards::FromRun(first);
      stage.paid_up_to = 1;
    }
    benchmark::DoNotOptimize(BestLooks(dealt, stage, money, situation, pay, 2).best.numerator);
  }
}

void BM_BestLooksPlain(benchmark::State& state) {
  BestLooksLoop(state, Situation::NoBonus(), false);
}
void BM_BestLooksFixedCut45(benchmark::State& state) {
  BestLooksLoop(state, Situation::FixedCut(45), false);
}
void BM_BestLooksFixedCut16(benchmark::State& state) {
  BestLooksLoop(state, Situation::FixedCut(16), false);
}
void BM_BestLooksRandomCut(benchmark::State& state) {
  BestLooksLoop(state, Situation::RandomCut(), false);
}
void BM_BestLooksOpenedFixedCut16(benchmark::State& state) {
  BestLooksLoop(state, Situation::FixedCut(16), true);
}
void BM_BestLooksOpenedRandomCut(benchmark::State& state) {
  BestLooksLoop(state, Situation::RandomCut(), true);
}
BENCHMARK(BM_BestLooksPlain)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_BestLooksFixedCut45)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_BestLooksFixedCut16)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_BestLooksRandomCut)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_BestLooksOpenedFixedCut16)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_BestLooksOpenedRandomCut)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace tabrill::strategy

BENCHMARK_MAIN();
