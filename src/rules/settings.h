// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "game_state.h"
#include "run_time_services.h"

namespace tabrill {

// How the coming deals are cut: at random, or at CutCard. It holds at once, also when the
// options are then cancelled.
void ChooseCut(GameState& state, RunTimeServices& services, bool at_card_number);

// The options' OK: with the fixed cut the typed card number must read as 1..52, or a box says
// so and nothing is stored; then the cut card and the bet are stored and the bet is shown.
// Returns whether they were stored.
bool ApplyOptions(GameState& state, RunTimeServices& services, std::string_view card_number,
                  std::int32_t bet);

}  // namespace tabrill
