#pragma once

#include "game_state.h"
#include "seams.h"

namespace tabrill {

// Starts a game: $5000, a bet of $100, the fixed cut back at card 1, the displays and pointers
// reset. Cards on the table, holds, cut mode and a pending bonus stay as they are.
void NewGame(GameState& state, TableControls& table);

// Empties the deck table, the holds and the bonus before a deal.
void ClearTable(GameState& state);

}  // namespace tabrill
