#pragma once

#include <QWidget>

#include "game_state.h"
#include "seams.h"

namespace tabrill {

// The about box with three random faces, modal, centred on the table's saved size.
void ShowAbout(QWidget& main, GameState& state, Seams& seams);

}  // namespace tabrill
