// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "fixed_dialog.h"
#include "game_state.h"
#include "picture_box.h"
#include "run_time.h"

namespace tabrill {

// The program's title, credits and three card faces dealt at random for each opening.
class AboutDialog : public FixedDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 7275;
  static constexpr int kHeight = 3570;

  // The about box, modal over the table window and centred on its saved size.
  static void Run(QWidget& table, const GameState& state, RandomSource& random);

  AboutDialog(QWidget& table, const GameState& state, RandomSource& random);

  // Centres the dialog on the table's saved size and deals the three faces.
  void Load();

 private:
  const GameState& state_;
  RandomSource& random_;
  std::array<PictureBox*, 3> about_cards_{};
};

}  // namespace tabrill
