// SPDX-License-Identifier: GPL-3.0-or-later
#include "pay_table.h"

namespace tabrill::strategy {

std::string_view HandClassName(HandClass hand_class) {
  static constexpr std::array<std::string_view, kHandClassCount> kNames = {
      "Royal flush",     "Straight flush", "Four of a kind", "Full house", "Flush",   "Straight",
      "Three of a kind", "Two pairs",      "Upper pair",     "Lower pair", "Nothing",
  };
  return kNames[static_cast<std::size_t>(hand_class)];
}

PayTable GamePayTable() {
  return PayTable{{1000, 50, 25, 8, 5, 4, 3, 2, 0, -1, -1}};
}

}  // namespace tabrill::strategy
