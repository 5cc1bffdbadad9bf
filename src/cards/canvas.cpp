// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas.h"

namespace tabrill::cardart {

// Draws on a grid of palette indices. Fill, Outline and Draw all write through Set, which drops
// points outside the canvas, so a shape may hang over an edge.
void Canvas::Set(int x, int y, std::uint8_t colour) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  pixels[static_cast<std::size_t>(y * width + x)] = colour;
}

void Canvas::Fill(int x, int y, int w, int h, std::uint8_t colour) {
  for (int row = y; row < y + h; ++row) {
    for (int col = x; col < x + w; ++col) Set(col, row, colour);
  }
}

void Canvas::Outline(int x, int y, int w, int h, std::uint8_t colour) {
  Fill(x, y, w, 1, colour);
  Fill(x, y + h - 1, w, 1, colour);
  Fill(x, y, 1, h, colour);
  Fill(x + w - 1, y, 1, h, colour);
}

void Draw(Canvas& canvas, const PixelMap& piece, int x, int y, std::uint8_t ink, bool turned) {
  for (int py = 0; py < piece.height; ++py) {
    for (int px = 0; px < piece.width; ++px) {
      // A result of -1 leaves the canvas as it is and -2 takes the ink; other values are used as
      // the colour itself.
      const int colour = PaletteIndexOf(piece.At(px, py));
      if (colour == -1) continue;
      // Turning mirrors both axes: in a piece 5 wide and 7 high, cell (0, 0) lands at (4, 6).
      const int dx = turned ? piece.width - 1 - px : px;
      const int dy = turned ? piece.height - 1 - py : py;
      canvas.Set(x + dx, y + dy, colour == -2 ? ink : static_cast<std::uint8_t>(colour));
    }
  }
}

}  // namespace tabrill::cardart
