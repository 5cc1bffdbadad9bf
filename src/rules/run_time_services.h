// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hand_listener.h"
#include "run_time.h"

namespace tabrill {

// The run-time services the rule steps use: the message boxes, the random generator, the table's
// controls, and the listeners that hear what happened in a hand.
struct RunTimeServices {
  MessageBoxes& boxes;
  RandomSource& random;
  TableControls& table;
  HandListeners listeners{};
};

}  // namespace tabrill
