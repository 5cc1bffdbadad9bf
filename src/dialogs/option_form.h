#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "form_window.h"
#include "game_state.h"
#include "seams.h"

namespace tabrill {

// The bet per hand, changeable between hands only, and how the deck is cut before a deal.
class OptionForm : public FormWindow {
  Q_OBJECT

 public:
  static constexpr int kWidth = 6525;
  static constexpr int kHeight = 2805;

  OptionForm(QWidget& main, GameState& state, Seams& seams);

  // Centres the dialog on the table's saved size and loads the controls from the game.
  void Load();

  QGroupBox* MoneyFrame;
  QLabel* MoneyLabel;
  QScrollBar* MoneyBar;
  QGroupBox* CutCardsFrame;
  QRadioButton* RandomCut;
  QRadioButton* NumberCut;
  QLineEdit* CardID;
  QPushButton* OptionOK;
  QPushButton* OptionCancel;

 private:
  void MoneyBarChange(int value);
  void NumberCutClick();
  void RandomCutClick();
  void OptionOKClick();

  GameState& state_;
  Seams& seams_;
};

}  // namespace tabrill
