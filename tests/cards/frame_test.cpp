// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "compose.h"
#include "face_fixture.h"

namespace tabrill::cardart {
namespace {

// The colour of the shared frame at a point, by its distance from the nearest edge; -1 inside.
int FrameColourAt(int x, int y) {
  // The smallest of the four distances picks the ring: (3, 50) is 3 from the left edge and so
  // light grey, and x = 84 is in ring 0 like x = 0.
  const int ring = std::min({x, y, kFaceWidth - 1 - x, kFaceHeight - 1 - y});
  if (ring < 2) return kWhite;
  if (ring == 2) return kBlack;
  if (ring < 5) return kLightGrey;
  if (ring == 5) return kBlack;
  if (ring == 6) return kWhite;  // nothing of the face's content touches the line
  return -1;
}

TEST(CardFrame, EveryFaceSharesTheFramePixelForPixel) {
  for (int i = 0; i < kCardCount; ++i) {
    const QImage face = testing::FaceImage(i);
    ASSERT_EQ(face.size(), QSize(85, 110)) << "card " << i;
    int wrong = 0, foreign = 0;
    for (int y = 0; y < kFaceHeight; ++y) {
      for (int x = 0; x < kFaceWidth; ++x) {
        const int want = FrameColourAt(x, y);
        const int got = testing::PaletteAt(face, x, y);
        // Foreign colours are counted over the whole face, the frame's colours only where one is
        // expected; inside, -1 leaves the content free.
        if (got < 0) ++foreign;
        if (want >= 0 && got != want) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << "card " << i << " frame";
    EXPECT_EQ(foreign, 0) << "card " << i << " has colours outside the 16";
  }
}

TEST(CardFrame, InsideTheFrameIsA73By98Face) {
  EXPECT_EQ(kFaceLeft, 6);
  EXPECT_EQ(kFaceInnerWidth, 73);
  EXPECT_EQ(kFaceInnerHeight, 98);
  // One card is enough here, since the test above holds every face to the same frame.
  const QImage face = testing::FaceImage(4);
  // Ring 5 is the last black line and the inside starts at 6. Its last column is 6 + 73 - 1 = 78
  // and its last row 6 + 98 - 1 = 103, so (79, 104) is on the line again.
  EXPECT_EQ(testing::PaletteAt(face, 5, 5), kBlack);
  EXPECT_EQ(testing::PaletteAt(face, 6, 6), kWhite);
  EXPECT_EQ(testing::PaletteAt(face, 78, 103), kWhite);
  EXPECT_EQ(testing::PaletteAt(face, 79, 104), kBlack);
}

}  // namespace
}  // namespace tabrill::cardart
