// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QScrollBar>

#include "fixed_dialog.h"
#include "game_state.h"
#include "paid_look.h"
#include "picture_box.h"
#include "run_time_services.h"

namespace tabrill {

// The modeless window that shows a coming card of the deck, one bet for each position beyond
// the highest already paid for. What was paid for lives in PaidLooks, beyond the window.
class ViewCardsDialog : public FixedDialog {
  Q_OBJECT

 public:
  static constexpr int kLeft = 2325;
  static constexpr int kTop = 1680;
  static constexpr int kWidth = 4110;
  static constexpr int kHeight = 4020;

  // Opens the window at its design place over `parent` and keeps it in `open`; when it is open
  // already, raises it and reloads nothing. Returns the open window.
  static ViewCardsDialog& Open(QPointer<ViewCardsDialog>& open, QWidget* parent, GameState& state,
                               PaidLooks& looks, RunTimeServices& services);

 private:
  ViewCardsDialog(QWidget* parent, GameState& state, PaidLooks& looks, RunTimeServices& services);

  // Sets the slider over DeckPos to DeckPos + 4, paying for the first card like any other.
  void Load();
  void ViewScrollChange(int value);
  void ShowViewedCard();

  GameState& state_;
  PaidLooks& looks_;
  RunTimeServices& services_;
  PictureBox* view_card_;
  QScrollBar* view_scroll_;
  LookCharge last_look_ = LookCharge::Free;  // what the last change of the slider came to
};

}  // namespace tabrill
