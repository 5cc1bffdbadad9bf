// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tabrill::cardart {

// One piece of source art: a rectangle of cells, each a character of the art legend.
struct PixelMap {
  int width = 0;
  int height = 0;
  std::string cells;  // row by row, top row first

  char At(int x, int y) const { return cells[static_cast<std::size_t>(y * width + x)]; }
};

// All pieces of art by name ("rank A", "pip hearts", "court king upper" ...).
using ArtBook = std::map<std::string, PixelMap>;

// Reads art text: "= name" starts a piece, the rows follow, a blank line or the next "= " ends
// it; lines starting with ';' are comments. Throws std::runtime_error on ragged rows or
// characters outside the legend, naming the piece and line.
ArtBook ParseArt(const std::string& text, const std::string& source = "art");

// Reads and merges the art files; a name given twice is an error.
ArtBook LoadArtFiles(const std::vector<std::string>& paths);

// The piece with this name, or std::runtime_error naming what is missing.
const PixelMap& Piece(const ArtBook& book, const std::string& name);

// The legend: '.' leaves the pixel as it is, '#' takes the ink the piece is drawn with (the
// suit's colour), and one letter per palette colour (see PaletteIndexOf).
constexpr char kClear = '.';
constexpr char kInk = '#';

// The palette index of a legend letter, -1 for '.', -2 for '#', -3 when not in the legend.
int PaletteIndexOf(char cell);

}  // namespace tabrill::cardart
