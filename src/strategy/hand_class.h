// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "card_code.h"
#include "pay_table.h"

namespace tabrill::strategy {

// What the class of a final hand depends on, summed card by card, so that the sums of two sets
// with no card in common add up to the sums of their union: a final made of kept cards and
// drawn ones is valued from two sums worked out once each, without gathering its cards.
//  - rank_key: 5^r for a card of rank r below 7, 5^(r - 7) << 17 above (at most four cards of a
//    rank and six cards in all, so neither half carries into the other);
//  - suit_counts: one byte per suit;
//  - suit_ranks: 16 bits per suit, one per rank (each card has its own bit, so the sum is the
//    union).
struct CardSums {
  std::uint32_t rank_key = 0;
  std::uint32_t suit_counts = 0;
  std::uint64_t suit_ranks = 0;

  friend constexpr CardSums operator+(const CardSums& a, const CardSums& b) {
    return {a.rank_key + b.rank_key, a.suit_counts + b.suit_counts, a.suit_ranks + b.suit_ranks};
  }
};

constexpr CardSums SumsOf(CardCode card) {
  constexpr std::uint32_t kPowersOf5[] = {1, 5, 25, 125, 625, 3125, 15625};
  const int rank = RankOf(card);
  const int suit = SuitOf(card);
  return {rank < 7 ? kPowersOf5[rank] : kPowersOf5[rank - 7] << 17, 1U << (8 * suit),
          std::uint64_t{1} << (16 * suit + rank)};
}

inline CardSums SumsOf(const CardCode* cards, int count) {
  CardSums sums;
  for (int i = 0; i < count; ++i) sums = sums + SumsOf(cards[i]);
  return sums;
}

// Five or more of the cards share a suit.
constexpr bool FiveOfOneSuit(const CardSums& sums) {
  return ((sums.suit_counts + 0x03030303U) & 0x08080808U) != 0;
}

// The cards of `sums`, suit by suit and in ascending rank within a suit. Returns how many.
int CardsOf(const CardSums& sums, CardCode* cards);

// Every multiset of at most six ranks, no rank more than four times, has a number below
// kRankMultisets, found from its rank key with two look-ups: the low seven ranks and the high
// six are numbered apart, and the number is a part for the low ranks plus a part for the high.
inline constexpr int kRankMultisets = 26950;
struct RankNumbering {
  static constexpr int kHighKeyShift = 17;
  std::array<std::uint16_t, 78125> low{};   // by the low half of the key, < 5^7
  std::array<std::uint16_t, 15625> high{};  // by the high half, < 5^6

  std::uint32_t Number(std::uint32_t rank_key) const {
    return low[rank_key & ((1U << kHighKeyShift) - 1)] + high[rank_key >> kHighKeyShift];
  }
};
// Built on first use.
const RankNumbering& RankNumbers();
inline std::uint32_t RankMultisetNumber(std::uint32_t rank_key) {
  return RankNumbers().Number(rank_key);
}

// What the ranks of a final say about its class, by multiset number.
struct RankClasses {
  // Five cards: the class unless the five share a suit, and the class if they do.
  HandClass of_five = HandClass::kNothing;
  HandClass of_suited_five = HandClass::kNothing;
  // Six cards: one bit per class of the fives they hold, none sharing a suit.
  std::uint16_t of_sixes_fives = 0;
};
const std::array<RankClasses, kRankMultisets>& RankClassesByNumber();

// Of the classes in `classes` (one bit each, at least one), the best paid; of equally paid
// classes, the higher (the lower number).
HandClass BestPaidClass(std::uint16_t classes, const PayTable& pay);

// The class of five different cards. Straights run ace low (A-2-3-4-5) or up to the ace
// (T-J-Q-K-A) and never wrap.
HandClass ClassOfFive(const CardSums& five);
inline HandClass ClassOfFive(const CardCode* five) {
  return ClassOfFive(SumsOf(five, kHandSize));
}

inline int PayOfFive(const CardCode* five, const PayTable& pay) {
  return pay.Of(ClassOfFive(five));
}

// The best pay of five of six different cards: a bonus card put in place of any one card of
// the hand, or discarded.
int BestPayOfSix(const CardSums& six, const PayTable& pay);
inline int BestPayOfSix(const CardCode* six, const PayTable& pay) {
  return BestPayOfSix(SumsOf(six, 6), pay);
}

// The class of the best-paid five of six cards; of equally paid fives, the higher class.
HandClass BestClassOfSix(const CardSums& six, const PayTable& pay);
inline HandClass BestClassOfSix(const CardCode* six, const PayTable& pay) {
  return BestClassOfSix(SumsOf(six, 6), pay);
}

}  // namespace tabrill::strategy
