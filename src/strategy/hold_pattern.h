// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "card_code.h"

namespace tabrill::strategy {

// What a strategy chart says of a hold: the kind of hand the kept cards make or draw to, in the
// few features a player can see at a glance. Holds of one pattern always share a chart line.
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
  // in. kAllFive: the most any four of them fit in. A paired kind with other cards: the runs
  // their different ranks fit in.
  std::uint8_t straights = 0;
  bool suited = false;  // kCards: two or more cards, all of one suit
  bool royal = false;   // kCards: suited, all ten or higher
  // kAllFive: the most cards of one suit when three or more, otherwise 0. Three or four unsuited
  // cards, and a pair, two pairs or three of a kind with other cards: the most cards of one suit
  // when two or more.
  std::uint8_t flush = 0;
  std::uint8_t others = 0;  // paired kinds: the cards kept beside the pair, pairs, three or four
  // Three or four unsuited cards that fit in no straight: the most runs all but one fit in.
  std::uint8_t near = 0;
  // One card, or two or three suited cards: how many of the cards thrown share their suit,
  // each one card fewer to make a flush with.
  std::uint8_t thrown_of_suit = 0;

  // Every pattern has its own number.
  std::uint32_t Key() const;
  static HoldPattern FromKey(std::uint32_t key);
  friend bool operator==(const HoldPattern&, const HoldPattern&) = default;
};

// The pattern of keeping the dealt cards of `held` (bit i keeps dealt[i]).
HoldPattern PatternOf(const std::array<CardCode, kHandSize>& dealt, std::uint8_t held);

// Features a chart's line may leave open, so that one line stands for several patterns.
enum PatternFeature : std::uint8_t {
  kHighCardsFeature = 1,  // `high`
  kRunsFeature = 2,       // `straights`
  kSuitsFeature = 4,      // `flush`
  kNearRunsFeature = 8,   // `near`
  kThrownFeature = 16,    // `thrown_of_suit`
};

// A chart line's kind of hold: a pattern with some features left open.
struct LinePattern {
  HoldPattern pattern;
  std::uint8_t open = 0;  // PatternFeature bits

  bool Fits(const HoldPattern& hold) const;
  // The line that stands for both, or nothing when they differ in more than open features.
  static std::optional<LinePattern> Joined(const LinePattern& a, const LinePattern& b);
};

// The pattern in a chart's words, e.g. "4 to a royal flush", "K Q or K J unsuited", "low pair",
// saying nothing of the features left open. A feature of none (no card of its suit thrown, no
// two of one suit) is said only with `every_feature`, to tell the line from one that leaves it
// open.
std::string PatternWords(const HoldPattern& pattern, std::uint8_t open = 0,
                         bool every_feature = false);

// Where a chart's line fits more than one hold of a hand, the lower cards are kept: the held
// cards highest first, compared rank by rank (then suit), a hold that runs out first being the
// lower. The number orders holds that way, smallest first.
std::uint64_t LowerCardsOrder(const std::array<CardCode, kHandSize>& dealt, std::uint8_t held);

}  // namespace tabrill::strategy
