// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game_state.h"
#include "scoring.h"

namespace tabrill::testing {

// Ranks the five cards in the hand slots the plain way, by counting ranks and suits, without
// sorting: a second opinion on every hand the game scores.
Outcome JudgeHand(const GameState& state);

}  // namespace tabrill::testing
