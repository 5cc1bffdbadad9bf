// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "game_returns.h"
#include "pay_table.h"
#include "situation.h"

namespace tabrill::strategy {

// The share of each final hand class (indexed by HandClass) expected under best play of a
// setting: how often a player who always takes the best hold, and uses every bonus card best,
// ends a hand with it. The shares add up to 1. Pass Situation::NoBonus(), RandomCut() or
// FixedCut(n). The probabilities of the return table (return_table.h), counted exactly, one
// class at a time: each class builds its own counting tables for the time of its pass (6.7 MB
// more while it runs), so this takes about 0.5 s on 15 cores, 10 s on one; call it from a worker
// thread.
std::array<double, kHandClassCount> OutcomeShares(const PayTable& pay, const Situation& situation,
                                                  const ReturnsOptions& options = {});

}  // namespace tabrill::strategy
