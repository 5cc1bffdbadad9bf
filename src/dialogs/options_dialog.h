// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "fixed_dialog.h"
#include "game_state.h"
#include "run_time_services.h"

namespace tabrill {

// The bet per hand, changeable between hands only, and how the deck is cut before a deal.
class OptionsDialog : public FixedDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 6525;
  static constexpr int kHeight = 2805;

  // The options, modal over the table window and centred on its saved size.
  static void Run(QWidget& table, GameState& state, RunTimeServices& services);

  OptionsDialog(QWidget& table, GameState& state, RunTimeServices& services);

  // Centres the dialog on the table's saved size and loads the controls from the game.
  void Load();

 private:
  void ShowBet(int value);
  void CutChosen(bool at_card_number);
  void OptionOkClick();

  GameState& state_;
  RunTimeServices& services_;
  QLabel* money_label_ = nullptr;
  QScrollBar* money_bar_ = nullptr;
  QLineEdit* card_id_ = nullptr;
};

}  // namespace tabrill
