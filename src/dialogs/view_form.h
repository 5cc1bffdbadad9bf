#pragma once

#include <QPushButton>
#include <QScrollBar>

#include "form_window.h"
#include "game_state.h"
#include "picture_box.h"
#include "seams.h"

namespace tabrill {

class ViewCards;

// The window that shows a coming card of the deck, one bet for each position beyond the
// highest already paid for.
class ViewForm : public FormWindow {
  Q_OBJECT

 public:
  static constexpr int kLeft = 2325;
  static constexpr int kTop = 1680;
  static constexpr int kWidth = 4110;
  static constexpr int kHeight = 4020;

  ViewForm(ViewCards& owner, GameState& state, Seams& seams, QWidget* parent);

  // Sets the slider over DeckPos to DeckPos + 4, paying for the first card like any other.
  void Load();

  PictureBox* ViewCard1;
  QScrollBar* ViewScroll;
  QPushButton* ViewOK;

 private:
  void ViewScrollChange(int position);
  void ShowViewedCard();

  ViewCards& owner_;
  GameState& state_;
  Seams& seams_;
  bool changeRefused_ = false;  // whether the last change was refused for too little money
};

}  // namespace tabrill
