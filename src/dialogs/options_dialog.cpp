// SPDX-License-Identifier: GPL-3.0-or-later
#include "options_dialog.h"

#include <QColor>
#include <QGroupBox>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "amount_text.h"
#include "card_pictures.h"
#include "command_button.h"
#include "design_style.h"
#include "settings.h"
#include "short_thumb_style.h"
#include "slider_input.h"

namespace tabrill {

namespace {

QString MoneyText(int value) {
  return "$" + QString::fromStdString(FormatAmountSpaced(value));
}

// The cut frame is painted white whatever the desktop's colours, so the text on it (its title
// and the cut captions over it) takes its colours from here with the ground, never from the
// palette, whose text may be as light as the frame (a dark theme).
struct FramePaint {
  QColor ground;
  QColor text;
  QColor disabled_text;
};
const FramePaint kCutFramePaint{Qt::white, Qt::black, QColor(0x80, 0x80, 0x80)};

void PaintOnFrame(QWidget& widget, const FramePaint& paint) {
  QPalette palette = widget.palette();
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Active, role, paint.text);
    palette.setColor(QPalette::Inactive, role, paint.text);
    palette.setColor(QPalette::Disabled, role, paint.disabled_text);
  }
  // The round of a radio button is filled with Base and marked in Text: white and black, as
  // the frame around it.
  palette.setColor(QPalette::Base, paint.ground);
  widget.setPalette(palette);
}

}  // namespace

// Returns nothing: whatever the player settles is passed on by the dialog's handlers while exec
// runs.
void OptionsDialog::Run(QWidget& table, GameState& state, RunTimeServices& services) {
  OptionsDialog dialog(table, state, services);
  dialog.Load();
  dialog.exec();
}

OptionsDialog::OptionsDialog(QWidget& table, GameState& state, RunTimeServices& services)
    : FixedDialog(&table, kWidth, kHeight), state_(state), services_(services) {
  setObjectName("OptionForm");
  setWindowTitle("Tabrill Option");
  setWindowIcon(ProgramIcon());
  setModal(true);
  setFont(SansFont(8.25, true));

  auto* money_frame = new QGroupBox("Initialiaze Your Bet", this);
  money_frame->setObjectName("MoneyFrame");
  PlaceTwips(*money_frame, 360, 240, 2295, 1335);
  money_label_ = new QLabel(money_frame);
  money_label_->setObjectName("MoneyLabel");
  PlaceTwips(*money_label_, 720, 480, 975, 375);

  // Created in this order, so that each control lies above the frame around it.
  money_bar_ = new QScrollBar(Qt::Horizontal, this);
  money_bar_->setObjectName("MoneyBar");
  PlaceTwips(*money_bar_, 1080, 1200, 975, 255);
  money_bar_->setRange(0, 1000);
  money_bar_->setSingleStep(100);
  money_bar_->setPageStep(1000);
  money_bar_->setValue(100);
  // A drag sets the bet once, where the thumb is let go.
  money_bar_->setTracking(false);
  UseShortThumb(*money_bar_);
  UseSliderInput(*money_bar_);
  money_bar_->setAccessibleName("Bet per hand");

  auto* cut_frame = new QGroupBox("Cut Cards Options", this);
  cut_frame->setObjectName("CutCardsFrame");
  PlaceTwips(*cut_frame, 2760, 240, 3495, 1335);
  SetBackground(*cut_frame, kCutFramePaint.ground);
  PaintOnFrame(*cut_frame, kCutFramePaint);

  // The cut options lie over the white frame but belong to the dialog, one group of two.
  auto* random_cut = new QRadioButton("Cut Cards Randomly", this);
  random_cut->setObjectName("RandomCut");
  PlaceTwips(*random_cut, 3000, 720, 2175, 255);
  auto* number_cut = new QRadioButton("Cut Cards At Card Number:", this);
  number_cut->setObjectName("NumberCut");
  PlaceTwips(*number_cut, 3000, 1080, 2655, 255);
  PaintOnFrame(*random_cut, kCutFramePaint);
  PaintOnFrame(*number_cut, kCutFramePaint);
  card_id_ = new QLineEdit(QStringLiteral("1"), this);
  card_id_->setObjectName("CardID");
  PlaceTwips(*card_id_, 5640, 1080, 375, 285);
  card_id_->setAccessibleName("Card number to cut at");

  auto* ok = new CommandButton("&OK", this);
  ok->setObjectName("OptionOK");
  PlaceTwips(*ok, 1320, 1920, 1455, 615);
  auto* cancel = new CommandButton("&Cancel", this);
  cancel->setObjectName("OptionCancel");
  PlaceTwips(*cancel, 3480, 1920, 1455, 615);

  setTabOrder(random_cut, number_cut);
  setTabOrder(number_cut, card_id_);
  setTabOrder(card_id_, ok);
  setTabOrder(ok, cancel);
  setTabOrder(cancel, money_bar_);
  // The bet bar comes last in the tab order, so the keyboard starts at the cut.
  random_cut->setFocus();

  connect(money_bar_, &QScrollBar::valueChanged, this, &OptionsDialog::ShowBet);
  // Selecting an option in code counts as clicking it, so both follow the checked state.
  connect(number_cut, &QRadioButton::toggled, this, [this](bool on) {
    if (on) CutChosen(true);
  });
  connect(random_cut, &QRadioButton::toggled, this, [this](bool on) {
    if (on) CutChosen(false);
  });
  connect(ok, &QPushButton::clicked, this, &OptionsDialog::OptionOkClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Expects a newly built dialog, with neither cut button checked, so that the last step is sure to
// toggle one and run CutChosen. That call sets whether the card number can be edited.
void OptionsDialog::Load() {
  PlaceAt(CentredLeft(state_.MainWidth), CentredTop(state_.MainHeight));
  money_bar_->setValue(static_cast<std::int16_t>(state_.Bet));
  // The bar emits no change when the bet equals the 100 it was built with, so the label is filled
  // here and not left to ShowBet. The text comes from the bar because setValue clamps to 0 to
  // 1000: a bet of 1500 shows as 1000.
  money_label_->setText(MoneyText(money_bar_->value()));
  // The bar is locked while the table does not allow a deal; its value is still passed on by OK.
  money_bar_->setEnabled(services_.table.DealEnabled());
  card_id_->setText(QString::fromStdString(FormatAmount(state_.CutCard)));
  // The buttons are found by object name, so these strings must match the names set in the
  // constructor; findChild returns null for a name it does not know.
  auto* cut = findChild<QRadioButton*>(state_.CutAtNumber == 0 ? "RandomCut" : "NumberCut");
  cut->setChecked(true);
}

void OptionsDialog::ShowBet(int value) {
  money_label_->setText(MoneyText(value));
}

// Runs during Load as well as on a click, and hands the choice over at once without waiting for
// OK. The bet and the card number go only through OptionOkClick.
void OptionsDialog::CutChosen(bool at_card_number) {
  card_id_->setEnabled(at_card_number);
  ChooseCut(state_, services_, at_card_number);
}

// The text is passed as typed, whichever cut is chosen, and judging it is left to ApplyOptions. A
// false result keeps the dialog open with the player's entries still in it.
void OptionsDialog::OptionOkClick() {
  if (ApplyOptions(state_, services_, card_id_->text().toStdString(), money_bar_->value())) {
    accept();
  }
}

}  // namespace tabrill
