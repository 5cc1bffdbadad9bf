// SPDX-License-Identifier: GPL-3.0-or-later
// The Hand Analyzer's answer to one change once the counting tables are ready: the input read
// and checked, the 32 holds, the look's value and the chart's line; and the luck of a run of
// hands judged as they were played.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "best_play.h"
#include "card_text.h"
#include "deals.h"
#include "hand_query.h"
#include "hold_pattern.h"
#include "luck.h"

namespace tabrill::review {
namespace {

std::string Names(const strategy::CardCode* cards, int count) {
  return strategy::CardListName({cards, cards + count});
}

// One shuffled hand after another, typed as the player would, with `seen` cards seen from the
// next one on (and, with `gap`, the first place left unseen).
void Answer(benchmark::State& state, play::Cut cut, int seen, bool gap) {
  strategy::TablesFor(play::GamePay(), cut.Situation());
  const auto& deals = strategy::ShuffledDeals();
  std::size_t next = 0;
  for (auto _ : state) {
    const auto& deal = deals[next++ % deals.size()];
    HandInput input;
    input.hand = Names(deal.data(), 5);
    input.cut = cut;
    input.bet = 100;
    std::string places;
    for (int place = 0; place < seen; ++place) {
      if (place > 0) places += ' ';
      places +=
          gap && place == 0 ? "-" : strategy::CardName(deal[static_cast<std::size_t>(5 + place)]);
    }
    input.seen = places;
    const ReadHand read = Read(input);
    const auto tables = play::ReadyTables(read.setup->Situation());
    benchmark::DoNotOptimize(Analyze(*read.setup, *tables, nullptr).holds.size());
  }
}

void BM_AnswerRandomCut(benchmark::State& state) {
  Answer(state, play::Cut::Random(), 0, false);
}
void BM_AnswerCut19TwoSeen(benchmark::State& state) {
  Answer(state, play::Cut::AtCard(19), 2, false);
}
// The slowest: a card seen past a place not looked at, and the look at that place.
void BM_AnswerRandomCutSeenPastAGap(benchmark::State& state) {
  Answer(state, play::Cut::Random(), 2, true);
}

// The luck of 100 hands judged as they were played, summed exactly.
void BM_LuckOf100Hands(benchmark::State& state) {
  std::vector<PlayedHand> hands(100);
  for (std::size_t i = 0; i < hands.size(); ++i) {
    PlayedHand& hand = hands[i];
    hand.bet = hand.hold_bet = 100;
    hand.hold_value =
        strategy::Fraction{static_cast<std::int64_t>(i) * 7919 - 300000, 1533939 * 52};
    hand.best_value = strategy::Fraction{static_cast<std::int64_t>(i) * 7919, 1533939 * 52};
    hand.amount = i % 3 == 0 ? 100 : -100;
  }
  for (auto _ : state) benchmark::DoNotOptimize(LuckOf(hands, nullptr).expected_played_cents);
}

BENCHMARK(BM_AnswerRandomCut)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnswerCut19TwoSeen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnswerRandomCutSeenPastAGap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LuckOf100Hands)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tabrill::review

BENCHMARK_MAIN();
