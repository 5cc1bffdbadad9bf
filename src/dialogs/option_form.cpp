/*
 * Lets the player set the bet and the way the deck is cut, working straight on the game state. The
 * constructor builds the controls and connects them, and Load must then copy the state into them
 * before the form is shown. The choice between the two cuts is written to the state as soon as a
 * radio button turns on, while the bet and the card number wait for OK. OK checks the card number
 * first, and a bad one leaves the form open with neither value stored.
 */
#include "option_form.h"

#include "card_number.h"
#include "command_button.h"
#include "design_style.h"
#include "hands.h"
#include "num_text.h"
#include "short_thumb_style.h"
#include "slider_input.h"

namespace tabrill {

namespace {

QString MoneyText(int value) {
  return "$" + QString::fromStdString(NumTextSpaced(value));
}

}  // namespace

// Members are built in the order the class declares them, so MoneyFrame must stay declared before
// MoneyLabel, which takes it as parent. The same order puts each frame beneath the controls laid
// over it, as later siblings are stacked on top.
OptionForm::OptionForm(QWidget& main, GameState& state, Seams& seams)
    : FormWindow(&main, kWidth, kHeight),
      MoneyFrame(new QGroupBox(tr("Initialiaze Your Bet"), this)),
      MoneyLabel(new QLabel(MoneyFrame)),
      MoneyBar(new QScrollBar(Qt::Horizontal, this)),
      CutCardsFrame(new QGroupBox(tr("Cut Cards Options"), this)),
      RandomCut(new QRadioButton(tr("Cut Cards Randomly"), this)),
      NumberCut(new QRadioButton(tr("Cut Cards At Card Number:"), this)),
      CardID(new QLineEdit(QStringLiteral("1"), this)),
      OptionOK(new CommandButton(tr("&OK"), this)),
      OptionCancel(new CommandButton(tr("&Cancel"), this)),
      state_(state),
      seams_(seams) {
  setObjectName("OptionForm");
  setWindowTitle(tr("Tabrill Option"));
  setWindowIcon(ProgramIcon());
  setModal(true);
  setFont(SansFont(8.25, true));

  MoneyFrame->setObjectName("MoneyFrame");
  PlaceTwips(*MoneyFrame, 360, 240, 2295, 1335);
  MoneyLabel->setObjectName("MoneyLabel");
  // Measured from the corner of MoneyFrame, its parent: 360 + 720 = 1080 in the dialog, level with
  // the left edge of the bar below.
  PlaceTwips(*MoneyLabel, 720, 480, 975, 375);

  MoneyBar->setObjectName("MoneyBar");
  PlaceTwips(*MoneyBar, 1080, 1200, 975, 255);
  MoneyBar->setRange(0, 1000);
  MoneyBar->setSingleStep(100);
  MoneyBar->setPageStep(1000);
  MoneyBar->setValue(100);
  // A drag sets the bet once, where the thumb is let go.
  MoneyBar->setTracking(false);
  UseShortThumb(*MoneyBar);
  UseSliderInput(*MoneyBar);
  MoneyBar->setAccessibleName(tr("Bet per hand"));

  CutCardsFrame->setObjectName("CutCardsFrame");
  PlaceTwips(*CutCardsFrame, 2760, 240, 3495, 1335);
  SetBackground(*CutCardsFrame, Qt::white);

  // The cut options lie over the white frame but belong to the dialog, one group of two.
  RandomCut->setObjectName("RandomCut");
  PlaceTwips(*RandomCut, 3000, 720, 2175, 255);
  NumberCut->setObjectName("NumberCut");
  PlaceTwips(*NumberCut, 3000, 1080, 2655, 255);
  CardID->setObjectName("CardID");
  PlaceTwips(*CardID, 5640, 1080, 375, 285);
  CardID->setAccessibleName(tr("Card number to cut at"));

  OptionOK->setObjectName("OptionOK");
  PlaceTwips(*OptionOK, 1320, 1920, 1455, 615);
  OptionCancel->setObjectName("OptionCancel");
  PlaceTwips(*OptionCancel, 3480, 1920, 1455, 615);

  setTabOrder(RandomCut, NumberCut);
  setTabOrder(NumberCut, CardID);
  setTabOrder(CardID, OptionOK);
  setTabOrder(OptionOK, OptionCancel);
  setTabOrder(OptionCancel, MoneyBar);
  // The bet bar comes last in the tab order, so the keyboard starts at the cut.
  RandomCut->setFocus();

  // Connected after the starting values are set, so the constructor itself never runs these
  // handlers.
  connect(MoneyBar, &QScrollBar::valueChanged, this, &OptionForm::MoneyBarChange);
  // A change of cut toggles both buttons, one on and one off; the test lets only the newly chosen
  // one act.
  connect(NumberCut, &QRadioButton::toggled, this, [this](bool on) {
    if (on) NumberCutClick();
  });
  connect(RandomCut, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RandomCutClick();
  });
  connect(OptionOK, &QPushButton::clicked, this, &OptionForm::OptionOKClick);
  connect(OptionCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void OptionForm::Load() {
  PlaceAt(CentredLeft(state_.MainWidth), CentredTop(state_.MainHeight));
  MoneyBar->setValue(static_cast<std::int16_t>(state_.Bet));
  // Set by hand because valueChanged is silent when the value stays the same: a bet of 100 equals
  // the bar's starting value and would leave the label blank. Reading the bar also shows the bet
  // as held to its range of 0 to 1000.
  MoneyLabel->setText(MoneyText(MoneyBar->value()));
  MoneyBar->setEnabled(seams_.table.DealEnabled());
  CardID->setText(QString::fromStdString(NumText(state_.CutCard)));
  // Neither button is checked in a new form, so the first Load toggles one and runs its handler,
  // which enables or disables CardID to match.
  if (state_.CutAtNumber == 0) {
    RandomCut->setChecked(true);
  } else {
    NumberCut->setChecked(true);
  }
}

void OptionForm::MoneyBarChange(int value) {
  MoneyLabel->setText(MoneyText(value));
}

void OptionForm::NumberCutClick() {
  CardID->setEnabled(true);
  state_.CutAtNumber = 1;
}

void OptionForm::RandomCutClick() {
  CardID->setEnabled(false);
  state_.CutAtNumber = 0;
}

// With a random cut the text of CardID is not read and the stored CutCard stays. Otherwise the
// number is checked before anything is written, so returning early keeps the old bet as well.
void OptionForm::OptionOKClick() {
  if (state_.CutAtNumber == 1) {
    const auto number = ReadCardNumber(CardID->text().toStdString());
    if (!number) {
      seams_.boxes.Show("Card Number Must Be Form 1 to 52", BoxStyle::OkExclamation,
                        "Invalid Card Number");
      return;
    }
    state_.CutCard = *number;
  }
  state_.Bet = MoneyBar->value();
  seams_.table.SetBetCaption(NumText(state_.Bet));
  accept();
}

}  // namespace tabrill
