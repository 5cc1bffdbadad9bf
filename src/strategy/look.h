#pragma once

#include <span>

#include "advice.h"
#include "fraction.h"

namespace tabrill::strategy {

// The value in bets of seeing the next coming card before choosing the hold: best play knowing
// it, averaged over every card it can be, less best play without it. Never negative. With the
// cut unknown (Situation::RandomCut) a look also shows DeckPos, so the average runs over every
// deck position as well. Needs fewer than five seen cards; about 50 hands' advice, 0.1 ms
// (5 ms with the cut unknown).
Fraction ValueOfLook(const DealtHand& dealt, std::span<const CardCode> seen,
                     const Situation& situation, const AdviceTables& tables);

// What a look at deck position `position` costs, in bets: nothing when it is at or below the
// highest position already paid for, one bet otherwise.
inline int LookCostInBets(int position, int paid_up_to) {
  return position > paid_up_to ? 1 : 0;
}

}  // namespace tabrill::strategy
