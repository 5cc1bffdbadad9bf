// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules_outcomes.h"

#include <array>
#include <utility>

namespace tabrill::strategy {

namespace {

// Pairs each outcome of the rules with a hand class in one table that both lookups search, so the
// two directions cannot disagree. The order of the rows does not matter, but each outcome and each
// class must appear once.
constexpr std::array<std::pair<Outcome, HandClass>, kHandClassCount> kClassOfOutcome = {{
    {Outcome::RoyalFlush, HandClass::kRoyalFlush},
    {Outcome::StraightFlush, HandClass::kStraightFlush},
    {Outcome::FourOfAKind, HandClass::kFourOfAKind},
    {Outcome::FullHouse, HandClass::kFullHouse},
    {Outcome::Flush, HandClass::kFlush},
    {Outcome::Straight, HandClass::kStraight},
    {Outcome::ThreeOfAKind, HandClass::kThreeOfAKind},
    {Outcome::TwoPairs, HandClass::kTwoPairs},
    {Outcome::UpperPair, HandClass::kUpperPair},
    {Outcome::LowerPair, HandClass::kLowerPair},
    {Outcome::Nothing, HandClass::kNothing},
}};
// Compares only the counts: it stops the build when one side gains an entry, but does not notice a
// pair that is listed wrongly.
static_assert(kOutcomes == kHandClassCount);

}  // namespace

HandClass HandClassOf(Outcome outcome) {
  for (const auto& [rules, counted] : kClassOfOutcome) {
    if (rules == outcome) return counted;
  }
  return HandClass::kNothing;
}

Outcome OutcomeOf(HandClass hand_class) {
  for (const auto& [rules, counted] : kClassOfOutcome) {
    if (counted == hand_class) return rules;
  }
  return Outcome::Nothing;
}

}  // namespace tabrill::strategy
