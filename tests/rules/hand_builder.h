#pragma once

#include <string_view>

#include "game_state.h"

namespace tabrill::testing {

// Fills the hand from a short text such as "KS 2H 2C 9D AH" (ranks A 2-9 T J Q K, suits H D C S).
void SetHand(GameState& state, std::string_view cards);

// The card named by "QS" and so on.
CardRec Card(std::string_view name);

}  // namespace tabrill::testing
