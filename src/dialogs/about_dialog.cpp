#include "about_dialog.h"

#include "command_button.h"
#include "deck.h"
#include "design_style.h"
#include "hands.h"

namespace tabrill {

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(font);
  SetTextColour(*label, Qt::white);
  return label;
}

PictureBox* MakeCard(QWidget* parent, const char* name, int left) {
  auto* card = new PictureBox(parent);
  card->setObjectName(name);
  PlaceTwips(*card, left, 1200, 1215, 1695);
  SetBackground(*card, parent->palette().color(QPalette::Base));
  return card;
}

}  // namespace

About::About(QWidget& main, GameState& state, Seams& seams)
    : FormWindow(&main, kWidth, kHeight),
      Label1(MakeLabel(this, "Label1", tr("Tabrill 2.01"), SerifFont(12, true))),
      Label3(MakeLabel(this, "Label3", tr("A game of draw poker with a bonus card and a cut"),
                       SerifFont(9, false))),
      Label2(MakeLabel(this, "Label2", tr("Written and drawn by the makers of Tabrill"),
                       SerifFont(9, false))),
      Label4(MakeLabel(this, "Label4", tr("Free to play and share"), SerifFont(9, false))),
      Label5(MakeLabel(this, "Label5",
                       tr("Questions, ideas and reports of faults are welcome. Send them to "
                          "the makers of Tabrill through the place where you found this game."),
                       SerifFont(9.75, false))),
      // Created in this order so that each face lies over the one before it.
      AboutCard1(MakeCard(this, "AboutCard1", 120)),
      AboutCard2(MakeCard(this, "AboutCard2", 480)),
      AboutCard3(MakeCard(this, "AboutCard3", 840)),
      AboutOK(new CommandButton(tr("&OK"), this)),
      state_(state),
      seams_(seams) {
  setObjectName("About");
  setWindowTitle(tr("About Tabrill 32-Bit Version 3.0"));
  setWindowIcon(ProgramIcon());
  setModal(true);
  SetBackground(*this, kDialogGrey);

  PlaceTwips(*Label1, 3240, 240, 1575, 255);
  PlaceTwips(*Label3, 1920, 600, 4815, 255);
  PlaceTwips(*Label2, 1920, 840, 4695, 255);
  PlaceTwips(*Label4, 3240, 1080, 1695, 255);
  PlaceTwips(*Label5, 2400, 1320, 4335, 1455);
  Label5->setWordWrap(true);
  Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  AboutOK->setObjectName("AboutOK");
  AboutOK->setFont(SansFont(8.25, true));
  PlaceTwips(*AboutOK, 2760, 2880, 1935, 615);
  AboutOK->setDefault(true);
  AboutOK->setFocus();
  connect(AboutOK, &QPushButton::clicked, this, &QDialog::accept);
}

void About::Load() {
  PlaceAt(CentredLeft(state_.MainWidth), CentredTop(state_.MainHeight));
  for (PictureBox* card : {AboutCard1, AboutCard2, AboutCard3}) {
    card->SetPicture(RandomInt(seams_.random, 0, 51));
  }
}

}  // namespace tabrill
