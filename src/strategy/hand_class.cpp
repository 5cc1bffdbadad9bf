// SPDX-License-Identifier: GPL-3.0-or-later
#include "hand_class.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace tabrill::strategy {

namespace {

constexpr std::uint32_t kWheel = 0x100F;     // A, 2, 3, 4, 5
constexpr std::uint32_t kBroadway = 0x1F00;  // T, J, Q, K, A
// One bit per rank in each four-bit counter: bit 0 of every counter, bit 1, bit 2.
constexpr std::uint64_t kCounterBit0 = 0x1111111111111ULL;
constexpr std::uint64_t kCounterBit1 = 0x2222222222222ULL;
constexpr std::uint64_t kCounterBit2 = 0x4444444444444ULL;
constexpr int kJackRank = 9;
constexpr int kLargestSix = 6;
constexpr int kLargestPay = 1 << 30;

// The number of ranks in a mask of the 13 ranks.
constexpr std::array<std::uint8_t, 1 << 13> kRankCount = [] {
  std::array<std::uint8_t, 1 << 13> count{};
  for (std::size_t mask = 1; mask < count.size(); ++mask) {
    count[mask] = static_cast<std::uint8_t>(count[mask >> 1] + (mask & 1));
  }
  return count;
}();

// The class of five cards from their mask of ranks, their four-bit count per rank and whether
// they share one suit.
HandClass Classify(std::uint32_t ranks, std::uint64_t counters, bool flush) {
  switch (kRankCount[ranks]) {
    case 5: {
      const bool straight = (ranks >> std::countr_zero(ranks)) == 0x1F || ranks == kWheel;
      if (straight && flush) {
        return ranks == kBroadway ? HandClass::kRoyalFlush : HandClass::kStraightFlush;
      }
      if (flush) return HandClass::kFlush;
      return straight ? HandClass::kStraight : HandClass::kNothing;
    }
    case 4:
      return (counters >> (4 * kJackRank)) & kCounterBit1 ? HandClass::kUpperPair
                                                          : HandClass::kLowerPair;
    case 3:
      return counters & (counters >> 1) & kCounterBit0 ? HandClass::kThreeOfAKind
                                                       : HandClass::kTwoPairs;
    default:
      return counters & kCounterBit2 ? HandClass::kFourOfAKind : HandClass::kFullHouse;
  }
}

// C(n, k) for the numbers of rank multisets below.
constexpr std::array<std::array<std::uint32_t, kLargestSix + 1>, 13 + kLargestSix> kMultisetChoose =
    [] {
      std::array<std::array<std::uint32_t, kLargestSix + 1>, 13 + kLargestSix> choose{};
      for (std::size_t n = 0; n < choose.size(); ++n) {
        choose[n][0] = 1;
        for (std::size_t k = 1; k <= kLargestSix; ++k) {
          choose[n][k] = n == 0 ? 0 : choose[n - 1][k - 1] + choose[n - 1][k];
        }
      }
      return choose;
    }();
constexpr std::size_t kRankMultisetsOfSix = 18564;  // C(18, 6)

// The number of the multiset of six ranks r0 <= ... <= r5: that of the set r0 < r1 + 1 < ...
// in the combinatorial number system. kRunOfRank[r][p][c] is what c cards of rank r add when
// they stand from place p on, so the number is one fixed pass over the thirteen ranks.
constexpr auto kRunOfRank = [] {
  std::array<std::array<std::array<std::uint32_t, 5>, kLargestSix + 1>, 13> run{};
  for (std::size_t rank = 0; rank < 13; ++rank) {
    for (std::size_t place = 0; place <= kLargestSix; ++place) {
      for (std::size_t count = 1; count < 5 && place + count <= kLargestSix; ++count) {
        const std::size_t last = place + count - 1;
        run[rank][place][count] =
            run[rank][place][count - 1] + kMultisetChoose[rank + last][last + 1];
      }
    }
  }
  return run;
}();

std::uint32_t RankMultisetIndex(std::uint64_t counters) {
  // Four-bit counter r of `through`: the cards of rank r or lower (at most six, so no carry),
  // which gives every rank its place at once rather than one rank after another.
  const std::uint64_t through = counters * kCounterBit0;
  std::uint32_t index = 0;
  for (std::size_t rank = 0; rank < 13; ++rank) {
    const auto count = static_cast<std::size_t>((counters >> (4 * rank)) & 0xF);
    const auto place = static_cast<std::size_t>((through >> (4 * rank)) & 0xF) - count;
    index += kRunOfRank[rank][place][count];
  }
  return index;
}

// For every multiset of six ranks, the classes of the fives it holds when no five is a
// flush, one bit per class. Most bonus finals hold no five of one suit, and their best pay
// is then the best of these few classes.
const std::array<std::uint16_t, kRankMultisetsOfSix>& ClassesOfSixRanks() {
  static const auto table = [] {
    std::array<std::uint16_t, kRankMultisetsOfSix> classes{};
    std::array<int, kLargestSix> rank{};
    const auto add = [&] {
      std::uint32_t ranks = 0;
      std::uint64_t counters = 0;
      for (const int r : rank) {
        ranks |= 1U << r;
        counters += std::uint64_t{1} << (4 * r);
      }
      std::uint16_t bits = 0;
      for (const int r : rank) {
        const std::uint64_t five_counters = counters - (std::uint64_t{1} << (4 * r));
        const std::uint32_t five_ranks =
            (five_counters >> (4 * r)) & 0xF ? ranks : ranks & ~(1U << r);
        bits |= static_cast<std::uint16_t>(
            1U << static_cast<int>(Classify(five_ranks, five_counters, false)));
      }
      classes[RankMultisetIndex(counters)] = bits;
    };
    // Every non-decreasing run of six ranks in which no rank appears more than four times.
    const auto fill = [&](const auto& self, int place, int lowest) -> void {
      if (place == kLargestSix) {
        add();
        return;
      }
      for (int r = lowest; r < 13; ++r) {
        if (place >= 4 && rank[static_cast<std::size_t>(place - 4)] == r) continue;
        rank[static_cast<std::size_t>(place)] = r;
        self(self, place + 1, r);
      }
    };
    fill(fill, 0, 0);
    return classes;
  }();
  return table;
}

// Six cards with five or six of one suit: each five is classed on its own.
int BestPayOfSixWithFlush(const CardCode* six, const PayTable& pay) {
  // Counted once for the six cards; each five leaves one card out of the counts.
  std::uint32_t ranks = 0;
  std::uint64_t counters = 0;
  std::array<int, 4> suits{};
  for (int i = 0; i < kLargestSix; ++i) {
    ranks |= 1U << RankOf(six[i]);
    counters += std::uint64_t{1} << (4 * RankOf(six[i]));
    ++suits[static_cast<std::size_t>(SuitOf(six[i]))];
  }
  int best = -kLargestPay;
  for (int out = 0; out < kLargestSix; ++out) {
    const int rank = RankOf(six[out]);
    const std::uint64_t five_counters = counters - (std::uint64_t{1} << (4 * rank));
    const std::uint32_t five_ranks =
        (five_counters >> (4 * rank)) & 0xF ? ranks : ranks & ~(1U << rank);
    const int suit_left = suits[static_cast<std::size_t>(SuitOf(six[out]))] - 1;
    bool flush = suit_left == 5;
    for (const int count : suits) flush = flush || (count == 5 && suit_left != 4);
    best = std::max(best, pay.Of(Classify(five_ranks, five_counters, flush)));
  }
  return best;
}

}  // namespace

HandClass ClassOfFive(const CardCode* five) {
  std::uint32_t ranks = 0;
  std::uint64_t counters = 0;
  int suits_differ = 0;
  for (int i = 0; i < kHandSize; ++i) {
    ranks |= 1U << RankOf(five[i]);
    counters += std::uint64_t{1} << (4 * RankOf(five[i]));
    suits_differ |= SuitOf(five[i]) ^ SuitOf(five[0]);
  }
  return Classify(ranks, counters, suits_differ == 0);
}

int BestPayOfSix(const CardCode* six, const PayTable& pay) {
  std::uint64_t counters = 0;
  std::uint32_t suit_counts = 0;  // one byte per suit
  for (int i = 0; i < kLargestSix; ++i) {
    counters += std::uint64_t{1} << (4 * RankOf(six[i]));
    suit_counts += 1U << (8 * SuitOf(six[i]));
  }
  // A byte of five or six: some five may be a flush.
  if ((suit_counts + 0x03030303U) & 0x08080808U) return BestPayOfSixWithFlush(six, pay);
  int best = -kLargestPay;
  for (std::uint32_t bits = ClassesOfSixRanks()[RankMultisetIndex(counters)]; bits != 0;
       bits &= bits - 1) {
    best = std::max(best, pay.Of(static_cast<HandClass>(std::countr_zero(bits))));
  }
  return best;
}

HandClass BestClassOfSix(const CardCode* six, const PayTable& pay) {
  HandClass best = ClassOfFive(six);
  CardCode five[kHandSize];
  for (int replaced = 0; replaced < kHandSize; ++replaced) {
    std::copy(six, six + kHandSize, five);
    five[replaced] = six[kHandSize];
    const HandClass other = ClassOfFive(five);
    if (pay.Of(other) > pay.Of(best) || (pay.Of(other) == pay.Of(best) && other < best)) {
      best = other;
    }
  }
  return best;
}

}  // namespace tabrill::strategy
