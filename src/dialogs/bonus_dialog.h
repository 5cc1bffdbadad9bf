#pragma once

#include <QLabel>
#include <QPushButton>

#include "form_window.h"
#include "game_state.h"
#include "picture_box.h"
#include "seams.h"

namespace tabrill {

// The offer of a bonus card after the draw: take it to place it with the next card click, or
// discard it and have the hand scored as drawn.
class Bonus : public FormWindow {
  Q_OBJECT

 public:
  static constexpr int kWidth = 5325;
  static constexpr int kHeight = 2880;

  Bonus(QWidget& main, GameState& state, Seams& seams);

  // Places the dialog from the saved table width and the table's current height, and shows
  // the offered card.
  void Load();

  PictureBox* CardBonus;
  QLabel* Label1;
  QPushButton* BonusTake;
  QPushButton* BonusDiscard;

 private:
  void BonusTakeClick();
  void BonusDiscardClick();

  QWidget& main_;
  GameState& state_;
  Seams& seams_;
};

}  // namespace tabrill
