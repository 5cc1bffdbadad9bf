// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "card_code.h"

namespace tabrill::strategy {

// What a strategy chart says of a hold: the kind of hand the kept cards make or draw to, in the
// few features a player can see at a glance. Two holds of one pattern are one line of a chart.
enum class HoldKind : std::uint8_t {
  kRoyalFlush,
  kStraightFlush,
  kFourOfAKind,  // the four, with or without the fifth card
  kFullHouse,
  kFlush,
  kStraight,
  kThreeOfAKind,  // the three, with 0 to 2 other cards
  kTwoPairs,      // the two pairs, with or without the fifth card
  kHighPair,      // jacks or better, with 0 to 3 other cards
  kLowPair,
  kCards,    // 0 to 4 cards of different ranks that make nothing yet
  kAllFive,  // five cards of different ranks that make nothing, kept to be played with a bonus
};

struct HoldPattern {
  HoldKind kind = HoldKind::kCards;
  std::uint8_t cards = 0;  // how many cards are kept
  // High cards (jacks, queens, kings and aces) kept; for the paired kinds, high cards kept
  // beside the pair, pairs, three or four.
  std::uint8_t high = 0;
  // kCards: the straights (five ranks in a row, the ace low or high) the kept cards all fit
  // in. kAllFive: the most any four of them fit in.
  std::uint8_t straights = 0;
  bool suited = false;      // kCards: two or more cards, all of one suit
  bool royal = false;       // kCards: suited, all ten or higher
  std::uint8_t flush = 0;   // kAllFive: the most cards of one suit
  std::uint8_t others = 0;  // paired kinds: the cards kept beside the pair, pairs, three or four

  // Every pattern has its own number, below kPatternKeys.
  std::uint32_t Key() const;
  static HoldPattern FromKey(std::uint32_t key);
  friend bool operator==(const HoldPattern&, const HoldPattern&) = default;
};

inline constexpr std::uint32_t kPatternKeys = 1U << 22;

// The pattern of keeping the dealt cards of `held` (bit i keeps dealt[i]).
HoldPattern PatternOf(const std::array<CardCode, kHandSize>& dealt, std::uint8_t held);

// The pattern in a chart's words, e.g. "4 to a royal flush", "K Q or K J unsuited", "low pair".
std::string PatternWords(const HoldPattern& pattern);

// Where a chart's line fits more than one hold of a hand, the lower cards are kept: the held
// cards highest first, compared rank by rank (then suit), a hold that runs out first being the
// lower. The number orders holds that way, smallest first.
std::uint64_t LowerCardsOrder(const std::array<CardCode, kHandSize>& dealt, std::uint8_t held);

}  // namespace tabrill::strategy
