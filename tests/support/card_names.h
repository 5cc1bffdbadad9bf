// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "card.h"
#include "game_state.h"

namespace tabrill::testing {

// The card named by "QS" and so on: ranks A 2-9 T J Q K, suits H D C S.
Card CardNamed(std::string_view name);
// Its face index, PictureOf of that card.
int PictureNamed(std::string_view name);

// Fills the hand from a short text such as "KS 2H 2C 9D AH".
void SetHand(GameState& state, std::string_view cards);

}  // namespace tabrill::testing
