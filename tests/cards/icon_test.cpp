// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <algorithm>
#include <utility>
#include <vector>

#include "compose.h"
#include "face_fixture.h"
#include "icon_sizes.h"

namespace tabrill::cardart {
namespace {

std::vector<int> ArtSizes() {
  std::vector<int> sizes = SmallIconSizes();
  sizes.push_back(kIconSize);
  return sizes;
}

TEST(ThemeIcons, EverySizeOfTheThemeComesFromArtByWholeSteps) {
  std::vector<int> pixels;
  const std::vector<int> art = ArtSizes();
  for (const ThemeIcon& icon : ThemeIcons()) {
    pixels.push_back(icon.pixels);
    EXPECT_EQ(icon.art_size * icon.step, icon.pixels) << icon.pixels;
    EXPECT_NE(std::find(art.begin(), art.end(), icon.art_size), art.end()) << icon.pixels;
  }
  EXPECT_EQ(pixels, (std::vector<int>{16, 22, 24, 32, 48, 64, 128, 256}));
  // Sizes up to 32 are drawn for their size, never a larger picture scaled down.
  for (const ThemeIcon& icon : ThemeIcons()) {
    if (icon.pixels <= 32) {
      EXPECT_EQ(icon.step, 1) << icon.pixels;
    }
  }
}

// Each size shows the same picture: the black spade in the middle of a red square, white
// corners, the grey shadow only below and right of the square, and no colour the 64 × 64
// icon does not use.
TEST(ThemeIcons, EachArtSizeShowsTheSpadeOnTheRedSquare) {
  for (int size : ArtSizes()) {
    SCOPED_TRACE("icon " + std::to_string(size));
    const Canvas icon = ComposeIcon(testing::Art(), size);
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.height, size);
    int red = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const int colour = icon.At(x, y);
        EXPECT_TRUE(colour == kBlack || colour == kRed || colour == kDarkGrey || colour == kWhite)
            << "(" << x << ", " << y << ") is colour " << colour;
        if (colour == kDarkGrey) {
          EXPECT_GE(x + y, size) << "grey at (" << x << ", " << y << ")";
        }
        red += colour == kRed;
      }
    }
    EXPECT_GT(red, size * size / 8);
    EXPECT_EQ(icon.At(size / 2, size * 7 / 16), kBlack) << "the spade's body";
    for (int x : {0, size - 1}) {
      for (int y : {0, size - 1}) EXPECT_EQ(icon.At(x, y), kWhite) << x << ", " << y;
    }
  }
  EXPECT_THROW(ComposeIcon(testing::Art(), 20), std::runtime_error);  // no such art
}

// The PNGs the build writes for the icon theme are their art grown pixel for pixel, on a
// transparent ground: the white reached from the edge is clear, every other pixel is the art's
// colour, opaque, the white round the spade included.
TEST(ThemeIcons, ThePngsAreTheirArtGrownPixelForPixelOnATransparentGround) {
  for (const ThemeIcon& theme : ThemeIcons()) {
    SCOPED_TRACE(std::to_string(theme.pixels) + " px");
    const QImage png(QStringLiteral(TABRILL_THEME_ICON_DIR "/%1.png").arg(theme.pixels), "PNG");
    ASSERT_FALSE(png.isNull());
    ASSERT_EQ(png.width(), theme.pixels);
    ASSERT_EQ(png.height(), theme.pixels);
    ASSERT_TRUE(png.hasAlphaChannel());
    const Canvas art = ComposeIcon(testing::Art(), theme.art_size);
    const int n = theme.pixels;
    const auto clear = [&](int x, int y) { return qAlpha(png.pixel(x, y)) == 0; };
    int wrong = 0;
    int cleared = 0;
    int white_kept = 0;
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        const int colour = art.At(x / theme.step, y / theme.step);
        if (clear(x, y)) {
          ++cleared;
          wrong += colour != kWhite;
        } else {
          wrong += qAlpha(png.pixel(x, y)) != 255 || testing::PaletteAt(png, x, y) != colour;
          white_kept += colour == kWhite;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(cleared, n * n / 4) << "the ground is clear";
    if (theme.art_size == kIconSize) {
      EXPECT_GT(white_kept, 0) << "the white round the spade stays";
    }
    // Clear is exactly the white joined to the edge: every clear pixel reached from the edge
    // through clear ones, and no white pixel beside a clear one (or on the edge) left opaque.
    std::vector<bool> reached(static_cast<std::size_t>(n * n), false);
    std::vector<std::pair<int, int>> open;
    const auto reach = [&](int x, int y) {
      if (x < 0 || y < 0 || x >= n || y >= n || !clear(x, y)) return;
      if (reached[static_cast<std::size_t>(y * n + x)]) return;
      reached[static_cast<std::size_t>(y * n + x)] = true;
      open.emplace_back(x, y);
    };
    for (int i = 0; i < n; ++i) {
      reach(i, 0);
      reach(i, n - 1);
      reach(0, i);
      reach(n - 1, i);
    }
    while (!open.empty()) {
      const auto [x, y] = open.back();
      open.pop_back();
      reach(x + 1, y);
      reach(x - 1, y);
      reach(x, y + 1);
      reach(x, y - 1);
    }
    int stranded = 0;
    int left_white = 0;
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        stranded += clear(x, y) && !reached[static_cast<std::size_t>(y * n + x)];
        if (clear(x, y) || art.At(x / theme.step, y / theme.step) != kWhite) continue;
        const bool edge = x == 0 || y == 0 || x == n - 1 || y == n - 1;
        const bool beside = (x > 0 && clear(x - 1, y)) || (x + 1 < n && clear(x + 1, y)) ||
                            (y > 0 && clear(x, y - 1)) || (y + 1 < n && clear(x, y + 1));
        left_white += edge || beside;
      }
    }
    EXPECT_EQ(stranded, 0);
    EXPECT_EQ(left_white, 0);
  }
  EXPECT_EQ(QDir(QStringLiteral(TABRILL_THEME_ICON_DIR)).entryList({"*.png"}).size(),
            static_cast<qsizetype>(ThemeIcons().size()));
}

}  // namespace
}  // namespace tabrill::cardart
