// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tabrill::strategy {

// A card as one small number, 4 x rank + suit: rank 0 is the two, 8 the ten, 9 the jack,
// 10 the queen, 11 the king and 12 the ace; suit 0 clubs, 1 diamonds, 2 hearts, 3 spades.
// Ascending codes are ascending ranks, which the counting tables rely on.
using CardCode = std::uint8_t;

inline constexpr int kDeckSize = 52;
inline constexpr int kHandSize = 5;

constexpr CardCode MakeCard(int rank, int suit) {
  return static_cast<CardCode>(4 * rank + suit);
}
constexpr int RankOf(CardCode card) {
  return card >> 2;
}
constexpr int SuitOf(CardCode card) {
  return card & 3;
}
constexpr std::uint64_t CardBit(CardCode card) {
  return std::uint64_t{1} << card;
}

}  // namespace tabrill::strategy
