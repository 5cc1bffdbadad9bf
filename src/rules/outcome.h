// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabrill {

// How a final hand ranks, best first; the row of the pay table it is paid by.
enum class Outcome {
  RoyalFlush,
  StraightFlush,
  FourOfAKind,
  FullHouse,
  Flush,
  Straight,
  ThreeOfAKind,
  TwoPairs,
  UpperPair,
  LowerPair,
  Nothing,
};

}  // namespace tabrill
