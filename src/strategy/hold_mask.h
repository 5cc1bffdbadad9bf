// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace tabrill::strategy {

// The ways to hold five dealt cards: every subset of the five slots.
inline constexpr int kHoldCount = 32;

// How many cards a mask of the five slots keeps. A table, because a portable build has no
// population-count instruction and the library call costs more than the lookup.
inline constexpr std::array<std::uint8_t, 32> kCardsKept = [] {
  std::array<std::uint8_t, 32> kept{};
  for (int mask = 1; mask < 32; ++mask) {
    kept[static_cast<std::size_t>(mask)] =
        static_cast<std::uint8_t>(kept[static_cast<std::size_t>(mask >> 1)] + (mask & 1));
  }
  return kept;
}();

inline int CardsKept(int mask) {
  return kCardsKept[static_cast<std::size_t>(mask)];
}

}  // namespace tabrill::strategy
