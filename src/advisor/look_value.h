#pragma once

#include <optional>
#include <span>

#include "advice.h"
#include "card_code.h"
#include "situation.h"

namespace tabrill::advisor {

// What seeing the next coming card is worth, in bets, before the hold is chosen: best play
// knowing that card, averaged over every card it can be, less best play without it. `seen` are
// the coming cards already seen, next card first. Nothing when the five cards a draw can deal
// are all seen. Exact sums, divided once.
//
// The view window shows cards, not their deck positions: with the deck cut at random a look
// leaves the cut as unknown as before, so the situation is the same before and after it.
std::optional<double> LookValue(const strategy::DealtHand& dealt,
                                std::span<const strategy::CardCode> seen,
                                const strategy::Situation& situation,
                                const strategy::AdviceTables& tables);

}  // namespace tabrill::advisor
