// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "card_code.h"

namespace tabrill::strategy {

// Sets of up to six cards, each numbered by its place among all sets of its size (the
// combinatorial number system): cards a0 < a1 < ... have the number C(a0, 1) + C(a1, 2) + ...
inline constexpr int kLargestSet = 6;

// C(n, k) for n 0..52 and k 0..7.
std::int64_t Choose(int n, int k);

// The number of the set of `count` cards in ascending order.
std::uint32_t SetIndex(const CardCode* ascending, int count);

// The suits are interchangeable: a set and every set made from it by renaming suits have the
// same sums. One set stands for each such class: the one whose suits, clubs first, hold
// non-increasing bit masks of ranks. `weight` is how many sets the class holds (1 to 24).
struct SuitClass {
  std::array<CardCode, kLargestSet> cards{};  // ascending
  std::uint8_t weight = 0;
};

// Every class of sets of `count` cards (0..5): 134,459 of five cards.
std::vector<SuitClass> SuitClassesOfSize(int count);

// The numbers of every set in the class of `cards` (ascending, `count` of them), once or more
// each: out[0..23], one per renaming of the suits.
void ClassMemberIndexes(const CardCode* cards, int count, std::array<std::uint32_t, 24>& out);

}  // namespace tabrill::strategy
