// SPDX-License-Identifier: GPL-3.0-or-later
#include "face_fixture.h"

#include <QFile>
#include <sstream>
#include <vector>

#include "bmp4.h"
#include "card_pictures.h"

namespace tabrill::testing {

// Gives the card tests their source art and the means to compare it with finished faces. Art()
// splits a '|'-separated list of paths and loads the files once, at the first call; later calls
// return the same book. ResourceBytes() and FaceImage() fetch the built pictures, and PaletteAt()
// turns a pixel back into a palette index. Mismatches() and Patches() both rest on PaletteAt() to
// compare a piece and to count areas of one colour.
const cardart::ArtBook& Art() {
  static const cardart::ArtBook art = [] {
    std::vector<std::string> paths;
    std::stringstream list(TABRILL_CARD_ART_FILES);
    for (std::string path; std::getline(list, path, '|');) paths.push_back(path);
    return cardart::LoadArtFiles(paths);
  }();
  return art;
}

QByteArray ResourceBytes(const QString& name) {
  QFile file(":/cards/" + name);
  // A name that does not exist gives an empty array, which a caller's check of the size then
  // reports.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QImage FaceImage(int index) {
  return CardPictures::Instance().Face(index, 1.0).toImage().convertToFormat(QImage::Format_RGB32);
}

int PaletteAt(const QImage& image, int x, int y) {
  // Without the mask the alpha byte would keep every colour from matching the table.
  const QRgb rgb = image.pixel(x, y) & 0xFFFFFF;
  for (int i = 0; i < 16; ++i) {
    if (cardart::kStandardColours[i] == rgb) return i;
  }
  return -1;
}

int Mismatches(const QImage& face, const cardart::PixelMap& piece, int x, int y, int ink,
               bool turned, bool clear_is_white) {
  int wrong = 0;
  for (int py = 0; py < piece.height; ++py) {
    for (int px = 0; px < piece.width; ++px) {
      int want = cardart::PaletteIndexOf(piece.At(px, py));
      // A '#' cell, -2, takes the ink of the caller; a clear cell, -1, is skipped or must be
      // white.
      if (want == -2) want = ink;
      if (want == -1) {
        if (!clear_is_white) continue;
        want = cardart::kWhite;
      }
      // Mirroring both axes is a turn by 180 degrees: in a piece 10 wide, column 0 lands at x + 9.
      const int fx = x + (turned ? piece.width - 1 - px : px);
      const int fy = y + (turned ? piece.height - 1 - py : py);
      if (PaletteAt(face, fx, fy) != want) ++wrong;
    }
  }
  return wrong;
}

int Patches(const QImage& face, int colour, int x, int y, int w, int h) {
  // One mark for each place of the rectangle, row by row, counted from its own corner.
  std::vector<char> seen(static_cast<std::size_t>(w * h), 0);
  auto inside = [&](int px, int py) { return px >= x && py >= y && px < x + w && py < y + h; };
  auto mark = [&](int px, int py) -> char& {
    return seen[static_cast<std::size_t>((py - y) * w + (px - x))];
  };
  int patches = 0;
  for (int py = y; py < y + h; ++py) {
    for (int px = x; px < x + w; ++px) {
      if (mark(px, py) || PaletteAt(face, px, py) != colour) continue;
      ++patches;
      std::vector<std::pair<int, int>> todo{{px, py}};
      // Places are marked when they are put on the list, so none is put there twice.
      mark(px, py) = 1;
      while (!todo.empty()) {
        // The pair is copied, as pop_back() destroys the entry.
        auto [cx, cy] = todo.back();
        todo.pop_back();
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& s : steps) {
          const int nx = cx + s[0], ny = cy + s[1];
          // The bounds come first, because mark() would index outside the vector. Parts joined
          // only outside the rectangle or only at a corner count as separate patches.
          if (!inside(nx, ny) || mark(nx, ny) || PaletteAt(face, nx, ny) != colour) continue;
          mark(nx, ny) = 1;
          todo.emplace_back(nx, ny);
        }
      }
    }
  }
  return patches;
}

}  // namespace tabrill::testing
