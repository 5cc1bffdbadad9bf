// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <compare>
#include <string_view>

namespace tabrill::strategy {

// The classes a final hand is paid by, best first.
enum class HandClass : int {
  kRoyalFlush,
  kStraightFlush,
  kFourOfAKind,
  kFullHouse,
  kFlush,
  kStraight,
  kThreeOfAKind,
  kTwoPairs,
  kUpperPair,  // jacks, queens, kings or aces
  kLowerPair,
  kNothing,
};
inline constexpr int kHandClassCount = 11;

// The game's name of the class, e.g. "Full house", "Jacks or better".
std::string_view HandClassName(HandClass hand_class);

// The net win in bets of each hand class: a loss is -1, an even-money hand 0. It is a value so
// that any pay table can be studied; the tables of sums are built for one pay table each.
struct PayTable {
  std::array<int, kHandClassCount> net{};

  int Of(HandClass hand_class) const { return net[static_cast<std::size_t>(hand_class)]; }
  friend auto operator<=>(const PayTable&, const PayTable&) = default;
};

// Net wins above this size (either sign) are refused: the sums must stay within their integers.
inline constexpr int kLargestNetWin = 10000;

// The game's own table, read from the rules' pay table: royal flush +1000, straight flush +50,
// four of a kind +25, full house +8, flush +5, straight +4, three of a kind +3, two pairs +2,
// jacks or better 0, anything less -1.
PayTable GamePayTable();

}  // namespace tabrill::strategy
