#pragma once

#include <QLabel>
#include <QPushButton>

#include "form_window.h"
#include "game_state.h"
#include "picture_box.h"
#include "seams.h"

namespace tabrill {

// The program's title, credits and three card faces dealt at random for each opening.
class About : public FormWindow {
  Q_OBJECT

 public:
  static constexpr int kWidth = 7275;
  static constexpr int kHeight = 3570;

  About(QWidget& main, GameState& state, Seams& seams);

  // Centres the dialog on the table's saved size and deals the three faces.
  void Load();

  QLabel* Label1;
  QLabel* Label3;
  QLabel* Label2;
  QLabel* Label4;
  QLabel* Label5;
  PictureBox* AboutCard1;
  PictureBox* AboutCard2;
  PictureBox* AboutCard3;
  QPushButton* AboutOK;

 private:
  GameState& state_;
  Seams& seams_;
};

}  // namespace tabrill
