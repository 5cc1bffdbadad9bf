// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "pixel_map.h"

namespace tabrill::cardart {

// Palette indices of the 16 standard colours that the faces use by name.
enum Colour : std::uint8_t {
  kBlack = 0,
  kDarkRed = 1,
  kDarkGrey = 7,
  kLightGrey = 8,
  kRed = 9,
  kYellow = 11,
  kWhite = 15,
};

// A picture in palette indices, top row first.
struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  Canvas(int w, int h, std::uint8_t fill)
      : width(w), height(h), pixels(static_cast<std::size_t>(w * h), fill) {}
  std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  void Set(int x, int y, std::uint8_t colour);  // ignores points outside
  void Fill(int x, int y, int w, int h, std::uint8_t colour);
  void Outline(int x, int y, int w, int h, std::uint8_t colour);
};

// Draws a piece with its top left corner at (x, y): '#' cells in ink, '.' cells left as they
// are. Turned draws it rotated by 180 degrees within the same rectangle.
void Draw(Canvas& canvas, const PixelMap& piece, int x, int y, std::uint8_t ink, bool turned);

}  // namespace tabrill::cardart
