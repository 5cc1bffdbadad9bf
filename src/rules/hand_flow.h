// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game_state.h"
#include "paid_look.h"
#include "run_time_services.h"

namespace tabrill {

// New Deal: refused with the bonus-card error while a taken bonus card waits to be placed;
// otherwise clears the table, shuffles and cuts, deals five cards and shows them. The new deck
// has not been looked at yet. Returns whether it dealt.
bool DealHand(GameState& state, PaidLooks& looks, RunTimeServices& services);

// Keeps or releases the card in slot 1..5 for the draw.
void ToggleHold(GameState& state, RunTimeServices& services, int slot);

// Go: deals into every slot not held and shows the hand.
void DrawHand(GameState& state, RunTimeServices& services);

}  // namespace tabrill
