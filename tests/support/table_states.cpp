// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_states.h"

namespace tabrill::testing {

// Finds the first listed state matching the controls and the bonus flag.
const HandState* StateOf(const ControlStates& controls, bool bonus_pending, bool inside_dialog) {
  for (const HandState& state : kHandStates) {
    if (&state == &kHandStates[2] && !inside_dialog) continue;
    ControlStates expected = state.controls;
    // Makes View Cards match anything, so a pending bonus here resolves to kBonusOffered, listed
    // before kBonusTaken.
    if (inside_dialog) expected.view_cards = controls.view_cards;
    if (expected == controls && state.bonus_pending == bonus_pending) return &state;
  }
  return nullptr;
}

}  // namespace tabrill::testing
