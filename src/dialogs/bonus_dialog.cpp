#include "bonus_dialog.h"

#include "command_button.h"
#include "design_style.h"
#include "hands.h"
#include "outer_size.h"
#include "scoring.h"
#include "twips.h"

namespace tabrill {

Bonus::Bonus(QWidget& main, GameState& state, Seams& seams)
    : FormWindow(&main, kWidth, kHeight),
      CardBonus(new PictureBox(this)),
      Label1(new QLabel(this)),
      BonusTake(new CommandButton(tr("&Take Bonus Card"), this)),
      BonusDiscard(new CommandButton(tr("&Discard Bonus"), this)),
      main_(main),
      state_(state),
      seams_(seams) {
  setObjectName("Bonus");
  setWindowTitle(tr("You Have a Bonus Card!"));
  setWindowIcon(ProgramIcon());
  setModal(true);
  setFont(SansFont(8.25, true));
  SetBackground(*this, kDialogGrey);

  CardBonus->setObjectName("CardBonus");
  PlaceTwips(*CardBonus, 240, 120, 1335, 1695);
  SetBackground(*CardBonus, palette().color(QPalette::Base));

  Label1->setObjectName("Label1");
  Label1->setText(
      tr("Take Bonus Card And Click On The Desired Card To Change. Otherwise Click On Discard "
         "Bonus."));
  PlaceTwips(*Label1, 1800, 240, 3135, 1215);
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label1->setWordWrap(true);
  Label1->setFont(SerifFont(12, true));
  SetTextColour(*Label1, Qt::white);

  BonusTake->setObjectName("BonusTake");
  PlaceTwips(*BonusTake, 480, 2160, 1935, 495);
  BonusDiscard->setObjectName("BonusDiscard");
  PlaceTwips(*BonusDiscard, 2760, 2160, 1815, 495);
  setTabOrder(BonusTake, BonusDiscard);

  connect(BonusTake, &QPushButton::clicked, this, &Bonus::BonusTakeClick);
  connect(BonusDiscard, &QPushButton::clicked, this, &Bonus::BonusDiscardClick);
}

void Bonus::Load() {
  const float mainHeight = PixelsToTwips(OuterSize(main_).height());
  PlaceAt(CentredLeft(state_.MainWidth), mainHeight / 2.0f);
  CardBonus->SetPicture(state_.BonusCard.Picture);
}

void Bonus::BonusTakeClick() {
  seams_.table.SetWindowPointer(Pointer::NoDrop);
  for (int slot = 1; slot <= kHandSize; ++slot) seams_.table.SetCardPointer(slot, Pointer::Icon);
  accept();
}

void Bonus::BonusDiscardClick() {
  state_.BonusPending = 0;
  state_.BonusCard.Suit = 0;
  state_.BonusCard.Rank = 0;
  accept();
  // The outcome box comes up once the offer has gone from the screen.
  ScoreHand(state_, seams_);
}

}  // namespace tabrill
