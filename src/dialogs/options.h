#pragma once

#include <QWidget>

#include "game_state.h"
#include "seams.h"

namespace tabrill {

// The bet and cut options, modal, centred on the table's saved size.
void ShowOptions(QWidget& main, GameState& state, Seams& seams);

}  // namespace tabrill
