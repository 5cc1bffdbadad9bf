#pragma once

#include <QWidget>

#include "game_state.h"
#include "seams.h"

namespace tabrill {

// Offers BonusCard modally over the table window `main`, placed from the saved width and the
// table's current height. Returns once the dialog has closed: taken (pointers changed, bonus
// still pending), discarded (bonus cleared, hand scored), or closed by its frame (still pending).
void ShowBonus(QWidget& main, GameState& state, Seams& seams);

}  // namespace tabrill
