#include "view_cards.h"

#include "twips.h"
#include "view_form.h"

namespace tabrill {

ViewCards::ViewCards(GameState& state, Seams& seams) : state_(state), seams_(seams) {}

ViewCards::~ViewCards() {
  // The window refers back to this object, so it must not outlive it.
  delete window_.data();
}

void ViewCards::Show(QWidget* parent) {
  if (window_) {
    window_->raise();
    window_->activateWindow();
    return;
  }
  auto* form = new ViewForm(*this, state_, seams_, parent);
  window_ = form;
  form->PlaceAt(ViewForm::kLeft, ViewForm::kTop);
  form->Load();
  form->show();
}

void ViewCards::Close() {
  if (window_) window_->close();
}

QWidget* ViewCards::Window() const {
  return window_.data();
}

}  // namespace tabrill
