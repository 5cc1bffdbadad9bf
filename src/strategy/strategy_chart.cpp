// SPDX-License-Identifier: GPL-3.0-or-later
#include "strategy_chart.h"

#include <algorithm>
#include <climits>
#include <mutex>
#include <numeric>

#include "card_sets.h"
#include "count_tables.h"
#include "hold_counts.h"
#include "hold_mask.h"
#include "hold_pattern.h"
#include "parallel.h"
#include "wide_int.h"

namespace tabrill::strategy {

StrategyChart::StrategyChart(std::vector<ChartLine> lines) : lines_(std::move(lines)) {
  for (std::size_t line = 0; line < lines_.size(); ++line) {
    for (const std::uint32_t key : lines_[line].patterns) {
      line_of_.emplace_back(key, static_cast<int>(line));
    }
  }
  std::sort(line_of_.begin(), line_of_.end());
}

int StrategyChart::LineOfPattern(std::uint32_t key) const {
  const auto found = std::lower_bound(line_of_.begin(), line_of_.end(), std::make_pair(key, INT_MIN));
  return found != line_of_.end() && found->first == key ? found->second : -1;
}

ChartChoice StrategyChart::Choose(const std::array<CardCode, kHandSize>& dealt) const {
  ChartChoice choice{INT_MAX, 0};
  std::uint64_t lowest = 0;
  for (int held = 0; held < kHoldCount; ++held) {
    const auto mask = static_cast<std::uint8_t>(held);
    const int line = LineOfPattern(PatternOf(dealt, mask).Key());
    if (line < 0 || line > choice.line) continue;
    const std::uint64_t order = LowerCardsOrder(dealt, mask);
    if (line < choice.line || order < lowest) {
      choice = {line, mask};
      lowest = order;
    }
  }
  return choice;
}

namespace {

constexpr int kNoPlace = INT_MAX;

// Every deal's holds a chart can choose among, one per pattern (the one with the lower cards),
// in the order of their lower cards, with exact values.
struct ChartData {
  std::vector<std::uint32_t> keys;   // by pattern number
  std::vector<std::uint32_t> begin;  // by deal, into the entries; one more than the deals
  std::vector<std::uint16_t> pattern;
  std::vector<std::int64_t> numerator;  // the expected net win x unit
  std::vector<double> bets;             // the same in bets
  std::vector<std::uint32_t> deal_of;
  std::vector<std::uint8_t> weight;  // deals in the suit class
  std::vector<std::int64_t> best;    // by deal: best play's value x unit
  std::vector<std::vector<std::uint32_t>> entries_of;  // by pattern number
  std::int64_t unit = 1;
  int nothing = -1;  // the pattern of drawing five cards, which every deal has
};

ChartData GatherDeals(const PayTable& pay, const Situation& situation, int threads,
                      const std::function<void(double)>& tick) {
  const int bonus_draws = situation.DrawsThatMayBringBonus();
  const CountTables& five = FiveCardTables(pay, threads);
  const CountTables* six = bonus_draws ? &SixCardTables(pay, threads) : nullptr;
  const std::vector<SuitClass> deals = SuitClassesOfSize(kHandSize);

  struct Holds {
    std::array<std::uint32_t, kHoldCount> key{};
    std::array<std::int64_t, kHoldCount> numerator{};
    int count = 0;
    std::int64_t best = INT64_MIN;  // over every hold, whatever its pattern
  };
  std::vector<Holds> holds(deals.size());
  std::int64_t unit = 1;
  std::mutex unit_lock;
  ParallelFor(
      deals.size(), threads,
      [&](std::size_t begin, std::size_t end) {
        HoldCounts counts;
        for (std::size_t i = begin; i < end; ++i) {
          std::array<CardCode, kHandSize> dealt{};
          std::copy_n(deals[i].cards.begin(), kHandSize, dealt.begin());
          CountHolds(dealt, {}, five, six, bonus_draws, counts);
          std::array<std::pair<std::uint64_t, std::uint8_t>, kHoldCount> by_order{};
          for (int held = 0; held < kHoldCount; ++held) {
            const auto mask = static_cast<std::uint8_t>(held);
            by_order[static_cast<std::size_t>(held)] = {LowerCardsOrder(dealt, mask), mask};
          }
          std::sort(by_order.begin(), by_order.end());
          Holds& out = holds[i];
          for (const auto& [order, held] : by_order) {
            const std::uint32_t key = PatternOf(dealt, held).Key();
            const std::int64_t chance = situation.BonusChanceIn52(kHandSize - CardsKept(held));
            const std::int64_t numerator =
                (52 - chance) * counts.plain[held] + chance * counts.bonus[held];
            out.best = std::max(out.best, numerator);
            if (std::find(out.key.begin(), out.key.begin() + out.count, key) !=
                out.key.begin() + out.count) {
              continue;
            }
            out.key[static_cast<std::size_t>(out.count)] = key;
            out.numerator[static_cast<std::size_t>(out.count)] = numerator;
            ++out.count;
          }
        }
        std::lock_guard lock(unit_lock);
        unit = counts.unit;
      },
      tick);

  ChartData data;
  data.unit = 52 * unit;
  std::vector<std::int32_t> number(kPatternKeys, -1);
  data.begin.reserve(deals.size() + 1);
  data.begin.push_back(0);
  for (std::size_t i = 0; i < deals.size(); ++i) {
    for (int j = 0; j < holds[i].count; ++j) {
      const std::uint32_t key = holds[i].key[static_cast<std::size_t>(j)];
      std::int32_t& id = number[key];
      if (id < 0) {
        id = static_cast<std::int32_t>(data.keys.size());
        data.keys.push_back(key);
        data.entries_of.emplace_back();
      }
      data.entries_of[static_cast<std::size_t>(id)].push_back(
          static_cast<std::uint32_t>(data.pattern.size()));
      data.pattern.push_back(static_cast<std::uint16_t>(id));
      const std::int64_t numerator = holds[i].numerator[static_cast<std::size_t>(j)];
      data.numerator.push_back(numerator);
      data.bets.push_back(static_cast<double>(numerator) / static_cast<double>(data.unit));
      data.deal_of.push_back(static_cast<std::uint32_t>(i));
    }
    data.begin.push_back(static_cast<std::uint32_t>(data.pattern.size()));
    data.weight.push_back(deals[i].weight);
    data.best.push_back(holds[i].best);
  }
  data.nothing = number[PatternOf({}, 0).Key()];
  return data;
}

// The order of the patterns, best first, improved one pattern at a time: each is put where it
// wins the most over the deals where it competes with the first of the others.
class Ordering {
 public:
  explicit Ordering(const ChartData& data) : data_(data), place_(data.keys.size(), kNoPlace) {
    // Start from the patterns' average values.
    std::vector<double> mean(data.keys.size(), 0);
    for (std::size_t id = 0; id < data.keys.size(); ++id) {
      double total = 0;
      double weight = 0;
      for (const std::uint32_t entry : data.entries_of[id]) {
        const double w = data.weight[data.deal_of[entry]];
        total += w * data.bets[entry];
        weight += w;
      }
      mean[id] = total / weight;
      order_.push_back(static_cast<int>(id));
    }
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
      return mean[static_cast<std::size_t>(a)] > mean[static_cast<std::size_t>(b)];
    });
    Renumber();
  }

  const std::vector<int>& Order() const { return order_; }
  int PlaceOf(int id) const { return place_[static_cast<std::size_t>(id)]; }

  // Moves each pattern to its best place in turn, until a pass gains (almost) nothing.
  void Improve(int most_passes) {
    for (int pass = 0; pass < most_passes; ++pass) {
      double gained = 0;
      const std::vector<int> snapshot = order_;
      for (const int id : snapshot) gained += MoveToBestPlace(id);
      if (gained < 1e-9) return;
    }
  }

  void Drop(int id) {
    order_.erase(order_.begin() + place_[static_cast<std::size_t>(id)]);
    place_[static_cast<std::size_t>(id)] = kNoPlace;
    Renumber();
  }

  // Per deal, the entry the order chooses and the one it would choose without that.
  struct Choices {
    std::vector<std::uint32_t> first, second;
  };
  Choices Choose() const {
    Choices choices;
    const std::size_t deals = data_.weight.size();
    choices.first.resize(deals);
    choices.second.resize(deals);
    for (std::size_t d = 0; d < deals; ++d) {
      int first_place = kNoPlace, second_place = kNoPlace;
      std::uint32_t first = data_.begin[d], second = data_.begin[d];
      for (std::uint32_t e = data_.begin[d]; e < data_.begin[d + 1]; ++e) {
        const int place = place_[data_.pattern[e]];
        if (place < first_place) {
          second_place = first_place;
          second = first;
          first_place = place;
          first = e;
        } else if (place < second_place) {
          second_place = place;
          second = e;
        }
      }
      choices.first[d] = first;
      choices.second[d] = second_place == kNoPlace ? first : second;
    }
    return choices;
  }

 private:
  void Renumber() {
    for (std::size_t i = 0; i < order_.size(); ++i) {
      place_[static_cast<std::size_t>(order_[i])] = static_cast<int>(i);
    }
  }

  double MoveToBestPlace(int id) {
    const int at = place_[static_cast<std::size_t>(id)];
    const std::size_t others = order_.size() - 1;
    // gain_[r]: what the pattern wins, over its deals whose first other pattern is at place r
    // (among the others), by being chosen instead of it.
    gain_.assign(others + 1, 0.0);
    for (const std::uint32_t entry : data_.entries_of[static_cast<std::size_t>(id)]) {
      const std::uint32_t deal = data_.deal_of[entry];
      int best = kNoPlace;
      double best_bets = 0;
      for (std::uint32_t e = data_.begin[deal]; e < data_.begin[deal + 1]; ++e) {
        const int place = place_[data_.pattern[e]];
        if (place < best && e != entry) {
          best = place;
          best_bets = data_.bets[e];
        }
      }
      if (best == kNoPlace) continue;
      const int among_others = best - (best > at ? 1 : 0);
      gain_[static_cast<std::size_t>(among_others)] +=
          data_.weight[deal] * (data_.bets[entry] - best_bets);
    }
    // Put at place p among the others, the pattern is chosen where the first other is at p or
    // below.
    double suffix = 0;
    double best_gain = -1e300;
    std::size_t best_place = static_cast<std::size_t>(at);
    double gain_at = 0;
    std::vector<double> totals(others + 1);
    for (std::size_t p = others + 1; p-- > 0;) {
      suffix += gain_[p];
      totals[p] = suffix;
    }
    gain_at = totals[static_cast<std::size_t>(at)];
    for (std::size_t p = 0; p <= others; ++p) {
      if (totals[p] > best_gain) {
        best_gain = totals[p];
        best_place = p;
      }
    }
    if (best_gain <= gain_at + 1e-9) return 0;
    order_.erase(order_.begin() + at);
    order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(best_place), id);
    Renumber();
    return best_gain - gain_at;
  }

  const ChartData& data_;
  std::vector<int> order_;
  std::vector<int> place_;
  std::vector<double> gain_;
};

}  // namespace

StrategyChart BuildStrategyChart(const PayTable& pay, const Situation& situation,
                                 const ChartOptions& options) {
  const auto report = [&](double done) {
    if (options.progress) options.progress(done);
  };
  report(0);
  const ChartData data = GatherDeals(pay, situation, options.threads,
                                     [&](double done) { report(0.4 * done); });
  report(0.4);
  Ordering ordering(data);
  ordering.Improve(40);
  report(0.7);

  // Drop the lines that cost least until the chart fits its page.
  for (;;) {
    const Ordering::Choices choices = ordering.Choose();
    std::vector<double> cost(data.keys.size(), 0);
    std::vector<bool> decides(data.keys.size(), false);
    for (std::size_t d = 0; d < data.weight.size(); ++d) {
      const std::uint32_t first = choices.first[d];
      decides[data.pattern[first]] = true;
      cost[data.pattern[first]] +=
          data.weight[d] * (data.bets[first] - data.bets[choices.second[d]]);
    }
    std::vector<int> lines;
    for (const int id : ordering.Order()) {
      if (decides[static_cast<std::size_t>(id)] && id != data.nothing) lines.push_back(id);
    }
    const int excess = static_cast<int>(lines.size()) + 1 - options.most_lines;
    if (excess <= 0) break;
    std::sort(lines.begin(), lines.end(), [&](int a, int b) {
      return cost[static_cast<std::size_t>(a)] < cost[static_cast<std::size_t>(b)];
    });
    for (int i = 0; i < std::max(1, excess / 3); ++i) ordering.Drop(lines[static_cast<std::size_t>(i)]);
    ordering.Improve(3);
  }
  report(0.9);

  // The lines in order, each with the exact value of what it decides.
  const Ordering::Choices choices = ordering.Choose();
  std::vector<Int128> won(data.keys.size(), 0);
  std::vector<std::int64_t> decided(data.keys.size(), 0);
  Int128 chart_total = 0, best_total = 0, deals = 0;
  for (std::size_t d = 0; d < data.weight.size(); ++d) {
    const std::uint32_t first = choices.first[d];
    const Int128 w = data.weight[d];
    won[data.pattern[first]] += w * data.numerator[first];
    decided[data.pattern[first]] += data.weight[d];
    chart_total += w * data.numerator[first];
    best_total += w * data.best[d];
    deals += w;
  }
  std::vector<ChartLine> lines;
  for (const int id : ordering.Order()) {
    const auto i = static_cast<std::size_t>(id);
    if (decided[i] == 0) continue;
    ChartLine line;
    line.patterns = {data.keys[i]};
    line.hold = PatternWords(HoldPattern::FromKey(data.keys[i]));
    line.value = static_cast<double>(ToLongDouble(won[i]) /
                                     (static_cast<long double>(decided[i]) *
                                      static_cast<long double>(data.unit)));
    line.share = static_cast<double>(decided[i]) / static_cast<double>(ToLongDouble(deals));
    lines.push_back(std::move(line));
  }
  // Drawing five cards fits every hand: the chart always ends there.
  const std::uint32_t nothing = data.keys[static_cast<std::size_t>(data.nothing)];
  if (lines.empty() || lines.back().patterns.front() != nothing) {
    lines.push_back({PatternWords(HoldPattern::FromKey(nothing)), {nothing}, 0, 0});
  }
  StrategyChart chart(std::move(lines));
  const long double per_deal = ToLongDouble(deals) * static_cast<long double>(data.unit);
  chart.chart_return = static_cast<double>(1 + ToLongDouble(chart_total) / per_deal);
  chart.best_return = static_cast<double>(1 + ToLongDouble(best_total) / per_deal);
  report(1);
  return chart;
}

}  // namespace tabrill::strategy
