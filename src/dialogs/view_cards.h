#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>

#include "game_state.h"
#include "seams.h"

namespace tabrill {

// The modeless window for paying to look at the coming cards. This object lives for the run and
// keeps the window-level values; the window itself is built afresh at each opening.
class ViewCards {
 public:
  ViewCards(GameState& state, Seams& seams);
  ~ViewCards();

  // Opens the window (or raises it when it is already open).
  void Show(QWidget* parent);
  // Closes the window if it is open.
  void Close();
  // The open window, or nullptr.
  QWidget* Window() const;

  // A new deal starts a new shuffled deck: nothing of it has been paid for yet.
  void NewDeck() { PaidUpTo = 0; }

  std::int16_t PaidUpTo = 0;
  std::int16_t ViewedPicture = 0;

 private:
  GameState& state_;
  Seams& seams_;
  QPointer<QWidget> window_;
};

}  // namespace tabrill
