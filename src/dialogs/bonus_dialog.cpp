// SPDX-License-Identifier: GPL-3.0-or-later
#include "bonus_dialog.h"

#include "card_pictures.h"
#include "command_button.h"
#include "design_style.h"
#include "outer_size.h"
#include "twips.h"

namespace tabrill {

// The dialog keeps its own copy of `confirm`, set before exec so that the very first press is put
// to it. `answer` is captured by reference, which holds because the dialog and its connection end
// before this call returns.
void BonusDialog::Run(QWidget& table, const GameState& state,
                      const std::function<void(BonusChoice)>& answer,
                      const std::function<bool(BonusChoice)>& confirm) {
  BonusDialog dialog(table, state);
  dialog.confirm_ = confirm;
  dialog.Load();
  // Told inside the press of the button (or the close box) that ends the offer: input that
  // arrives while the dialog's loop winds down then finds the hand already answered.
  connect(&dialog, &QDialog::finished, &dialog, [&dialog, &answer] { answer(dialog.Choice()); });
  dialog.exec();
}

BonusDialog::BonusDialog(QWidget& table, const GameState& state)
    : FixedDialog(&table, kWidth, kHeight),
      table_(table),
      state_(state),
      card_bonus_(new PictureBox(this)) {
  setObjectName("Bonus");
  setWindowTitle("You Have a Bonus Card!");
  setWindowIcon(ProgramIcon());
  setModal(true);
  setFont(SansFont(8.25, true));
  SetBackground(*this, kDialogGrey);

  card_bonus_->setObjectName("CardBonus");
  PlaceTwips(*card_bonus_, 240, 120, 1335, 1695);
  SetBackground(*card_bonus_, palette().color(QPalette::Base));

  auto* label = new QLabel(
      "Take Bonus Card And Click On The Desired Card To Change. Otherwise Click On Discard Bonus.",
      this);
  label->setObjectName("Label1");
  PlaceTwips(*label, 1800, 240, 3135, 1215);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setWordWrap(true);
  label->setFont(SerifFont(12, true));
  SetTextColour(*label, Qt::white);

  auto* take = new CommandButton("&Take Bonus Card", this);
  take->setObjectName("BonusTake");
  PlaceTwips(*take, 480, 2160, 1935, 495);
  auto* discard = new CommandButton("&Discard Bonus", this);
  discard->setObjectName("BonusDiscard");
  PlaceTwips(*discard, 2760, 2160, 1815, 495);
  setTabOrder(take, discard);

  // Both buttons go through Choose. Closing by the frame does not: it rejects the dialog without
  // asking confirm_, and choice_ keeps its starting value, Close.
  connect(take, &QPushButton::clicked, this, [this] { Choose(BonusChoice::Take); });
  connect(discard, &QPushButton::clicked, this, [this] { Choose(BonusChoice::Discard); });
}

// Only the left edge is centred. The top edge, not the middle, goes to half the table's present
// height: a table 7200 twips high puts it at 3600.
void BonusDialog::Load() {
  const float table_height = PixelsToTwips(OuterSize(table_).height());
  PlaceAt(CentredLeft(state_.MainWidth), table_height / 2.0f);
  card_bonus_->SetPicture(state_.BonusCard.Picture);
}

// An empty confirm_ means no question is asked; a refusal leaves choice_ as it was. The choice
// must be stored before accept, because accept emits finished, and the handler connected in Run
// reads Choice() there and then.
void BonusDialog::Choose(BonusChoice choice) {
  if (confirm_ && !confirm_(choice)) return;
  choice_ = choice;
  accept();
}

}  // namespace tabrill
