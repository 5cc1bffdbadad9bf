// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tabrill {

// One playing card. Suit 1 hearts, 2 diamonds, 3 clubs, 4 spades; Rank 1 ace .. 13 king;
// Picture the index of its face in the picture set. All 0 before the first deal.
struct Card {
  std::int16_t Suit = 0;
  std::int16_t Rank = 0;
  std::int16_t Picture = 0;
};

// The face index of a card: the four suits of one rank are neighbours, hearts first.
constexpr std::int16_t PictureOf(int rank, int suit) {
  return static_cast<std::int16_t>(4 * (rank - 1) + (suit - 1));
}
constexpr std::int16_t PictureOf(const Card& card) {
  return PictureOf(card.Rank, card.Suit);
}

}  // namespace tabrill
