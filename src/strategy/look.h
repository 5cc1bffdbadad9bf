// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>

#include "advice.h"
#include "fraction.h"

namespace tabrill::strategy {

// The value in bets of seeing the next coming card before choosing the hold: best play knowing
// it, averaged over every card it can be, less best play without it. Never negative. `seen` are
// the coming cards already seen, next card first; nothing when the five cards a draw can deal
// are all seen. A look shows a card, never its deck position, so the situation is the same
// after it: with the deck cut at random, DeckPos stays as unknown as before. About 50 hands'
// advice, 0.1 ms.
std::optional<Fraction> ValueOfLook(const DealtHand& dealt, std::span<const CardCode> seen,
                                    const Situation& situation, const AdviceTables& tables);

// The same knowing the coming cards seen at any places: the look is at the first place not
// looked at. Slower when a seen card lies past it (each card it can be is advised on by
// CountHoldsAt, under a millisecond in all).
std::optional<Fraction> ValueOfLookAt(const DealtHand& dealt, const ComingCards& coming,
                                      const Situation& situation, const AdviceTables& tables);

}  // namespace tabrill::strategy
