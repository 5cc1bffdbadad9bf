#include "view_form.h"

#include <cstdint>

#include "command_button.h"
#include "deck.h"
#include "design_style.h"
#include "hands.h"
#include "num_text.h"
#include "short_thumb_style.h"
#include "slider_input.h"
#include "view_cards.h"

namespace tabrill {

namespace {

// The slider reaches four positions past DeckPos; past 52 the deal goes on at 1.
int DeckPositionOf(int sliderValue) {
  return sliderValue > kDeckSize ? sliderValue - kDeckSize : sliderValue;
}

}  // namespace

ViewForm::ViewForm(ViewCards& owner, GameState& state, Seams& seams, QWidget* parent)
    : FormWindow(parent, kWidth, kHeight),
      ViewCard1(new PictureBox(this)),
      ViewScroll(new QScrollBar(Qt::Horizontal, this)),
      ViewOK(new CommandButton(tr("&OK"), this)),
      owner_(owner),
      state_(state),
      seams_(seams) {
  setObjectName("ViewForm");
  setWindowTitle(tr("View Cards"));
  setWindowIcon(ProgramIcon());
  setAttribute(Qt::WA_DeleteOnClose);
  // The table alone keeps the program running.
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(SansFont(8.25, true));
  SetBackground(*this, kDialogGrey);

  ViewCard1->setObjectName("ViewCard1");
  PlaceTwips(*ViewCard1, 1320, 360, 1215, 1695);
  SetBackground(*ViewCard1, palette().color(QPalette::Base));

  ViewScroll->setObjectName("ViewScroll");
  PlaceTwips(*ViewScroll, 240, 2400, 3495, 255);
  ViewScroll->setRange(1, 52);
  ViewScroll->setSingleStep(1);
  ViewScroll->setPageStep(10);
  ViewScroll->setValue(1);
  // A drag pays once, where the thumb is let go.
  ViewScroll->setTracking(false);
  UseShortThumb(*ViewScroll);
  UseSliderInput(*ViewScroll);
  ViewScroll->setAccessibleName(tr("Deck position to look at"));

  ViewOK->setObjectName("ViewOK");
  PlaceTwips(*ViewOK, 1200, 3120, 1575, 495);
  setTabOrder(ViewScroll, ViewOK);

  connect(ViewScroll, &QScrollBar::valueChanged, this, &ViewForm::ViewScrollChange);
  connect(ViewOK, &QPushButton::clicked, this, &QWidget::close);
}

void ViewForm::Load() {
  const int before = ViewScroll->value();
  ViewScroll->setValue(state_.DeckPos);
  // The first card is paid for like any other, also when the slider is already there.
  if (ViewScroll->value() == before) ViewScrollChange(ViewScroll->value());
  ViewScroll->setMaximum(state_.DeckPos + 4);
  ViewScroll->setMinimum(state_.DeckPos);
  // A refused first look has paid for nothing, so the picture stays empty.
  if (!changeRefused_) ShowViewedCard();
}

void ViewForm::ViewScrollChange(int position) {
  changeRefused_ = static_cast<std::int64_t>(state_.Money) - state_.Bet <= 0;
  if (changeRefused_) {
    seams_.boxes.Show("Not Enough Money To View Next Card!", BoxStyle::Ok);
    return;
  }
  if (owner_.PaidUpTo < position) {
    state_.Money -= state_.Bet;
    const bool betLowered = state_.Money < state_.Bet;
    if (betLowered) state_.Bet = state_.Money;
    seams_.table.SetMoneyCaption(NumText(state_.Money));
    if (betLowered) seams_.table.SetBetCaption(NumText(state_.Bet));
    owner_.PaidUpTo = static_cast<std::int16_t>(position);
  }
  ShowViewedCard();
}

void ViewForm::ShowViewedCard() {
  // A position no card holds (none after a shuffle) leaves the card last found.
  const CardRec card = CardAt(state_, DeckPositionOf(ViewScroll->value()));
  if (card.Rank != 0) owner_.ViewedPicture = card.Picture;
  ViewCard1->SetPicture(owner_.ViewedPicture);
}

}  // namespace tabrill
