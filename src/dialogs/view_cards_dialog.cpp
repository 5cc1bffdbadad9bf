// SPDX-License-Identifier: GPL-3.0-or-later
#include "view_cards_dialog.h"

#include "card_pictures.h"
#include "command_button.h"
#include "design_style.h"
#include "short_thumb_style.h"
#include "slider_input.h"

namespace tabrill {

ViewCardsDialog& ViewCardsDialog::Open(QPointer<ViewCardsDialog>& open, QWidget* parent,
                                       GameState& state, PaidLooks& looks,
                                       RunTimeServices& services) {
  if (open) {
    open->raise();
    open->activateWindow();
    return *open;
  }
  // Parented to the table, which it never outlives; closing it deletes it.
  open = new ViewCardsDialog(parent, state, looks, services);
  open->PlaceAt(kLeft, kTop);
  open->Load();
  open->show();
  return *open;
}

ViewCardsDialog::ViewCardsDialog(QWidget* parent, GameState& state, PaidLooks& looks,
                                 RunTimeServices& services)
    : FixedDialog(parent, kWidth, kHeight),
      state_(state),
      looks_(looks),
      services_(services),
      view_card_(new PictureBox(this)),
      view_scroll_(new QScrollBar(Qt::Horizontal, this)) {
  setObjectName("ViewForm");
  setWindowTitle("View Cards");
  setWindowIcon(ProgramIcon());
  setAttribute(Qt::WA_DeleteOnClose);
  // The table alone keeps the program running.
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(SansFont(8.25, true));
  SetBackground(*this, kDialogGrey);

  view_card_->setObjectName("ViewCard1");
  PlaceTwips(*view_card_, 1320, 360, 1215, 1695);
  SetBackground(*view_card_, palette().color(QPalette::Base));

  view_scroll_->setObjectName("ViewScroll");
  PlaceTwips(*view_scroll_, 240, 2400, 3495, 255);
  view_scroll_->setRange(1, 52);
  view_scroll_->setSingleStep(1);
  view_scroll_->setPageStep(10);
  view_scroll_->setValue(1);
  // A drag pays once, where the thumb is let go.
  view_scroll_->setTracking(false);
  UseShortThumb(*view_scroll_);
  UseSliderInput(*view_scroll_);
  view_scroll_->setAccessibleName("Deck position to look at");

  auto* ok = new CommandButton("&OK", this);
  ok->setObjectName("ViewOK");
  PlaceTwips(*ok, 1200, 3120, 1575, 495);
  setTabOrder(view_scroll_, ok);

  connect(view_scroll_, &QScrollBar::valueChanged, this, &ViewCardsDialog::ViewScrollChange);
  connect(ok, &QPushButton::clicked, this, &QWidget::close);
}

void ViewCardsDialog::Load() {
  const int before = view_scroll_->value();
  view_scroll_->setValue(state_.DeckPos);
  // The first card is paid for like any other, also when the slider is already there.
  if (view_scroll_->value() == before) ViewScrollChange(view_scroll_->value());
  view_scroll_->setMaximum(state_.DeckPos + 4);
  view_scroll_->setMinimum(state_.DeckPos);
  // A refused first look has paid for nothing, so the picture stays empty: a screen reader is
  // told why.
  if (last_look_ != LookCharge::Refused) {
    ShowViewedCard();
  } else if (view_card_->PictureIndex() < 0) {
    view_card_->setAccessibleName("No card shown: not enough money for a look");
  }
}

void ViewCardsDialog::ViewScrollChange(int value) {
  last_look_ = PayForLook(state_, looks_, services_, value);
  if (last_look_ == LookCharge::Refused) {
    // The refusal's box has closed: the keyboard comes back to the slider it was on.
    if (isVisible()) {
      activateWindow();
      view_scroll_->setFocus();
    }
    return;
  }
  ShowViewedCard();
}

void ViewCardsDialog::ShowViewedCard() {
  view_card_->SetPicture(FindViewedPicture(state_, looks_, view_scroll_->value()));
}

}  // namespace tabrill
