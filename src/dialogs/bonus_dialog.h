// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPushButton>
#include <functional>

#include "bonus.h"
#include "fixed_dialog.h"
#include "game_state.h"
#include "picture_box.h"

namespace tabrill {

// The offer of a bonus card after the draw: take it, to place it with the next card click, or
// discard it. The dialog only reports the choice; the rules act on it.
class BonusDialog : public FixedDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 5325;
  static constexpr int kHeight = 2880;

  // Offers BonusCard modally over the table window and hands the player's answer to `answer` as
  // the offer closes, before the table can take any other input.
  // `confirm`, when given, is asked before a Take or Discard closes the offer: false keeps it
  // open for the player to choose again.
  static void Run(QWidget& table, const GameState& state,
                  const std::function<void(BonusChoice)>& answer,
                  const std::function<bool(BonusChoice)>& confirm = {});

  BonusDialog(QWidget& table, const GameState& state);

  // Places the dialog from the saved table width and the table's current height, and shows the
  // offered card.
  void Load();
  // Take or Discard as pressed; Close while neither was.
  BonusChoice Choice() const { return choice_; }

 private:
  void Choose(BonusChoice choice);

  QWidget& table_;
  const GameState& state_;
  std::function<bool(BonusChoice)> confirm_;
  PictureBox* card_bonus_;
  BonusChoice choice_ = BonusChoice::Close;
};

}  // namespace tabrill
