// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include <QLabel>
#include <QPushButton>

#include "about_dialog.h"
#include "dialog_fixture.h"
#include "picture_box.h"

namespace tabrill::testing {
namespace {

// The generator's number that RandomInt(0, 51) turns into this face.
double DrawOf(int face) {
  // The half puts the number in the middle of the face's own fifty-second of the range, so a
  // rounding error cannot tip it into a neighbouring face: face 40 gives 40.5 / 52, about 0.779.
  return (face + 0.5) / 52.0;
}

class AboutTest : public DialogTest {
 protected:
  AboutTest() {
    state.MainWidth = 9600;
    state.MainHeight = 7200;
  }
};

TEST_F(AboutTest, DealsThreeFacesInOrderRepeatsAllowed) {
  // The numbers are queued before Load, which draws one for each card in turn.
  for (const int face : {40, 40, 3}) random.Push(DrawOf(face));
  AboutDialog dialog(main, state, random);
  dialog.Load();
  EXPECT_EQ(random.calls, 3);
  EXPECT_EQ(Child<PictureBox>(dialog, "AboutCard1")->PictureIndex(), 40);
  EXPECT_EQ(Child<PictureBox>(dialog, "AboutCard2")->PictureIndex(), 40);
  EXPECT_EQ(Child<PictureBox>(dialog, "AboutCard3")->PictureIndex(), 3);
}

TEST_F(AboutTest, TheFacesFanOutEachOverTheOneBefore) {
  AboutDialog dialog(main, state, random);
  dialog.Load();
  EXPECT_EQ(
      Child<PictureBox>(dialog, "AboutCard2")->x() - Child<PictureBox>(dialog, "AboutCard1")->x(),
      360 / 15);
  EXPECT_EQ(
      Child<PictureBox>(dialog, "AboutCard3")->x() - Child<PictureBox>(dialog, "AboutCard2")->x(),
      360 / 15);
  // Each card starts 360 twips, or 24 pixels, to the right of the one before. Two pixels in from
  // its left edge the next card has not begun, so the topmost child there must be the card itself.
  const int y = Child<PictureBox>(dialog, "AboutCard1")->y() + 10;
  EXPECT_EQ(dialog.childAt(Child<PictureBox>(dialog, "AboutCard3")->x() + 2, y),
            Child<PictureBox>(dialog, "AboutCard3"));
  EXPECT_EQ(dialog.childAt(Child<PictureBox>(dialog, "AboutCard2")->x() + 2, y),
            Child<PictureBox>(dialog, "AboutCard2"));
  EXPECT_EQ(dialog.childAt(Child<PictureBox>(dialog, "AboutCard1")->x() + 2, y),
            Child<PictureBox>(dialog, "AboutCard1"));
}

// The saved 9600 by 7200 twips give the place: (9600 - 7275) / 2 = 1162.5 and (7200 - 3570) / 2 =
// 1815. The table's real geometry, changed here, must not enter into it.
TEST_F(AboutTest, CentredOnTheSavedSizeOnly) {
  main.setGeometry(700, 400, 200, 100);
  AboutDialog dialog(main, state, random);
  dialog.Load();
  EXPECT_FLOAT_EQ(dialog.LeftTwips(), 1162.5f);
  EXPECT_FLOAT_EQ(dialog.TopTwips(), 1815.0f);
  EXPECT_EQ(dialog.size(), QSize(7275 / 15, 3570 / 15));
  EXPECT_EQ(dialog.windowTitle(), "About Tabrill 32-Bit Version 3.0");
  EXPECT_EQ(Child<QLabel>(dialog, "Label1")->text(), "Tabrill 2.01");
}

TEST_F(AboutTest, OkClosesTheModalBox) {
  bool was_modal = false;
  // Run blocks until the box closes, so the watch has to be set up first.
  const ModalWatch watch("About", [&](QWidget& dialog) {
    was_modal = true;
    EXPECT_EQ(dialog.focusWidget(), Child<QPushButton>(dialog, "AboutOK"));
    QTest::mouseClick(Child<QPushButton>(dialog, "AboutOK"), Qt::LeftButton);
  });
  AboutDialog::Run(main, state, random);
  EXPECT_TRUE(was_modal);
  EXPECT_EQ(random.calls, 3);
}

}  // namespace
}  // namespace tabrill::testing
