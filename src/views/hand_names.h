// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "scoring.h"

namespace tabrill {

constexpr int kOutcomes = 11;
// The pay table as a player reads it: ten lines, a lower pair and nothing sharing the last.
constexpr int kPayLines = 10;

// Every outcome, best first, in the order of the enumeration.
constexpr std::array<Outcome, kOutcomes> kAllOutcomes = {
    Outcome::RoyalFlush, Outcome::StraightFlush, Outcome::FourOfAKind,  Outcome::FullHouse,
    Outcome::Flush,      Outcome::Straight,      Outcome::ThreeOfAKind, Outcome::TwoPairs,
    Outcome::UpperPair,  Outcome::LowerPair,     Outcome::Nothing};

// The hand's name in plain words: "Full house", "Jacks or better".
std::string_view HandName(Outcome outcome);
// The line 0..9 of the pay table on which the outcome is paid.
int PayLineOf(Outcome outcome);
// The name of a pay table line: the hand's name, or "Lower pair, or nothing" for the last.
std::string_view PayLineName(int line);
// The outcome whose payment a line shows.
Outcome PayLineOutcome(int line);

}  // namespace tabrill
