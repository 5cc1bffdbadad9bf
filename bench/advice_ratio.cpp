// SPDX-License-Identifier: GPL-3.0-or-later
// Advice for a dealt hand against the least the same answer can cost: an engine of raw integer
// sums, written here on its own, that looks up the same totals for the 32 holds, bonus card
// included, and adds them up, but neither checks the cards nor orders the holds. Both run in
// turn on the same core over the same hands, so that a change of the machine's clock falls on
// both alike; the figure is the median over many rounds of each one's time per hand, and their
// ratio. Every hand's values are checked to be the advice's, so that the two count the same.
//
//   tabrill_advice_ratio [ROUNDS]
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "advice.h"
#include "count_tables.h"
#include "deals.h"
#include "situation.h"

namespace tabrill::strategy {
namespace {

// C(n, k) for n 0..52, k 0..6, and the unit every hold is counted in.
struct Binomials {
  std::array<std::array<std::int64_t, 7>, kDeckSize + 1> c{};
  Binomials() {
    for (int n = 0; n <= kDeckSize; ++n) {
      c[static_cast<std::size_t>(n)][0] = 1;
      for (int k = 1; k <= 6; ++k) {
        c[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] =
            n == 0 ? 0
                   : c[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k - 1)] +
                         c[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k)];
      }
    }
  }
};
const Binomials kBinomials;

// The 32 holds of five dealt cards, nothing seen: for each subset of the hand the total of the
// finals that contain it, from the tables; the totals of the finals that keep exactly that
// subset by inclusion-exclusion; each hold's draws weighed by their number and by the chance of
// a bonus card. Out: the expected net win of each hold (bit i keeps dealt[i]) over `unit`.
struct RawSums {
  const CountTables& five;
  const CountTables* six;
  std::int64_t unit = 1;                    // a multiple of C(47, k) for every k
  std::array<std::int64_t, 7> per_final{};  // unit / C(47, draws)
  std::array<int, 6> chance{};              // in 52nds, by draws

  RawSums(const AdviceTables& tables, const Situation& situation)
      : five(*tables.five), six(tables.six) {
    for (int k = 0; k <= 6; ++k) {
      unit = std::lcm(unit, kBinomials.c[kDeckSize - kHandSize][static_cast<std::size_t>(k)]);
    }
    for (int k = 0; k <= 6; ++k) {
      per_final[static_cast<std::size_t>(k)] =
          unit / kBinomials.c[kDeckSize - kHandSize][static_cast<std::size_t>(k)];
    }
    for (int k = 0; k <= 5; ++k) chance[static_cast<std::size_t>(k)] = situation.BonusChanceIn52(k);
  }

  void Holds(const DealtHand& dealt, std::array<std::int64_t, 32>& out) const {
    // The dealt cards in ascending order, each with its slot.
    std::array<int, kHandSize> card{};
    std::array<int, kHandSize> slot{};
    for (int i = 0; i < kHandSize; ++i) {
      int at = i;
      for (; at > 0 && card[static_cast<std::size_t>(at - 1)] > dealt[static_cast<std::size_t>(i)];
           --at) {
        card[static_cast<std::size_t>(at)] = card[static_cast<std::size_t>(at - 1)];
        slot[static_cast<std::size_t>(at)] = slot[static_cast<std::size_t>(at - 1)];
      }
      card[static_cast<std::size_t>(at)] = dealt[static_cast<std::size_t>(i)];
      slot[static_cast<std::size_t>(at)] = i;
    }
    // Subsets as masks over the ascending cards: the number of each (C(a0, 1) + C(a1, 2) + ...),
    // its size and the hold it is, each subset with one more card made from one without it.
    std::array<std::uint32_t, 32> number{};
    std::array<int, 32> size{};
    std::array<int, 32> held{};
    for (int k = 0; k < kHandSize; ++k) {
      const auto& c = kBinomials.c[static_cast<std::size_t>(card[static_cast<std::size_t>(k)])];
      for (int mask = 0; mask < (1 << k); ++mask) {
        const auto from = static_cast<std::size_t>(mask);
        const auto to = static_cast<std::size_t>(mask | 1 << k);
        size[to] = size[from] + 1;
        number[to] =
            number[from] + static_cast<std::uint32_t>(c[static_cast<std::size_t>(size[to])]);
        held[to] = held[from] | 1 << slot[static_cast<std::size_t>(k)];
      }
    }
    std::array<std::int64_t, 32> plain{};
    std::array<std::int64_t, 32> bonus{};
    for (int mask = 0; mask < 31; ++mask) {
      const auto at = static_cast<std::size_t>(mask);
      plain[at] = five.Total(size[at], number[at]);
      if (six) bonus[at] = six->Total(size[at], number[at]);
    }
    const CardCode whole[] = {static_cast<CardCode>(card[0]), static_cast<CardCode>(card[1]),
                              static_cast<CardCode>(card[2]), static_cast<CardCode>(card[3]),
                              static_cast<CardCode>(card[4])};
    plain[31] = five.ValueOfFinal(whole);
    if (six) bonus[31] = six->Total(kHandSize, number[31]);
    for (int bit = 1; bit < 32; bit <<= 1) {
      for (int mask = 0; mask < 32; ++mask) {
        if (!(mask & bit)) {
          plain[static_cast<std::size_t>(mask)] -= plain[static_cast<std::size_t>(mask | bit)];
          bonus[static_cast<std::size_t>(mask)] -= bonus[static_cast<std::size_t>(mask | bit)];
        }
      }
    }
    for (int mask = 0; mask < 32; ++mask) {
      const auto at = static_cast<std::size_t>(mask);
      const int draws = kHandSize - size[at];
      const std::int64_t c = chance[static_cast<std::size_t>(draws)];
      out[static_cast<std::size_t>(held[at])] =
          (52 - c) * plain[at] * per_final[static_cast<std::size_t>(draws)] +
          c * bonus[at] * per_final[static_cast<std::size_t>(draws + 1)];
    }
  }
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Setting {
  const char* name;
  Situation situation;
};

}  // namespace
}  // namespace tabrill::strategy

int main(int argc, char** argv) {
  using namespace tabrill::strategy;
  using Clock = std::chrono::steady_clock;
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
  if (rounds < 1) {
    std::fprintf(stderr, "usage: %s [ROUNDS]\n", argv[0]);
    return 2;
  }
  const auto& deals = ShuffledDeals();
  std::vector<DealtHand> hands(deals.size());
  for (std::size_t i = 0; i < deals.size(); ++i) {
    std::copy_n(deals[i].begin(), kHandSize, hands[i].begin());
  }
  const Setting settings[] = {{"random cut", Situation::RandomCut()},
                              {"fixed cut 45", Situation::FixedCut(45)},
                              {"no bonus", Situation::NoBonus()}};
  std::printf("%-14s %12s %12s %7s\n", "ns per hand", "advice", "raw sums", "ratio");
  for (const Setting& setting : settings) {
    const AdviceTables tables = TablesFor(GamePayTable(), setting.situation);
    const RawSums raw(tables, setting.situation);
    // The same values, hold by hold, on every hand.
    for (const DealtHand& hand : hands) {
      const Advice advice = Advise(hand, {}, setting.situation, tables);
      std::array<std::int64_t, 32> sums{};
      raw.Holds(hand, sums);
      for (const HoldValue& hold : advice.holds) {
        if (advice.denominator != 52 * raw.unit || hold.numerator != sums[hold.held]) {
          std::fprintf(stderr, "%s: the raw sums and the advice differ\n", setting.name);
          return 1;
        }
      }
    }
    std::vector<double> advice_ns;
    std::vector<double> raw_ns;
    std::int64_t checksum = 0;
    for (int round = 0; round < rounds; ++round) {
      auto start = Clock::now();
      for (const DealtHand& hand : hands) {
        checksum += Advise(hand, {}, setting.situation, tables).holds[0].numerator;
      }
      auto end = Clock::now();
      advice_ns.push_back(std::chrono::duration<double, std::nano>(end - start).count() /
                          static_cast<double>(hands.size()));
      start = Clock::now();
      for (const DealtHand& hand : hands) {
        std::array<std::int64_t, 32> sums;
        raw.Holds(hand, sums);
        checksum += sums[0] + sums[31];
      }
      end = Clock::now();
      raw_ns.push_back(std::chrono::duration<double, std::nano>(end - start).count() /
                       static_cast<double>(hands.size()));
    }
    const double a = Median(advice_ns);
    const double r = Median(raw_ns);
    std::printf("%-14s %12.1f %12.1f %7.2f\n", setting.name, a, r, a / r);
    if (checksum == 42) std::printf(" \n");  // keeps every call
  }
  return 0;
}
