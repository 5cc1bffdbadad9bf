// SPDX-License-Identifier: GPL-3.0-or-later
// What Warn on Mistakes works out once the counting tables are ready: the judgement of a hold at
// Go with the box's text, the judgement of a bonus choice, and the worth of a look.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "advice.h"
#include "count_tables.h"
#include "deals.h"
#include "look.h"
#include "play_judgement.h"
#include "judgement_text.h"

namespace tabrill::trainer {
namespace {

using strategy::CardCode;
using strategy::ComingCards;
using strategy::DealtHand;
using strategy::Situation;

// A hold at Go for one shuffled hand after another: its advice, the judgement and the words of
// the warning. `seen` gives the cards seen of a deal.
template <typename Seen>
void JudgementAtGo(benchmark::State& state, const Situation& situation, const Seen& seen) {
  const strategy::AdviceTables tables = strategy::TablesFor(strategy::GamePayTable(), situation);
  const auto& deals = strategy::ShuffledDeals();
  std::size_t next = 0;
  for (auto _ : state) {
    const auto& deal = deals[next % deals.size()];
    DealtHand dealt{};
    std::copy_n(deal.begin(), 5, dealt.begin());
    const strategy::Advice advice = strategy::AdviseAt(dealt, seen(deal), situation, tables);
    const HoldJudgement judgement = JudgeHold(advice, static_cast<std::uint8_t>(next++ % 32));
    benchmark::DoNotOptimize(HoldWarning(dealt, judgement, 100).size());
  }
}

ComingCards NoneSeen(const std::array<CardCode, 10>& /*deal*/) {
  return {};
}
ComingCards TwoSeen(const std::array<CardCode, 10>& deal) {
  return ComingCards::FromRun(std::span<const CardCode>(deal.data() + 5, 2));
}
// The slowest advice: a card seen past places not looked at, each hold counted on its own.
ComingCards SeenPastAGap(const std::array<CardCode, 10>& deal) {
  ComingCards coming;
  coming.at[0] = deal[5];
  coming.at[4] = deal[9];
  return coming;
}

void BM_JudgementAtGoNoBonus(benchmark::State& state) {
  JudgementAtGo(state, Situation::NoBonus(), NoneSeen);
}
void BM_JudgementAtGoFixedCut45TwoSeen(benchmark::State& state) {
  JudgementAtGo(state, Situation::FixedCut(45), TwoSeen);
}
void BM_JudgementAtGoRandomCut(benchmark::State& state) {
  JudgementAtGo(state, Situation::RandomCut(), NoneSeen);
}
void BM_JudgementAtGoRandomCutSeenPastAGap(benchmark::State& state) {
  JudgementAtGo(state, Situation::RandomCut(), SeenPastAGap);
}
BENCHMARK(BM_JudgementAtGoNoBonus)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JudgementAtGoFixedCut45TwoSeen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JudgementAtGoRandomCut)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JudgementAtGoRandomCutSeenPastAGap)->Unit(benchmark::kMicrosecond);

// A bonus card put in one slot after another of a drawn hand, with the warning's words.
void BM_BonusJudgement(benchmark::State& state) {
  const strategy::PayTable pay = strategy::GamePayTable();
  const auto& deals = strategy::ShuffledDeals();
  std::size_t next = 0;
  for (auto _ : state) {
    const auto& deal = deals[next % deals.size()];
    DealtHand drawn{};
    std::copy_n(deal.begin(), 5, drawn.begin());
    const BonusJudgement judgement =
        JudgeBonus(drawn, deal[5], pay, BonusMove::kPlace, static_cast<int>(next++ % 5) + 1);
    benchmark::DoNotOptimize(BonusWarning(drawn, deal[5], judgement, 100).size());
  }
}
BENCHMARK(BM_BonusJudgement)->Unit(benchmark::kMicrosecond);

// The worth of a charged look as the trainer judges it, the strategy library's value of a look:
// at the second coming card, with the first seen.
void BM_WorthOfALook(benchmark::State& state) {
  const Situation situation = Situation::RandomCut();
  const strategy::AdviceTables tables = strategy::TablesFor(strategy::GamePayTable(), situation);
  const auto& deals = strategy::ShuffledDeals();
  std::size_t next = 0;
  for (auto _ : state) {
    const auto& deal = deals[next++ % deals.size()];
    DealtHand dealt{};
    std::copy_n(deal.begin(), 5, dealt.begin());
    ComingCards coming;
    coming.at[0] = deal[5];
    benchmark::DoNotOptimize(strategy::ValueOfLookAt(dealt, coming, situation, tables));
  }
}
BENCHMARK(BM_WorthOfALook)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tabrill::trainer

BENCHMARK_MAIN();
