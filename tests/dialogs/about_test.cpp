#include <QTest>

#include "about.h"
#include "about_dialog.h"
#include "dialog_fixture.h"

namespace tabrill::testing {
namespace {

// The generator's number that RandomInt(0, 51) turns into this face.
double DrawOf(int face) {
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
  for (const int face : {40, 40, 3}) random.Push(DrawOf(face));
  About dialog(main, state, seams);
  dialog.Load();
  EXPECT_EQ(random.calls, 3);
  EXPECT_EQ(dialog.AboutCard1->PictureIndex(), 40);
  EXPECT_EQ(dialog.AboutCard2->PictureIndex(), 40);
  EXPECT_EQ(dialog.AboutCard3->PictureIndex(), 3);
}

TEST_F(AboutTest, TheFacesFanOutEachOverTheOneBefore) {
  About dialog(main, state, seams);
  dialog.Load();
  EXPECT_EQ(dialog.AboutCard2->x() - dialog.AboutCard1->x(), 360 / 15);
  EXPECT_EQ(dialog.AboutCard3->x() - dialog.AboutCard2->x(), 360 / 15);
  const int y = dialog.AboutCard1->y() + 10;
  EXPECT_EQ(dialog.childAt(dialog.AboutCard3->x() + 2, y), dialog.AboutCard3);
  EXPECT_EQ(dialog.childAt(dialog.AboutCard2->x() + 2, y), dialog.AboutCard2);
  EXPECT_EQ(dialog.childAt(dialog.AboutCard1->x() + 2, y), dialog.AboutCard1);
}

TEST_F(AboutTest, CentredOnTheSavedSizeOnly) {
  main.setGeometry(700, 400, 200, 100);
  About dialog(main, state, seams);
  dialog.Load();
  EXPECT_FLOAT_EQ(dialog.LeftTwips(), 1162.5f);
  EXPECT_FLOAT_EQ(dialog.TopTwips(), 1815.0f);
  EXPECT_EQ(dialog.size(), QSize(7275 / 15, 3570 / 15));
  EXPECT_EQ(dialog.windowTitle(), "About Tabrill 32-Bit Version 3.0");
  EXPECT_EQ(dialog.Label1->text(), "Tabrill 2.01");
}

TEST_F(AboutTest, OkClosesTheModalBox) {
  bool wasModal = false;
  WhenModal<About>([&](About& dialog) {
    wasModal = true;
    EXPECT_EQ(dialog.focusWidget(), dialog.AboutOK);
    QTest::mouseClick(dialog.AboutOK, Qt::LeftButton);
  });
  ShowAbout(main, state, seams);
  EXPECT_TRUE(wasModal);
  EXPECT_EQ(random.calls, 3);
}

}  // namespace
}  // namespace tabrill::testing
