// SPDX-License-Identifier: GPL-3.0-or-later
#include "pixel_map.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tabrill::cardart {

// Turns art text into a book of named pieces. LoadArtFiles reads each file and hands its text to
// ParseArt, which checks every cell of a row against the legend through PaletteIndexOf, then
// merges the results; Piece looks a name up. Bad input throws, so a caller never gets a half-read
// book.
int PaletteIndexOf(char cell) {
  // The 16 standard colours in palette order: dark ones in lower case, bright ones in upper.
  static constexpr char kLetters[] = "KrgybmcdlRGYBMCW";
  if (cell == kClear) return -1;
  if (cell == kInk) return -2;
  for (int i = 0; i < 16; ++i) {
    if (kLetters[i] == cell) return i;
  }
  return -3;
}

ArtBook ParseArt(const std::string& text, const std::string& source) {
  ArtBook book;
  std::istringstream in(text);
  std::string line;
  std::string name;
  PixelMap piece;
  int line_no = 0;
  auto fail = [&](const std::string& why) {
    throw std::runtime_error(source + ":" + std::to_string(line_no) + ": " + why);
  };
  // Closes the open piece and does nothing when none is open, so several blank lines in a row are
  // allowed. The call after the loop stores a last piece that no blank line follows.
  auto finish = [&] {
    if (name.empty()) return;
    if (piece.height == 0) fail("piece '" + name + "' has no rows");
    if (!book.emplace(name, piece).second) fail("piece '" + name + "' given twice");
    name.clear();
    piece = PixelMap{};
  };
  while (std::getline(in, line)) {
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == ';') continue;
    if (line.rfind("= ", 0) == 0) {
      finish();
      name = line.substr(2);
      continue;
    }
    if (line.empty()) {
      finish();
      continue;
    }
    if (name.empty()) fail("rows outside a piece");
    // The first row sets the width: after a row of 4 cells, one of 3 fails.
    if (piece.height > 0 && static_cast<int>(line.size()) != piece.width) {
      fail("row of " + std::to_string(line.size()) + " cells in '" + name + "', expected " +
           std::to_string(piece.width));
    }
    for (char c : line) {
      if (PaletteIndexOf(c) == -3) fail(std::string("cell '") + c + "' not in the legend");
    }
    piece.width = static_cast<int>(line.size());
    // Rows are joined without a separator because At() counts on it: in a piece 4 wide, x 1 and y
    // 2 give character 9.
    piece.cells += line;
    ++piece.height;
  }
  finish();
  return book;
}

ArtBook LoadArtFiles(const std::vector<std::string>& paths) {
  ArtBook book;
  for (const auto& path : paths) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::stringstream text;
    text << file.rdbuf();
    for (auto& [name, piece] : ParseArt(text.str(), path)) {
      if (!book.emplace(name, piece).second) {
        throw std::runtime_error(path + ": piece '" + name + "' also given in another file");
      }
    }
  }
  return book;
}

// The reference points into the book, so it holds only while the book keeps that piece.
const PixelMap& Piece(const ArtBook& book, const std::string& name) {
  auto it = book.find(name);
  if (it == book.end()) throw std::runtime_error("no art piece named '" + name + "'");
  return it->second;
}

}  // namespace tabrill::cardart
