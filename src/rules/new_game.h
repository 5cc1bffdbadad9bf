// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game_state.h"
#include "run_time_services.h"

namespace tabrill {

// Starts a game: $5000, a bet of $100, the fixed cut back at card 1, the displays and pointers
// reset. Cards on the table, holds, cut mode and a pending bonus stay as they are.
void NewGame(GameState& state, RunTimeServices& services);

// The New Games command: above $5000 it asks first, and a No changes nothing; otherwise New Deal
// is opened and a game starts. Returns whether it started one.
bool AskForNewGame(GameState& state, RunTimeServices& services);

// Empties the deck table, the holds and the bonus before a deal.
void ClearTable(GameState& state);

}  // namespace tabrill
