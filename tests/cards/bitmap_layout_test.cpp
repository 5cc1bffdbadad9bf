// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>

#include "bmp4.h"
#include "compose.h"
#include "face_files.h"
#include "face_fixture.h"

namespace tabrill::cardart {
namespace {

// Checks the embedded card and icon bitmaps byte by byte. U32() and U16() read little-endian
// numbers, and ExpectBitmapForm() uses them to check the headers and the colour table. The pixels
// are then held against what the art gives: the faces against ComposeFace() pixel by pixel, the
// icon against a fresh EncodeBmp4() as a whole.
std::uint32_t U32(const QByteArray& b, int at) {
  auto byte = [&](int i) {
    // The inner cast comes first because char may be signed: 0xC0 would otherwise widen to
    // 0xFFFFFFC0 and spoil the higher bytes.
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + i]));
  };
  return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}
// Four bytes are read and two kept, so all four must lie within the array.
std::uint32_t U16(const QByteArray& b, int at) {
  return U32(b, at) & 0xFFFF;
}

// Checks one embedded bitmap against the form all of them share, and returns its row stride.
void ExpectBitmapForm(const QByteArray& bmp, int width, int height, const std::string& what) {
  // Rows are padded to a multiple of four bytes: 85 pixels are 340 bits, (340 + 31) / 32 = 11
  // words, 44 bytes. The icon's 64 pixels give 32 bytes.
  const int stride = (width * 4 + 31) / 32 * 4;
  // The 118 bytes are a file header of 14, an info header of 40 and 16 colours of 4 bytes each. A
  // wrong size ends the check here, before fields are read that may not exist.
  ASSERT_EQ(bmp.size(), 118 + stride * height) << what;
  EXPECT_EQ(bmp.left(2), QByteArray("BM")) << what;
  EXPECT_EQ(U32(bmp, 2), static_cast<std::uint32_t>(bmp.size())) << what;
  EXPECT_EQ(U32(bmp, 6), 0u) << what;
  EXPECT_EQ(U32(bmp, 10), 118u) << what;
  EXPECT_EQ(U32(bmp, 14), 40u) << what;
  EXPECT_EQ(U32(bmp, 18), static_cast<std::uint32_t>(width)) << what;
  EXPECT_EQ(U32(bmp, 22), static_cast<std::uint32_t>(height)) << what;  // positive: bottom up
  EXPECT_EQ(U16(bmp, 26), 1u) << what;
  EXPECT_EQ(U16(bmp, 28), 4u) << what;
  EXPECT_EQ(U32(bmp, 30), 0u) << what;
  EXPECT_EQ(U32(bmp, 34), static_cast<std::uint32_t>(stride * height)) << what;
  for (int i = 0; i < 16; ++i) {
    // An entry is stored as blue, green, red and a zero byte, so read little-endian it is 0xRRGGBB
    // with nothing on top.
    const std::uint32_t entry = U32(bmp, 54 + 4 * i);
    EXPECT_EQ(entry & 0xFFFFFF, kStandardColours[i]) << what << " colour " << i;
    EXPECT_EQ(entry >> 24, 0u) << what << " colour " << i;
  }
}

TEST(CardBitmaps, EveryFaceHasTheSharedForm) {
  EXPECT_EQ(kStandardColours[0], 0x000000u);
  EXPECT_EQ(kStandardColours[8], 0xC0C0C0u);
  EXPECT_EQ(kStandardColours[9], 0xFF0000u);
  EXPECT_EQ(kStandardColours[15], 0xFFFFFFu);
  for (int i = 0; i < kCardCount; ++i) {
    const QByteArray bmp = testing::ResourceBytes(QString::fromStdString(FaceFileName(i)));
    ASSERT_EQ(bmp.size(), 4958) << "card " << i;
    ExpectBitmapForm(bmp, 85, 110, "card " + std::to_string(i));
    EXPECT_EQ((bmp.size() - 118) / 110, 44);
  }
}

// The rows run bottom first, two pixels a byte with the left one high, padded with zeros.
TEST(CardBitmaps, PixelRowsRunBottomFirstInFortyFourBytes) {
  for (int i = 0; i < kCardCount; ++i) {
    const QByteArray bmp = testing::ResourceBytes(QString::fromStdString(FaceFileName(i)));
    ASSERT_EQ(bmp.size(), 4958);
    const Canvas face = ComposeFace(testing::Art(), i);
    int wrong = 0;
    for (int y = 0; y < 110; ++y) {
      // The top row, y = 0, is stored last, at 118 + 109 * 44 = 4914; the bottom row starts at
      // 118.
      const int row = 118 + (109 - y) * 44;
      for (int x = 0; x < 85; ++x) {
        const auto byte = static_cast<std::uint8_t>(bmp[row + x / 2]);
        wrong += ((x % 2 == 0) ? byte >> 4 : byte & 0x0F) != face.At(x, y);
      }
      // The width is odd: pixel 84 fills the high half of byte 42, so that byte's low half and
      // byte 43 are padding.
      wrong += (static_cast<std::uint8_t>(bmp[row + 42]) & 0x0F) != 0;
      wrong += bmp[row + 43] != 0;
    }
    EXPECT_EQ(wrong, 0) << "card " << i << " differs from what the art gives";
  }
}

TEST(CardBitmaps, IconIsSixtyFourSquareInSixteenColours) {
  const QByteArray bmp = testing::ResourceBytes(QString::fromStdString(IconFileName()));
  ExpectBitmapForm(bmp, 64, 64, "icon");
  // Encoding the icon anew also catches an embedded file that no longer matches the art.
  const auto built = EncodeBmp4(ComposeIcon(testing::Art()));
  EXPECT_EQ(bmp, QByteArray(reinterpret_cast<const char*>(built.data()),
                            static_cast<qsizetype>(built.size())));
}

}  // namespace
}  // namespace tabrill::cardart
