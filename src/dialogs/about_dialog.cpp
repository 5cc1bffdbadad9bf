// SPDX-License-Identifier: GPL-3.0-or-later
#include "about_dialog.h"

#include <QLabel>

#include "card_pictures.h"
#include "command_button.h"
#include "deck.h"
#include "design_style.h"

namespace tabrill {

namespace {

// The parent owns the label, so callers may use the returned pointer just to place it and let it
// go.
QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(font);
  SetTextColour(*label, Qt::white);
  return label;
}

}  // namespace

// Load runs before exec so that the box first appears already in place and with its faces dealt.
// The references handed to the dialog need only last as long as this call.
void AboutDialog::Run(QWidget& table, const GameState& state, RandomSource& random) {
  AboutDialog dialog(table, state, random);
  dialog.Load();
  dialog.exec();
}

AboutDialog::AboutDialog(QWidget& table, const GameState& state, RandomSource& random)
    : FixedDialog(&table, kWidth, kHeight), state_(state), random_(random) {
  setObjectName("About");
  setWindowTitle("About Tabrill 32-Bit Version 3.0");
  setWindowIcon(ProgramIcon());
  setModal(true);
  SetBackground(*this, kDialogGrey);

  PlaceTwips(*MakeLabel(this, "Label1", "Tabrill 2.01", SerifFont(12, true)), 3240, 240, 1575, 255);
  PlaceTwips(*MakeLabel(this, "Label3", "A game of draw poker with a bonus card and a cut",
                        SerifFont(9, false)),
             1920, 600, 4815, 255);
  PlaceTwips(
      *MakeLabel(this, "Label2", "Written and drawn by the makers of Tabrill", SerifFont(9, false)),
      1920, 840, 4695, 255);
  PlaceTwips(*MakeLabel(this, "Label4", "Free to play and share", SerifFont(9, false)), 3240, 1080,
             1695, 255);
  QLabel* label5 = MakeLabel(this, "Label5",
                             "Questions, ideas and reports of faults are welcome. Send them to "
                             "the makers of Tabrill through the place where you found this game.",
                             SerifFont(9.75, false));
  PlaceTwips(*label5, 2400, 1320, 4335, 1455);
  label5->setWordWrap(true);
  label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // Created in this order so that each face lies over the one before it.
  constexpr std::array<int, 3> kCardLeft = {120, 480, 840};
  // The lefts step by 360 and each face is 1215 wide, so a later face leaves just a 360 strip of
  // the one beneath in view. The last ends at 840 + 1215 = 2055, short of the long label at 2400.
  for (std::size_t i = 0; i < about_cards_.size(); ++i) {
    auto* card = new PictureBox(this);
    card->setObjectName(QString("AboutCard%1").arg(i + 1));
    PlaceTwips(*card, kCardLeft[i], 1200, 1215, 1695);
    SetBackground(*card, palette().color(QPalette::Base));
    about_cards_[i] = card;
  }

  auto* ok = new CommandButton("&OK", this);
  ok->setObjectName("AboutOK");
  ok->setFont(SansFont(8.25, true));
  PlaceTwips(*ok, 2760, 2880, 1935, 615);
  // As the default button it answers Enter, and with the focus it answers the space bar too.
  ok->setDefault(true);
  ok->setFocus();
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// Needs the picture boxes the constructor stored in about_cards_. A saved width of 9675 gives a
// left edge of (9675 - 7275) / 2 = 1200. The three draws are not compared with one another, so one
// face may turn up twice.
void AboutDialog::Load() {
  PlaceAt(CentredLeft(state_.MainWidth), CentredTop(state_.MainHeight));
  for (PictureBox* card : about_cards_) card->SetPicture(RandomInt(random_, 0, 51));
}

}  // namespace tabrill
