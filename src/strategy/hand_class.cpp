// SPDX-License-Identifier: GPL-3.0-or-later
#include "hand_class.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <stdexcept>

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

// Multisets of ranks by number. The low seven ranks and the high six are numbered apart: a
// multiset's number is a part for its low ranks plus a part for its high ones, each looked up
// by its half of the rank key. High multisets are numbered smallest first, so those of at most
// m cards take the numbers below high_up_to[m + 1]; the low part leaves room for them.
constexpr int kLowRanks = 7;
constexpr int kHighRanks = 13 - kLowRanks;
constexpr int kMostCards = 6;
constexpr std::uint32_t kLowKeys = 78125;   // 5^7
constexpr std::uint32_t kHighKeys = 15625;  // 5^6

// The cards a half of a rank key counts: the sum of its `digits` base-5 digits.
constexpr int CardsInKey(std::uint32_t key, int digits) {
  int cards = 0;
  for (int d = 0; d < digits; ++d, key /= 5) cards += static_cast<int>(key % 5);
  return cards;
}

}  // namespace

const RankNumbering& RankNumbers() {
  static const auto numbering = [] {
    auto made = std::make_unique<RankNumbering>();
    std::array<std::uint32_t, kMostCards + 2> high_up_to{};  // high multisets of < m cards
    for (int size = 0; size <= kMostCards; ++size) {
      high_up_to[static_cast<std::size_t>(size + 1)] = high_up_to[static_cast<std::size_t>(size)];
      for (std::uint32_t key = 0; key < kHighKeys; ++key) {
        if (CardsInKey(key, kHighRanks) == size) {
          made->high[key] =
              static_cast<std::uint16_t>(high_up_to[static_cast<std::size_t>(size + 1)]++);
        }
      }
    }
    std::uint32_t next = 0;
    for (int size = 0; size <= kMostCards; ++size) {
      const std::uint32_t room = high_up_to[static_cast<std::size_t>(kMostCards - size + 1)];
      for (std::uint32_t key = 0; key < kLowKeys; ++key) {
        if (CardsInKey(key, kLowRanks) == size) {
          made->low[key] = static_cast<std::uint16_t>(next);
          next += room;
        }
      }
    }
    if (next != kRankMultisets) throw std::logic_error("the rank multisets are miscounted");
    return made;
  }();
  return *numbering;
}

namespace {

// Every multiset of `cards` ranks, no rank more than four times, as four-bit counters.
template <typename Visit>
void ForEachRankMultiset(int cards, const Visit& visit) {
  const auto fill = [&](const auto& self, int rank, int left, std::uint64_t counters) -> void {
    if (rank == 13) {
      if (left == 0) visit(counters);
      return;
    }
    for (int count = 0; count <= std::min(4, left); ++count) {
      self(self, rank + 1, left - count,
           counters + (static_cast<std::uint64_t>(count) << (4 * rank)));
    }
  };
  fill(fill, 0, cards, 0);
}

std::uint32_t RankKeyOfCounters(std::uint64_t counters) {
  std::uint32_t key = 0;
  for (int rank = 0; rank < 13; ++rank) {
    const auto count = static_cast<std::uint32_t>((counters >> (4 * rank)) & 0xF);
    key += count * SumsOf(MakeCard(rank, 0)).rank_key;
  }
  return key;
}

std::uint32_t RanksOfCounters(std::uint64_t counters) {
  std::uint32_t ranks = 0;
  for (int rank = 0; rank < 13; ++rank) {
    if ((counters >> (4 * rank)) & 0xF) ranks |= 1U << rank;
  }
  return ranks;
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

const std::array<RankClasses, kRankMultisets>& RankClassesByNumber() {
  static const auto table = [] {
    auto classes = std::make_unique<std::array<RankClasses, kRankMultisets>>();
    ForEachRankMultiset(kHandSize, [&](std::uint64_t counters) {
      RankClasses& entry = (*classes)[RankMultisetNumber(RankKeyOfCounters(counters))];
      const std::uint32_t ranks = RanksOfCounters(counters);
      entry.of_five = Classify(ranks, counters, false);
      entry.of_suited_five = Classify(ranks, counters, true);
    });
    ForEachRankMultiset(kLargestSix, [&](std::uint64_t counters) {
      const std::uint32_t ranks = RanksOfCounters(counters);
      std::uint16_t bits = 0;
      for (int r = 0; r < 13; ++r) {
        if (!((counters >> (4 * r)) & 0xF)) continue;
        const std::uint64_t five_counters = counters - (std::uint64_t{1} << (4 * r));
        const std::uint32_t five_ranks =
            (five_counters >> (4 * r)) & 0xF ? ranks : ranks & ~(1U << r);
        bits |= static_cast<std::uint16_t>(
            1U << static_cast<int>(Classify(five_ranks, five_counters, false)));
      }
      (*classes)[RankMultisetNumber(RankKeyOfCounters(counters))].of_sixes_fives = bits;
    });
    return classes;
  }();
  return *table;
}

int CardsOf(const CardSums& sums, CardCode* cards) {
  int count = 0;
  for (std::uint64_t bits = sums.suit_ranks; bits != 0; bits &= bits - 1) {
    const int bit = std::countr_zero(bits);
    cards[count++] = MakeCard(bit % 16, bit / 16);
  }
  return count;
}

HandClass ClassOfFive(const CardSums& five) {
  const RankClasses& classes = RankClassesByNumber()[RankMultisetNumber(five.rank_key)];
  return FiveOfOneSuit(five) ? classes.of_suited_five : classes.of_five;
}

int BestPayOfSix(const CardSums& six, const PayTable& pay) {
  if (FiveOfOneSuit(six)) {
    CardCode cards[kLargestSix];
    CardsOf(six, cards);
    return BestPayOfSixWithFlush(cards, pay);
  }
  return pay.Of(
      BestPaidClass(RankClassesByNumber()[RankMultisetNumber(six.rank_key)].of_sixes_fives, pay));
}

HandClass BestPaidClass(std::uint16_t classes, const PayTable& pay) {
  auto best = static_cast<HandClass>(std::countr_zero(classes));
  for (std::uint32_t bits = classes & (classes - 1U); bits != 0; bits &= bits - 1) {
    const auto other = static_cast<HandClass>(std::countr_zero(bits));
    if (pay.Of(other) > pay.Of(best)) best = other;
  }
  return best;
}

HandClass BestClassOfSix(const CardSums& six, const PayTable& pay) {
  CardCode cards[kLargestSix];
  CardsOf(six, cards);
  // Each of the six fives: the first five cards, and each with the sixth in place of one.
  auto classes = static_cast<std::uint16_t>(1U << static_cast<int>(ClassOfFive(cards)));
  CardCode five[kHandSize];
  for (int replaced = 0; replaced < kHandSize; ++replaced) {
    std::copy(cards, cards + kHandSize, five);
    five[replaced] = cards[kHandSize];
    classes = static_cast<std::uint16_t>(classes | 1U << static_cast<int>(ClassOfFive(five)));
  }
  return BestPaidClass(classes, pay);
}

}  // namespace tabrill::strategy
