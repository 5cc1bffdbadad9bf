#include "hand_class.h"

#include <algorithm>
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

}  // namespace

HandClass ClassOfFive(const CardCode* five) {
  std::uint32_t ranks = 0;
  std::uint64_t counters = 0;  // four bits of count per rank
  int suits_differ = 0;
  for (int i = 0; i < kHandSize; ++i) {
    ranks |= 1U << RankOf(five[i]);
    counters += std::uint64_t{1} << (4 * RankOf(five[i]));
    suits_differ |= SuitOf(five[i]) ^ SuitOf(five[0]);
  }
  switch (std::popcount(ranks)) {
    case 5: {
      const bool flush = suits_differ == 0;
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

int BestPayOfSix(const CardCode* six, const PayTable& pay) {
  int best = PayOfFive(six, pay);  // the sixth card discarded
  CardCode five[kHandSize];
  for (int replaced = 0; replaced < kHandSize; ++replaced) {
    std::copy(six, six + kHandSize, five);
    five[replaced] = six[kHandSize];
    best = std::max(best, PayOfFive(five, pay));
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
