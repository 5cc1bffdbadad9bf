// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "card_pictures.h"
#include "face_files.h"
#include "face_fixture.h"
#include "picture_box.h"

namespace tabrill {
namespace {

// Checks the shared set of 52 card faces, the box that shows one of them, and the program's icon.
// The set is a single instance for the whole run, so faces scaled in one test are still there in
// the next. A box is given an index and shows the set's face for its own screen ratio and scale.
// Equal cache keys prove that two pixmaps are the same shared data, while comparing images proves
// only that the pixels agree.
TEST(CardPictures, IsAHiddenWindowOfFiftyTwoPictureBoxes) {
  CardPictures& hands = CardPictures::Instance();
  EXPECT_EQ(&hands, &CardPictures::Instance());
  EXPECT_EQ(hands.objectName(), "Hands");
  EXPECT_FALSE(hands.isVisible());
  for (int i = 0; i < 52; ++i) {
    auto* box = hands.findChild<PictureBox*>(QStringLiteral("Cards%1").arg(i));
    ASSERT_NE(box, nullptr) << i;
    EXPECT_EQ(box->PictureIndex(), i);
    EXPECT_EQ(box->pixmap().toImage(), hands.Face(i, 1.0).toImage()) << i;
  }
  // The loop found each name from Cards0 to Cards51; the total shows that there is no further box
  // among them.
  EXPECT_EQ(hands.findChildren<PictureBox*>().size(), 52);
}

// Every showing hands out the very pixmap decoded at first use (its cache key stays), and the
// scaled faces are made once per scale step.
TEST(CardPictures, DecodesTheFacesOnceHoweverOftenTheyAreShown) {
  CardPictures& pictures = CardPictures::Instance();
  // The keys are noted before the rounds of showing. A pixmap decoded or scaled afresh would carry
  // a new key, even with equal pixels.
  std::vector<qint64> decoded;
  std::vector<qint64> scaled;
  for (int i = 0; i < 52; ++i) {
    decoded.push_back(
        pictures.findChild<PictureBox*>(QStringLiteral("Cards%1").arg(i))->pixmap().cacheKey());
    scaled.push_back(pictures.Face(i, 2.0).cacheKey());
  }
  PictureBox box;
  for (int round = 0; round < 5; ++round) {
    for (int i = 0; i < 52; ++i) {
      box.SetPicture(i);
      const auto index = static_cast<std::size_t>(i);
      EXPECT_FALSE(pictures.Face(i).isNull());
      EXPECT_EQ(pictures.Face(i, 1.0).cacheKey(), decoded[index]) << i;
      EXPECT_EQ(pictures.Face(i, 2.0).cacheKey(), scaled[index]) << i;
      // The box asks for the face at its own screen's ratio, which need not be 1, so the expected
      // key is looked up with that ratio.
      EXPECT_EQ(box.pixmap().cacheKey(), pictures.Face(i, box.devicePixelRatioF()).cacheKey());
    }
  }
  EXPECT_EQ(&pictures, &CardPictures::Instance()) << "one set for the run";
}

// The faces are kept in their sixteen colours, one byte a pixel, and a card on screen shows
// every pixel in the colour its bitmap gives it.
TEST(CardPictures, KeepFacesInTheirColoursAndShowThemPixelForPixel) {
  qsizetype bytes = 0;
  for (int i = 0; i < 52; ++i)
    bytes += CardPictures::Instance().Face(i, 1.0).toImage().sizeInBytes();
  // The limit is 52 × (88 × 110 + 16 × 4) = 506,688 bytes. At four bytes a pixel a single face
  // would take 37,400 bytes and the set nearly two million.
  EXPECT_LE(bytes, 52 * 88 * 110 + 52 * 16 * 4) << "rows of 85 pixels padded to 88 bytes";
  for (const int i : {0, 22, 51}) {
    // Decoded straight from the embedded file, past CardPictures, so that a mistake in the set
    // cannot hide in both pictures.
    const QImage bitmap = QImage::fromData(
        testing::ResourceBytes(QString::fromStdString(cardart::FaceFileName(i))), "BMP");
    PictureBox box;
    box.SetPicture(i);
    const QImage shown = box.grab().toImage();
    // Has to stop the test on a mismatch, since the loop below reads both images at the same
    // places.
    ASSERT_EQ(shown.size(), bitmap.size()) << i;
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y) {
      // QImage::pixel gives the colour and not the palette index, so images of different formats
      // can be compared.
      for (int x = 0; x < shown.width(); ++x) wrong += shown.pixel(x, y) != bitmap.pixel(x, y);
    }
    EXPECT_EQ(wrong, 0) << i;
  }
}

TEST(CardPictures, OutsideTheSetThereIsNoFace) {
  EXPECT_TRUE(CardPictures::Instance().Face(-1).isNull());
  EXPECT_TRUE(CardPictures::Instance().Face(52).isNull());
  PictureBox box;
  // A valid card first: the bad index that follows must clear the box and not leave the old face
  // standing.
  box.SetPicture(7);
  box.SetPicture(52);
  EXPECT_EQ(box.PictureIndex(), -1);
  EXPECT_TRUE(box.pixmap().isNull());
}

// How many pixels of a scaled face differ from the art pixel whose square they lie in.
int PixelsOffTheirSquare(const QImage& scaled, const QImage& one, int square) {
  int wrong = 0;
  // Whole-number division finds the art pixel: with squares of 3, column 7 lies in art column 2.
  // The scaled image must be no larger than the art times the square, which the callers assert
  // first.
  for (int y = 0; y < scaled.height(); ++y) {
    for (int x = 0; x < scaled.width(); ++x)
      wrong += scaled.pixel(x, y) != one.pixel(x / square, y / square);
  }
  return wrong;
}

// On a high-dpi screen every art pixel becomes a whole square of screen pixels.
TEST(CardPictures, ScalesByWholeStepsPixelForPixel) {
  const QImage one = CardPictures::Instance().Face(40, 1.0).toImage();
  for (qreal ratio : {1.25, 1.5, 2.0, 3.0}) {
    const QPixmap big = CardPictures::Instance().Face(40, ratio);
    // Ratios between whole numbers go up to the next one, so 1.25 and 1.5 get the same face as 2.
    const int step = ratio <= 2.0 ? 2 : 3;
    // The pixmap carries the whole step and not the ratio asked for. That keeps the card's nominal
    // size: 170 × 220 pixels at step 2 are still 85 × 110.
    EXPECT_EQ(big.devicePixelRatio(), step) << ratio;
    EXPECT_EQ(big.deviceIndependentSize().toSize(), QSize(85, 110)) << ratio;
    const QImage image = big.toImage();
    ASSERT_EQ(image.size(), QSize(85, 110) * step);
    EXPECT_EQ(PixelsOffTheirSquare(image, one, step), 0) << ratio;
  }
  EXPECT_EQ(CardPictures::Instance().Face(40, 1.0).devicePixelRatio(), 1.0);
  // A scaled face is made once and then shared, like the decoded ones.
  EXPECT_EQ(CardPictures::Instance().Face(40, 2.0).cacheKey(),
            CardPictures::Instance().Face(40, 2.0).cacheKey());
  EXPECT_EQ(CardPictures::Instance().Face(40, 1.0).cacheKey(),
            CardPictures::Instance().Face(40, 1.0).cacheKey());
}

// Large cards stand twice their size on any screen: each art pixel a square of twice the
// screen's step, and a box of twice the face's size, empty or not.
TEST(CardPictures, LargeFacesAreTwiceTheSizePixelForPixel) {
  const QImage one = CardPictures::Instance().Face(7, 1.0).toImage();
  for (qreal ratio : {1.0, 2.0}) {
    const QPixmap large = CardPictures::Instance().Face(7, ratio, 2);
    EXPECT_EQ(large.devicePixelRatio(), ratio);
    EXPECT_EQ(large.deviceIndependentSize().toSize(), QSize(170, 220)) << ratio;
    const QImage image = large.toImage();
    // Scale and screen ratio multiply: at ratio 2 an art pixel covers 4 × 4 screen pixels, so the
    // face has 340 × 440 pixels and stands at 170 × 220.
    const int square = 2 * static_cast<int>(ratio);
    ASSERT_EQ(image.size(), QSize(85, 110) * square);
    EXPECT_EQ(PixelsOffTheirSquare(image, one, square), 0) << ratio;
    EXPECT_EQ(CardPictures::Instance().Face(7, ratio, 2).cacheKey(), large.cacheKey());
  }
  // Both faces have 170 × 220 pixels, but the first stands at 85 × 110 and the second at 170 ×
  // 220. Keeping faces by their pixel step alone would hand out one for the other.
  EXPECT_NE(CardPictures::Instance().Face(7, 2.0, 1).cacheKey(),
            CardPictures::Instance().Face(7, 1.0, 2).cacheKey())
      << "the same pixels stand at different sizes";

  PictureBox box;
  // A size that is neither of the expected ones, so the checks below cannot pass by the box's
  // starting size.
  box.resize(10, 10);
  box.SetScale(2);
  EXPECT_EQ(box.size(), QSize(170, 220)) << "an empty box takes the large size";
  box.SetPicture(7);
  EXPECT_EQ(box.size(), QSize(170, 220));
  // SetPicture gives the box the plain card name, so the longer name is set after it. The change
  // of scale that follows must renew the face without touching this name.
  box.setAccessibleName("Card 1, Two of Spades");
  box.SetScale(1);
  EXPECT_EQ(box.size(), QSize(85, 110));
  EXPECT_EQ(box.PictureIndex(), 7);
  EXPECT_EQ(box.pixmap().cacheKey(),
            CardPictures::Instance().Face(7, box.devicePixelRatioF()).cacheKey());
  EXPECT_EQ(box.accessibleName(), "Card 1, Two of Spades") << "the window's name for it stays";
}

TEST(PictureBox, TakesTheSizeOfTheFaceAndNamesTheCard) {
  struct Named {
    int index;
    const char* name;
  };
  // An index is four times the rank plus the suit, with the ace as rank 0 and the suits in the
  // order hearts, diamonds, clubs, spades. So 41 = 4 × 10 + 1 is the Jack of Diamonds and 46 = 4 ×
  // 11 + 2 the Queen of Clubs.
  for (const Named& c :
       {Named{0, "Ace of Hearts"}, Named{3, "Ace of Spades"}, Named{4, "Two of Hearts"},
        Named{39, "Ten of Spades"}, Named{41, "Jack of Diamonds"}, Named{46, "Queen of Clubs"},
        Named{51, "King of Spades"}}) {
    EXPECT_EQ(CardName(c.index), c.name);
    PictureBox box;
    box.resize(10, 10);
    box.SetPicture(c.index);
    EXPECT_EQ(box.PictureIndex(), c.index);
    EXPECT_EQ(box.size(), QSize(85, 110)) << c.name;
    EXPECT_EQ(box.accessibleName(), c.name);
    EXPECT_EQ(box.pixmap().toImage(),
              CardPictures::Instance().Face(c.index, box.devicePixelRatioF()).toImage());
  }
  // An index past the last card gives an empty name.
  EXPECT_EQ(CardName(52), QString());
}

TEST(PictureBox, TwoBoxesShowTheSameFaceAtOnce) {
  QWidget window;
  // The window is the parent of both boxes and deletes them, so the test does not.
  auto* first = new PictureBox(&window);
  auto* second = new PictureBox(&window);
  second->move(100, 0);
  first->SetPicture(17);
  second->SetPicture(17);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(first->PictureIndex(), 17);
  EXPECT_EQ(second->PictureIndex(), 17);
  // Brought to one format first, because QImage's comparison takes the format into account as well
  // as the pixels.
  const QImage shown1 = first->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage shown2 = second->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown1, shown2);
  // FaceImage gives the face at scale 1, so it can match a grabbed box only on a screen of that
  // ratio.
  if (first->devicePixelRatioF() == 1.0) {
    EXPECT_EQ(shown1, testing::FaceImage(17));
  }
  // The boxes share one pixmap, yet a new card in the second must leave the first as it was.
  second->SetPicture(3);
  EXPECT_EQ(first->pixmap().toImage(),
            CardPictures::Instance().Face(17, first->devicePixelRatioF()).toImage());
}

TEST(PictureBox, ReportsClicks) {
  PictureBox box;
  box.SetPicture(9);
  // The spy has to be connected before the clicks. Of the two clicks one is reported; the count
  // would be 2 if both buttons raised the signal.
  QSignalSpy clicked(&box, &PictureBox::clicked);
  QTest::mouseClick(&box, Qt::LeftButton);
  QTest::mouseClick(&box, Qt::RightButton);
  EXPECT_EQ(clicked.count(), 1);
}

// A black spade on a red square standing on its corner, a grey shadow, scrolls in the corners.
TEST(ProgramIcon, IsTheSpadeOnARedSquare) {
  const QIcon icon = ProgramIcon();
  ASSERT_FALSE(icon.isNull());
  const QImage image = icon.pixmap(64, 64).toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(image.size(), QSize(64, 64));
  // Drops the top byte, which is opaque alpha in this format, so colours compare as plain red,
  // green and blue.
  auto rgb = [&](int x, int y) { return image.pixel(x, y) & 0xFFFFFF; };
  EXPECT_EQ(rgb(0, 0), 0xFFFFFFu);
  EXPECT_EQ(rgb(32, 32), 0x000000u);  // the spade in the middle
  for (auto [x, y] : {std::pair{31, 12}, {12, 31}, {51, 31}, {31, 52}}) {
    EXPECT_EQ(rgb(x, y), 0xFF0000u) << x << "," << y;  // the square's four corners
  }
  int shadow = 0;
  // Looks along both diagonals and asks just for some grey, without fixing where the shadow runs.
  for (int i = 0; i < 64; ++i) shadow += rgb(i, 63 - i) == 0x808080 || rgb(i, i) == 0x808080;
  EXPECT_GT(shadow, 0);
  // Four areas of 20 × 20 pixels, one in each corner of the 64 × 64 icon, starting at 0 or at 64 -
  // 20 = 44. Black pixels are counted in each area by itself, so one missing scroll is not made up
  // for by the others.
  for (auto [x0, y0] : {std::pair{0, 0}, {44, 0}, {0, 44}, {44, 44}}) {
    int ink = 0;
    for (int y = y0; y < y0 + 20; ++y) {
      for (int x = x0; x < x0 + 20; ++x) ink += rgb(x, y) == 0;
    }
    EXPECT_GT(ink, 15) << "no scroll in the corner at " << x0 << "," << y0;
  }
}

}  // namespace
}  // namespace tabrill
