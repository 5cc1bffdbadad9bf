// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_names.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace tabrill::testing {

// Parses short card names into Card values and fills hands with them; a malformed name throws
// std::invalid_argument carrying the name itself. A letter's place in its lookup string plus one
// is the number, so "QS" gives rank 12 and suit 4.
Card CardNamed(std::string_view name) {
  static constexpr std::string_view kRanks = "A23456789TJQK";
  static constexpr std::string_view kSuits = "HDCS";
  if (name.size() != 2) throw std::invalid_argument(std::string(name));
  const auto rank = kRanks.find(name[0]);
  const auto suit = kSuits.find(name[1]);
  if (rank == std::string_view::npos || suit == std::string_view::npos) {
    throw std::invalid_argument(std::string(name));
  }
  const int r = static_cast<int>(rank) + 1;
  const int s = static_cast<int>(suit) + 1;
  return {static_cast<std::int16_t>(s), static_cast<std::int16_t>(r), PictureOf(r, s)};
}

int PictureNamed(std::string_view name) {
  return CardNamed(name).Picture;
}

void SetHand(GameState& state, std::string_view cards) {
  std::istringstream in{std::string(cards)};
  std::string name;
  // Slots count from 1, so Hand[0] is left alone, and names beyond the last slot are ignored.
  for (int slot = 1; slot <= kHandSize; ++slot) {
    if (!(in >> name)) throw std::invalid_argument("a hand needs five cards");
    state.Hand[slot] = CardNamed(name);
  }
}

}  // namespace tabrill::testing
