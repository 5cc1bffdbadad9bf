/*
 * Builds the about box on the stack, loads it, then blocks until the player closes it.
 */
#include "about.h"

#include "about_dialog.h"

namespace tabrill {

void ShowAbout(QWidget& main, GameState& state, Seams& seams) {
  About dialog(main, state, seams);
  dialog.Load();
  dialog.exec();
}

}  // namespace tabrill
