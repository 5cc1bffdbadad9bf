// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>

#include "cut.h"
#include "hand_class.h"
#include "outcome.h"

namespace tabrill::play {

// What best play at a cut comes to hand by hand: the share of each outcome, indexed by
// Outcome (how often a player who always takes the best hold and uses every bonus card best
// ends a hand with it), and how far one hand's net win strays from its mean, in bets.
struct OutcomeShares {
  std::array<double, kOutcomes> share{};
  double standard_deviation = 0;

  double operator[](std::size_t outcome) const { return share[outcome]; }
  double& operator[](std::size_t outcome) { return share[outcome]; }
  friend bool operator==(const OutcomeShares&, const OutcomeShares&) = default;
};

// What the shares of a cut depend on: the chance of a bonus card, in 52nds, after each number
// of cards drawn. Cuts with the same chances share one count.
using ShareKey = std::array<int, 6>;
ShareKey ShareKeyOf(const Cut& cut);

// The shares of hand classes as shares of the rules' outcomes.
std::array<double, kOutcomes> ByOutcome(
    const std::array<double, strategy::kHandClassCount>& by_class);

// Counts the shares and the standard deviation at `cut` exactly, from the return table: about half
// a second on every core, so call it from a worker thread. Gives nothing when `stop` is set before
// it ends.
std::optional<OutcomeShares> CountExpectedShares(const Cut& cut, const std::atomic<bool>& stop);

}  // namespace tabrill::play
