// SPDX-License-Identifier: GPL-3.0-or-later
// Plays complete hands through the rules, deal to settlement, and reports hands per second.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "deck.h"
#include "new_game.h"
#include "scoring.h"

namespace tabrill {
namespace {

// Answers every box at once: OK to the outcome, Yes to the replay, so the game never stops.
class AnsweringBoxes : public MessageBoxes {
 public:
  BoxAnswer Show(std::string_view, BoxStyle style, std::string_view) override {
    ++shown;
    return style == BoxStyle::YesNoExclamation ? BoxAnswer::Yes : BoxAnswer::Ok;
  }
  long shown = 0;
};

// SplitMix64: a small, fast generator, so the figure measures the rules rather than the numbers.
class FastRandom : public RandomSource {
 public:
  double Next() override {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1.0p-53;
  }

 private:
  std::uint64_t state_ = 2026;
};

class QuietTable : public TableControls {
 public:
  void SetMoneyCaption(std::string_view) override {}
  void SetBetCaption(std::string_view) override {}
  void SetDealEnabled(bool enabled) override { deal_ = enabled; }
  bool DealEnabled() const override { return deal_; }
  void SetWindowPointer(Pointer) override {}
  void SetCardPointer(int, Pointer) override {}
  void ShowCardPicture(int, int) override {}

 private:
  bool deal_ = true;
};

void CompleteHands(benchmark::State& run) {
  GameState state;
  AnsweringBoxes boxes;
  FastRandom random;
  QuietTable table;
  RunTimeServices services{boxes, random, table};
  NewGame(state, services);
  for (auto _ : run) {
    ClearTable(state);
    ShuffleDeck(state, random);
    DrawUnheld(state);
    ShowHand(state, table);
    // Keep the first and the third card, as a player keeping a pair might.
    state.Held[1] = 1;
    state.Held[3] = 1;
    DrawUnheld(state);
    ShowHand(state, table);
    ScoreHand(state, services);
    benchmark::DoNotOptimize(state.Money);
  }
  run.counters["hands_per_second"] =
      benchmark::Counter(static_cast<double>(run.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(CompleteHands);

}  // namespace
}  // namespace tabrill

BENCHMARK_MAIN();
