// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <atomic>
#include <optional>

#include "cut.h"
#include "hand_class.h"
#include "outcome.h"

namespace tabrill::play {

// The share of each outcome, indexed by Outcome, expected under best play: how often a player
// who always takes the best hold and uses every bonus card best ends a hand with it.
using OutcomeShares = std::array<double, kOutcomes>;

// What the shares of a cut depend on: the chance of a bonus card, in 52nds, after each number
// of cards drawn. Cuts with the same chances share one count.
using ShareKey = std::array<int, 6>;
ShareKey ShareKeyOf(const Cut& cut);

// The shares of hand classes as shares of the rules' outcomes.
OutcomeShares ByOutcome(const std::array<double, strategy::kHandClassCount>& by_class);

// Counts the shares at `cut` exactly: about half a second on every core, so call it from a
// worker thread. Gives nothing when `stop` is set before it ends.
std::optional<OutcomeShares> CountExpectedShares(const Cut& cut, const std::atomic<bool>& stop);

}  // namespace tabrill::play
