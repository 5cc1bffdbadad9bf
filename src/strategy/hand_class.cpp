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
