// SPDX-License-Identifier: GPL-3.0-or-later
#include "strategy_chart.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <numeric>
#include <unordered_map>

#include "card_sets.h"
#include "count_tables.h"
#include "deal_list.h"
#include "freed_memory.h"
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
  const auto found =
      std::lower_bound(line_of_.begin(), line_of_.end(), std::make_pair(key, INT_MIN));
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
// How many deals ahead a loop over scattered deals fetches their entries, and a loop over
// their chosen entries, which does little with each, the entries' values.
constexpr std::size_t kAhead = 8;
constexpr std::size_t kValuesAhead = 32;
// The deals a line's move or a change's cost weighs together, in the order they come.
constexpr std::size_t kBlock = 512;
// Every deal of five cards, the weight of all suit classes together.
constexpr double kDeals = 2598960;

// Every deal's holds a chart can choose among, one per pattern (the one with the lower cards),
// in the order of their lower cards, with exact values. Held compactly, ten bytes an entry and
// about one a deal for each pattern's list of deals: some four million entries in all.
struct ChartData {
  std::vector<std::uint32_t> keys;   // by pattern number
  std::vector<std::uint32_t> begin;  // by deal, into the entries; one more than the deals
  std::vector<std::uint16_t> pattern;
  std::vector<std::int64_t> numerator;  // the expected net win x unit
  std::vector<std::uint8_t> weight;     // deals in the suit class
  std::vector<std::int64_t> best;       // by deal: best play's value x unit
  std::vector<DealList> deals_of;       // by pattern number: the deals that hold it
  std::int64_t unit = 1;
  int nothing = -1;  // the pattern of drawing five cards, which every deal has

  std::size_t Deals() const { return weight.size(); }
  // The expected net win of an entry in bets.
  double Bets(std::uint32_t entry) const {
    return static_cast<double>(numerator[entry]) / static_cast<double>(unit);
  }
};

ChartData GatherDeals(const PayTable& pay, const Situation& situation, int threads,
                      const std::function<void(double)>& tick) {
  const int bonus_draws = situation.DrawsThatMayBringBonus();
  const CountTables& five = FiveCardTables(pay, threads);
  const CountTables* six = bonus_draws ? &SixCardTables(pay, threads) : nullptr;
  const std::vector<SuitClass> deals = SuitClassesOfSize(kHandSize);
  const auto dealt_of = [&](std::size_t i) {
    std::array<CardCode, kHandSize> dealt{};
    std::copy_n(deals[i].cards.begin(), kHandSize, dealt.begin());
    return dealt;
  };

  // First the patterns of every deal's holds, in the order of their lower cards, each once.
  std::vector<std::uint32_t> slot_key(deals.size() * kHoldCount);
  std::vector<std::uint8_t> slot_held(deals.size() * kHoldCount);
  std::vector<std::uint8_t> slots(deals.size());
  ParallelFor(deals.size(), threads, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      const std::array<CardCode, kHandSize> dealt = dealt_of(i);
      std::array<std::pair<std::uint64_t, std::uint8_t>, kHoldCount> by_order{};
      for (int held = 0; held < kHoldCount; ++held) {
        const auto mask = static_cast<std::uint8_t>(held);
        by_order[static_cast<std::size_t>(held)] = {LowerCardsOrder(dealt, mask), mask};
      }
      std::sort(by_order.begin(), by_order.end());
      std::uint32_t* const key = &slot_key[i * kHoldCount];
      std::uint8_t count = 0;
      for (const auto& [order, held] : by_order) {
        const std::uint32_t k = PatternOf(dealt, held).Key();
        if (std::find(key, key + count, k) != key + count) continue;
        key[count] = k;
        slot_held[i * kHoldCount + count] = held;
        ++count;
      }
      slots[i] = count;
    }
  });

  // The patterns numbered as the deals first hold them.
  ChartData data;
  std::size_t entries = 0;
  for (const std::uint8_t count : slots) entries += count;
  data.begin.reserve(deals.size() + 1);
  data.pattern.reserve(entries);
  std::vector<std::uint8_t> held_of(entries);
  std::unordered_map<std::uint32_t, std::uint16_t> number;
  data.begin.push_back(0);
  for (std::size_t i = 0; i < deals.size(); ++i) {
    for (std::size_t j = 0; j < slots[i]; ++j) {
      const std::uint32_t key = slot_key[i * kHoldCount + j];
      const auto [found, added] =
          number.try_emplace(key, static_cast<std::uint16_t>(data.keys.size()));
      if (added) {
        data.keys.push_back(key);
        data.deals_of.emplace_back();
      }
      data.deals_of[found->second].Add(static_cast<std::uint32_t>(i));
      held_of[data.pattern.size()] = slot_held[i * kHoldCount + j];
      data.pattern.push_back(found->second);
    }
    data.begin.push_back(static_cast<std::uint32_t>(data.pattern.size()));
    data.weight.push_back(deals[i].weight);
  }
  for (DealList& list : data.deals_of) list.Shrink();
  data.nothing = number.at(PatternOf({}, 0).Key());
  std::vector<std::uint32_t>().swap(slot_key);
  std::vector<std::uint8_t>().swap(slot_held);

  // Then the exact value of each entry, and of best play over every hold.
  data.numerator.resize(entries);
  data.best.resize(deals.size());
  std::int64_t unit = 1;
  std::mutex unit_lock;
  ParallelFor(
      deals.size(), threads,
      [&](std::size_t begin, std::size_t end) {
        HoldCounts counts;
        for (std::size_t i = begin; i < end; ++i) {
          CountHolds(dealt_of(i), {}, five, six, bonus_draws, counts);
          const auto value = [&](std::uint8_t held) {
            const std::int64_t chance = situation.BonusChanceIn52(kHandSize - CardsKept(held));
            return (52 - chance) * counts.plain[held] + chance * counts.bonus[held];
          };
          std::int64_t best = INT64_MIN;
          for (int held = 0; held < kHoldCount; ++held) {
            best = std::max(best, value(static_cast<std::uint8_t>(held)));
          }
          data.best[i] = best;
          for (std::uint32_t e = data.begin[i]; e < data.begin[i + 1]; ++e) {
            data.numerator[e] = value(held_of[e]);
          }
        }
        std::lock_guard lock(unit_lock);
        unit = counts.unit;
      },
      tick);
  data.unit = 52 * unit;
  return data;
}

// Per line of a chart, the deals where one of its patterns is held.
std::vector<DealList> DealsOfLines(const ChartData& data, const std::vector<int>& line_of_key,
                                   std::size_t lines) {
  std::vector<std::vector<std::size_t>> ids_of(lines);
  for (std::size_t id = 0; id < line_of_key.size(); ++id) {
    if (line_of_key[id] >= 0) ids_of[static_cast<std::size_t>(line_of_key[id])].push_back(id);
  }
  std::vector<DealList> deals_of(lines);
  std::vector<std::uint64_t> marked((data.Deals() + 63) / 64, 0);
  for (std::size_t line = 0; line < lines; ++line) {
    if (ids_of[line].size() == 1) {
      deals_of[line] = data.deals_of[ids_of[line][0]];
      continue;
    }
    for (const std::size_t id : ids_of[line]) {
      data.deals_of[id].ForEach(
          [&](std::uint32_t deal) { marked[deal / 64] |= 1ULL << (deal % 64); });
    }
    for (std::size_t word = 0; word < marked.size(); ++word) {
      for (std::uint64_t bits = marked[word]; bits != 0; bits &= bits - 1) {
        deals_of[line].Add(static_cast<std::uint32_t>(word * 64 + std::countr_zero(bits)));
      }
      marked[word] = 0;
    }
    deals_of[line].Shrink();
  }
  return deals_of;
}

// The order of the lines, best first, improved one line at a time: each is put where it wins
// the most over the deals where it competes with the first of the others. A deal's line is
// the one of its first entry that fits it (the hold with the lower cards).
class Ordering {
 public:
  Ordering(const ChartData& data, const std::vector<int>& line_of_key, std::size_t lines)
      : data_(data),
        line_of_key_(line_of_key),
        deals_of_(DealsOfLines(data, line_of_key, lines)),
        place_(lines, kNoPlace) {
    for (std::size_t line = 0; line < lines; ++line) order_.push_back(static_cast<int>(line));
    Renumber();
  }

  const std::vector<int>& Order() const { return order_; }

  // Moves each line to its best place in turn, until a pass gains (almost) nothing.
  void Improve(int most_passes) {
    for (int pass = 0; pass < most_passes; ++pass) {
      double gained = 0;
      const std::vector<int> snapshot = order_;
      for (const int line : snapshot) gained += MoveToBestPlace(line);
      // A pass that gains less than a ten-millionth of a bet a hand ends the search.
      if (gained < 1e-7 * kDeals) return;
    }
  }

 private:
  void Renumber() {
    for (std::size_t i = 0; i < order_.size(); ++i) {
      place_[static_cast<std::size_t>(order_[i])] = static_cast<int>(i);
    }
  }

  double MoveToBestPlace(int line) {
    const int at = place_[static_cast<std::size_t>(line)];
    const std::size_t others = order_.size() - 1;
    // gain_[r]: what the line wins, over its deals whose first other line is at place r (among
    // the others), by being chosen instead of it.
    gain_.assign(others + 1, 0.0);
    // A block of deals at a time. The deals lie far apart in the entries: each one's entries,
    // then the values of the two it weighs, are fetched some deals ahead.
    std::size_t count_deals = 0;
    const auto weigh_deals = [&] {
      std::size_t count_picks = 0;
      for (std::size_t i = 0; i < count_deals; ++i) {
        if (i + kAhead < count_deals) {
          __builtin_prefetch(&data_.pattern[data_.begin[deals_[i + kAhead]]]);
        }
        const std::uint32_t deal = deals_[i];
        int best = kNoPlace;
        std::uint32_t best_entry = 0, own = UINT32_MAX;
        for (std::uint32_t e = data_.begin[deal]; e < data_.begin[deal + 1]; ++e) {
          const int fits = line_of_key_[data_.pattern[e]];
          if (fits < 0) continue;
          if (fits == line) {
            if (own == UINT32_MAX) own = e;
            continue;
          }
          const int place = place_[static_cast<std::size_t>(fits)];
          if (place < best) {
            best = place;
            best_entry = e;
          }
        }
        if (best == kNoPlace) continue;
        picks_[count_picks++] = {deal, own, best_entry, best - (best > at ? 1 : 0)};
      }
      for (std::size_t i = 0; i < count_picks; ++i) {
        if (i + kValuesAhead < count_picks) {
          __builtin_prefetch(&data_.numerator[picks_[i + kValuesAhead].own]);
          __builtin_prefetch(&data_.numerator[picks_[i + kValuesAhead].other]);
        }
        const Pick& pick = picks_[i];
        gain_[static_cast<std::size_t>(pick.among_others)] +=
            data_.weight[pick.deal] * (data_.Bets(pick.own) - data_.Bets(pick.other));
      }
      count_deals = 0;
    };
    deals_of_[static_cast<std::size_t>(line)].ForEach([&](std::uint32_t deal) {
      deals_[count_deals++] = deal;
      if (count_deals == kBlock) weigh_deals();
    });
    weigh_deals();
    // Put at place p among the others, the line is chosen where the first other is at p or
    // below.
    totals_.assign(others + 1, 0.0);
    double suffix = 0;
    for (std::size_t p = others + 1; p-- > 0;) {
      suffix += gain_[p];
      totals_[p] = suffix;
    }
    const double gain_at = totals_[static_cast<std::size_t>(at)];
    std::size_t best_place = static_cast<std::size_t>(at);
    for (std::size_t p = 0; p <= others; ++p) {
      if (totals_[p] > totals_[best_place]) best_place = p;
    }
    if (totals_[best_place] <= gain_at + 1e-9) return 0;
    order_.erase(order_.begin() + at);
    order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(best_place), line);
    Renumber();
    return totals_[best_place] - gain_at;
  }

  // A deal where the line competes: the entry of its own line, and of the first other line,
  // at place among_others among the others.
  struct Pick {
    std::uint32_t deal, own, other;
    int among_others;
  };

  const ChartData& data_;
  const std::vector<int>& line_of_key_;
  std::vector<DealList> deals_of_;
  std::array<std::uint32_t, kBlock> deals_{};
  std::array<Pick, kBlock> picks_{};
  std::vector<int> order_;
  std::vector<int> place_;
  std::vector<double> gain_, totals_;
};

// The lines of a chart in order and what they decide.
class Chart {
 public:
  Chart(const ChartData& data, int threads) : data_(data), threads_(threads) {
    for (const std::uint32_t key : data.keys) patterns_.push_back(HoldPattern::FromKey(key));
    // Start with a line for each pattern, in the order of their average values.
    std::vector<double> mean(data.keys.size(), 0), weight(data.keys.size(), 0);
    for (std::size_t d = 0; d < data.Deals(); ++d) {
      const double w = data.weight[d];
      for (std::uint32_t e = data.begin[d]; e < data.begin[d + 1]; ++e) {
        mean[data.pattern[e]] += w * data.Bets(e);
        weight[data.pattern[e]] += w;
      }
    }
    for (std::size_t id = 0; id < data.keys.size(); ++id) mean[id] /= weight[id];
    std::vector<std::size_t> ids(data.keys.size());
    std::iota(ids.begin(), ids.end(), 0);
    std::stable_sort(ids.begin(), ids.end(),
                     [&](std::size_t a, std::size_t b) { return mean[a] > mean[b]; });
    for (const std::size_t id : ids) {
      lines_.push_back({HoldPattern::FromKey(data.keys[id]), 0});
    }
    Assign();
  }

  const std::vector<LinePattern>& Lines() const { return lines_; }
  const std::vector<int>& LineOfKey() const { return line_of_key_; }
  // Per deal, the entry of ChartData the chart chooses.
  const std::vector<std::uint32_t>& Chosen() const { return chosen_; }

  void Improve(int passes) {
    Ordering ordering(data_, line_of_key_, lines_.size());
    ordering.Improve(passes);
    std::vector<LinePattern> ordered;
    for (const int line : ordering.Order())
      ordered.push_back(lines_[static_cast<std::size_t>(line)]);
    lines_ = std::move(ordered);
    Assign();
  }

  // The lines that decide some deal, drawing five cards among them.
  std::vector<bool> Deciding() const {
    std::vector<bool> deciding(lines_.size(), false);
    for (const std::uint32_t entry : chosen_) {
      deciding[static_cast<std::size_t>(line_of_key_[data_.pattern[entry]])] = true;
    }
    return deciding;
  }

  // Joins pairs of lines into one (at the place of either) or drops lines, whichever costs
  // least, up to `most` changes that touch different lines; says whether there was anything to
  // do.
  bool Shorten(int most, double most_cost = 1e300) {
    const std::vector<bool> deciding = Deciding();
    struct Change {
      std::size_t first = 0, second = 0;  // the lines changed: both joined, or one dropped
      std::optional<LinePattern> joined;
      std::size_t place = 0;
      double cost = 0;
    };
    std::vector<Change> changes;
    const int nothing_line = line_of_key_[static_cast<std::size_t>(data_.nothing)];
    for (std::size_t a = 0; a < lines_.size(); ++a) {
      if (!deciding[a]) continue;
      if (static_cast<int>(a) != nothing_line) changes.push_back({a, a, std::nullopt, a, 0});
      for (std::size_t b = a + 1; b < lines_.size(); ++b) {
        if (!deciding[b]) continue;
        const std::optional<LinePattern> joined = LinePattern::Joined(lines_[a], lines_[b]);
        // Lines are joined one feature at a time, from the cheapest.
        if (!joined || std::popcount(static_cast<unsigned>(joined->open & ~lines_[a].open &
                                                           ~lines_[b].open)) > 1) {
          continue;
        }
        changes.push_back({a, b, joined, a, 0});
        changes.push_back({a, b, joined, b, 0});
      }
    }
    if (changes.empty()) return false;
    int made = 0;
    ParallelFor(changes.size(), threads_, [&](std::size_t begin, std::size_t end) {
      for (std::size_t i = begin; i < end; ++i) changes[i].cost = CostOf(changes[i]);
    });
    std::sort(changes.begin(), changes.end(),
              [](const Change& x, const Change& y) { return x.cost < y.cost; });
    // The cheapest changes of lines not yet touched, applied together.
    std::vector<bool> touched(lines_.size(), false);
    std::vector<std::optional<LinePattern>> now(lines_.begin(), lines_.end());
    for (const Change& change : changes) {
      if (made == most || change.cost > most_cost) break;
      if (touched[change.first] || touched[change.second]) continue;
      touched[change.first] = touched[change.second] = true;
      now[change.first].reset();
      now[change.second].reset();
      if (change.joined) now[change.place] = change.joined;
      ++made;
    }
    if (made == 0) return false;
    lines_.clear();
    for (const auto& line : now) {
      if (line) lines_.push_back(*line);
    }
    Assign();
    return true;
  }

  // Drops the lines that decide nothing: no deal's choice changes. Drawing five cards stays, the
  // line that fits every hand.
  void DropIdle() {
    const std::vector<bool> deciding = Deciding();
    const int nothing_line = line_of_key_[static_cast<std::size_t>(data_.nothing)];
    std::vector<LinePattern> kept;
    for (std::size_t line = 0; line < lines_.size(); ++line) {
      if (deciding[line] || static_cast<int>(line) == nothing_line) kept.push_back(lines_[line]);
    }
    lines_ = std::move(kept);
    Assign();
  }

 private:
  std::vector<int> LinesOfKeys(const std::vector<LinePattern>& lines) const {
    std::vector<int> line_of_key(data_.keys.size(), -1);
    for (std::size_t id = 0; id < data_.keys.size(); ++id) {
      for (std::size_t line = 0; line < lines.size(); ++line) {
        if (lines[line].Fits(patterns_[id])) {
          line_of_key[id] = static_cast<int>(line);
          break;
        }
      }
    }
    return line_of_key;
  }

  // The entry a deal chooses: the first line, and of its holds the one with the lower cards.
  std::uint32_t ChoiceOf(std::size_t deal, const std::vector<int>& line_of_key) const {
    // The least of line and entry taken together, without a branch: no line (-1) comes last,
    // and of equal lines the first entry; a deal where no entry has a line keeps its first.
    std::uint64_t least = (std::uint64_t{UINT32_MAX} << 32) | data_.begin[deal];
    for (std::uint32_t e = data_.begin[deal]; e < data_.begin[deal + 1]; ++e) {
      const auto line = static_cast<std::uint32_t>(line_of_key[data_.pattern[e]]);
      least = std::min(least, (std::uint64_t{line} << 32) | e);
    }
    return static_cast<std::uint32_t>(least);
  }

  void Assign() {
    line_of_key_ = LinesOfKeys(lines_);
    chosen_.resize(data_.Deals());
    chosen_pattern_.resize(data_.Deals());
    chosen_bets_.resize(data_.Deals());
    for (std::size_t d = 0; d < chosen_.size(); ++d) {
      chosen_[d] = ChoiceOf(d, line_of_key_);
      chosen_pattern_[d] = data_.pattern[chosen_[d]];
      chosen_bets_[d] = data_.Bets(chosen_[d]);
    }
  }

  // What a change to the lines loses against the chart as it is, in bets over every deal. The
  // changed lines' patterns are found again; only deals with one of them can choose otherwise.
  template <typename Change>
  double CostOf(const Change& change) const {
    const std::size_t count = lines_.size();
    const auto removed = [&](std::size_t line) {
      return (line == change.first || line == change.second) &&
             !(change.joined && line == change.place);
    };
    std::vector<int> new_index(count, -1);
    int next = 0;
    for (std::size_t line = 0; line < count; ++line) {
      if (!removed(line)) new_index[line] = next++;
    }
    std::vector<int> line_of_key(data_.keys.size(), -1);
    std::vector<std::size_t> changed;
    std::vector<bool> is_changed(data_.keys.size(), false);
    for (std::size_t id = 0; id < data_.keys.size(); ++id) {
      const int old_line = line_of_key_[id];
      const auto old_at = static_cast<std::size_t>(old_line);
      const bool was_changed = old_line >= 0 && (old_at == change.first || old_at == change.second);
      const HoldPattern& pattern = patterns_[id];
      if (change.joined && (was_changed || old_line < 0 || old_at > change.place) &&
          change.joined->Fits(pattern)) {
        line_of_key[id] = new_index[change.place];
        changed.push_back(id);
        is_changed[id] = true;
      } else if (was_changed) {
        // A dropped line's patterns go to the next line they fit, if any.
        for (std::size_t line = old_at + 1; line < count; ++line) {
          if (!removed(line) && lines_[line].Fits(pattern)) {
            line_of_key[id] = new_index[line];
            break;
          }
        }
        changed.push_back(id);
        is_changed[id] = true;
      } else if (old_line >= 0) {
        line_of_key[id] = new_index[old_at];
      }
    }
    // A deal keeps its choice where the entry it chose kept its line and no changed pattern can
    // come before it: the changed patterns only move down (to a later line, or to none), but
    // for those the joined line takes up at its place. Such a deal adds nothing to the cost.
    std::vector<bool> seen(data_.Deals(), false);
    // Every other deal adds in the same order as before, a block of them at a time. The deals
    // lie far apart in the entries: each one's entries, then the value it comes to, are fetched
    // some deals ahead.
    double cost = 0;
    std::array<std::uint32_t, kBlock> open{}, after{};
    std::size_t count_open = 0;
    const auto add_open = [&] {
      for (std::size_t i = 0; i < count_open; ++i) {
        if (i + kAhead < count_open) {
          __builtin_prefetch(&data_.pattern[data_.begin[open[i + kAhead]]]);
        }
        after[i] = ChoiceOf(open[i], line_of_key);
      }
      for (std::size_t i = 0; i < count_open; ++i) {
        if (i + kValuesAhead < count_open) {
          __builtin_prefetch(&data_.numerator[after[i + kValuesAhead]]);
        }
        const std::uint32_t deal = open[i];
        if (after[i] == chosen_[deal]) continue;
        cost += data_.weight[deal] * (chosen_bets_[deal] - data_.Bets(after[i]));
      }
      count_open = 0;
    };
    for (const std::size_t id : changed) {
      data_.deals_of[id].ForEach([&](std::uint32_t deal) {
        if (seen[deal]) return;
        seen[deal] = true;
        const std::size_t chosen_key = chosen_pattern_[deal];
        if (!is_changed[chosen_key] &&
            (!change.joined || static_cast<std::size_t>(line_of_key_[chosen_key]) < change.place)) {
          return;
        }
        open[count_open++] = deal;
        if (count_open == kBlock) add_open();
      });
    }
    add_open();
    return cost;
  }

  const ChartData& data_;
  int threads_;
  std::vector<LinePattern> lines_;
  std::vector<int> line_of_key_;
  std::vector<HoldPattern> patterns_;  // by pattern number
  std::vector<std::uint32_t> chosen_;
  std::vector<std::uint16_t> chosen_pattern_;  // by deal: the chosen entry's pattern
  std::vector<double> chosen_bets_;            // by deal: what the chosen entry wins, in bets
};

}  // namespace

std::string BonusDrawsInWords(const Situation& situation) {
  std::vector<int> draws;
  for (int k = 0; k <= kHandSize; ++k) {
    if (situation.BringsBonus(k)) draws.push_back(k);
  }
  if (draws.empty()) return "no draw brings a bonus card";
  std::string text = "a bonus card after drawing ";
  for (std::size_t i = 0; i < draws.size(); ++i) {
    if (i > 0) text += i + 1 == draws.size() ? " or " : ", ";
    text += std::to_string(draws[i]);
  }
  return text + (draws.size() == 1 && draws[0] == 1 ? " card" : " cards");
}

namespace {

StrategyChart WorkOutChart(const PayTable& pay, const Situation& situation,
                           const ChartOptions& options) {
  const auto report = [&](double done) {
    if (options.progress) options.progress(done);
  };
  report(0);
  const ChartData data =
      GatherDeals(pay, situation, options.threads, [&](double done) { report(0.3 * done); });
  report(0.3);
  Chart chart(data, options.threads);
  chart.Improve(40);
  chart.DropIdle();
  report(0.5);

  // Join or drop the lines that cost least until the chart fits its page.
  const auto lines = [&] { return static_cast<int>(chart.Lines().size()); };
  const int start = lines();
  while (lines() > options.most_lines &&
         chart.Shorten(std::max(1, (lines() - options.most_lines) / 2))) {
    chart.Improve(1);
    chart.DropIdle();
    if (start > options.most_lines) {
      report(0.5 + 0.45 * std::min(1.0, static_cast<double>(start - lines()) /
                                            (start - options.most_lines)));
    }
  }
  // Then join the lines that never compete, or only where it costs next to nothing.
  while (chart.Shorten(lines(), 1e-8 * kDeals)) {
    chart.Improve(1);
    chart.DropIdle();
  }
  chart.Improve(3);
  chart.DropIdle();

  // The lines in order, each with the exact value of what it decides.
  const std::size_t count = chart.Lines().size();
  std::vector<Int128> won(count, 0);
  std::vector<std::int64_t> decided(count, 0);
  Int128 chart_total = 0, best_total = 0, deals = 0;
  for (std::size_t d = 0; d < data.weight.size(); ++d) {
    const std::uint32_t chosen = chart.Chosen()[d];
    const auto line = static_cast<std::size_t>(chart.LineOfKey()[data.pattern[chosen]]);
    const Int128 w = data.weight[d];
    won[line] += w * data.numerator[chosen];
    decided[line] += data.weight[d];
    chart_total += w * data.numerator[chosen];
    best_total += w * data.best[d];
    deals += w;
  }
  // Each line in words of its own: lines that would read alike say every feature.
  std::vector<std::string> words;
  for (const LinePattern& line : chart.Lines())
    words.push_back(PatternWords(line.pattern, line.open));
  std::vector<ChartLine> out;
  for (std::size_t line = 0; line < count; ++line) {
    ChartLine text;
    const LinePattern& pattern = chart.Lines()[line];
    text.hold = std::count(words.begin(), words.end(), words[line]) > 1
                    ? PatternWords(pattern.pattern, pattern.open, true)
                    : words[line];
    for (std::size_t id = 0; id < data.keys.size(); ++id) {
      if (chart.LineOfKey()[id] == static_cast<int>(line)) text.patterns.push_back(data.keys[id]);
    }
    text.value = decided[line] == 0 ? 0
                                    : static_cast<double>(ToLongDouble(won[line]) /
                                                          (static_cast<long double>(decided[line]) *
                                                           static_cast<long double>(data.unit)));
    text.share = static_cast<double>(decided[line]) / static_cast<double>(ToLongDouble(deals));
    out.push_back(std::move(text));
  }
  StrategyChart result(std::move(out));
  const long double per_deal = ToLongDouble(deals) * static_cast<long double>(data.unit);
  result.chart_return = static_cast<double>(1 + ToLongDouble(chart_total) / per_deal);
  result.best_return = static_cast<double>(1 + ToLongDouble(best_total) / per_deal);
  report(1);
  return result;
}

}  // namespace

StrategyChart BuildStrategyChart(const PayTable& pay, const Situation& situation,
                                 const ChartOptions& options) {
  // The deals' values, some fifty megabytes, are freed as the build ends or stops, and their
  // pages go back to the system rather than stay with the allocator.
  const FreedMemoryGivenBack give_back;
  return WorkOutChart(pay, situation, options);
}

}  // namespace tabrill::strategy
