// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play_model.h"
#include "played_game.h"

namespace tabrill::testing {

// A played game with the one model of play among its listeners, first, as the table's
// windows have it. A suite using it links the model's library.
struct ModelGame : PlayedGame {
  ModelGame() { Listeners().Add(model); }
  play::PlayModel model{state};
};

}  // namespace tabrill::testing
