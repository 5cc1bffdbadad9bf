/*
 * Builds the options form, loads it from the game and blocks until it closes.
 */
#include "options.h"

#include "option_form.h"

namespace tabrill {

void ShowOptions(QWidget& main, GameState& state, Seams& seams) {
  OptionForm dialog(main, state, seams);
  dialog.Load();
  dialog.exec();
}

}  // namespace tabrill
