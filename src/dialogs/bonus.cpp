/*
 * Makes one bonus offer: Load fills and places the dialog, then exec holds the caller until it
 * closes.
 */
#include "bonus.h"

#include "bonus_dialog.h"

namespace tabrill {

void ShowBonus(QWidget& main, GameState& state, Seams& seams) {
  Bonus dialog(main, state, seams);
  dialog.Load();
  dialog.exec();
}

}  // namespace tabrill
