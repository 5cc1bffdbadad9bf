// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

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

inline constexpr int kOutcomes = 11;

// Every outcome, best first, in the order of the enumeration.
inline constexpr std::array<Outcome, kOutcomes> kAllOutcomes = {
    Outcome::RoyalFlush, Outcome::StraightFlush, Outcome::FourOfAKind,  Outcome::FullHouse,
    Outcome::Flush,      Outcome::Straight,      Outcome::ThreeOfAKind, Outcome::TwoPairs,
    Outcome::UpperPair,  Outcome::LowerPair,     Outcome::Nothing};

}  // namespace tabrill
