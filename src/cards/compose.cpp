// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose.h"

#include <stdexcept>

#include "icon_sizes.h"

namespace tabrill::cardart {

// Turns a picture index and a book of art pieces into a finished card face or icon, held as a
// canvas of palette indices. ComposeFace splits the index into rank and suit, paints the frame on
// white, adds an ace, pips or a court figure by rank, and finishes with the corner indices. Pieces
// are looked up in the art by names built from the rank and suit words. Lower-half drawing is
// mostly the upper half turned by 180 degrees, so positions are given once and mirrored from the
// face size.
int RankOf(int index) {
  return index / 4 + 1;
}
int SuitOf(int index) {
  return index % 4 + 1;
}

std::string SuitWord(int suit) {
  static const char* const kWords[] = {"hearts", "diamonds", "clubs", "spades"};
  // Checked before the table is read, because suits count from 1 and the array from 0.
  if (suit < 1 || suit > 4) throw std::out_of_range("suit " + std::to_string(suit));
  return kWords[suit - 1];
}

std::string RankWord(int rank) {
  if (rank < 1 || rank > 13) throw std::out_of_range("rank " + std::to_string(rank));
  if (rank == 1) return "A";
  if (rank == 11) return "J";
  if (rank == 12) return "Q";
  if (rank == 13) return "K";
  return std::to_string(rank);
}

// Does no range check: 1 and 2 give red, and whatever is above 2 gives black.
std::uint8_t SuitInk(int suit) {
  return suit <= 2 ? kRed : kBlack;
}

std::vector<std::pair<int, int>> PipCells(int rank) {
  // Three columns; rows at the top, a third and two thirds down, and the bottom, plus the
  // middle and the places between for the centre column.
  constexpr int kL = 21, kC = 37, kR = 53;
  // Rows pair up about the middle: a top and its mirror add up to 99, the face height 110 less the
  // cell's 11, as 13 + 86 and 37 + 62 do. The extra centre places pair the same way, 31 with 68
  // and 25 with 74.
  constexpr int kTop = 13, kUpper = 37, kMid = 49, kLower = 62, kBottom = 86;
  switch (rank) {
    case 2:
      return {{kC, kTop}, {kC, kBottom}};
    case 3:
      return {{kC, kTop}, {kC, kMid}, {kC, kBottom}};
    case 4:
      return {{kL, kTop}, {kR, kTop}, {kL, kBottom}, {kR, kBottom}};
    case 5:
      return {{kL, kTop}, {kR, kTop}, {kC, kMid}, {kL, kBottom}, {kR, kBottom}};
    case 6:
      return {{kL, kTop}, {kR, kTop}, {kL, kMid}, {kR, kMid}, {kL, kBottom}, {kR, kBottom}};
    case 7:
      // The seven has a single extra centre pip, in the upper half only, so this card is not
      // symmetrical.
      return {{kL, kTop}, {kR, kTop},    {kC, 31},     {kL, kMid},
              {kR, kMid}, {kL, kBottom}, {kR, kBottom}};
    case 8:
      return {{kL, kTop}, {kR, kTop}, {kC, 31},      {kL, kMid},
              {kR, kMid}, {kC, 68},   {kL, kBottom}, {kR, kBottom}};
    case 9:
      return {{kL, kTop},   {kR, kTop},   {kL, kUpper},  {kR, kUpper}, {kC, kMid},
              {kL, kLower}, {kR, kLower}, {kL, kBottom}, {kR, kBottom}};
    case 10:
      return {{kL, kTop},   {kR, kTop},   {kC, 25}, {kL, kUpper},  {kR, kUpper},
              {kL, kLower}, {kR, kLower}, {kC, 74}, {kL, kBottom}, {kR, kBottom}};
    default:
      // An ace or court rank gets no cells; ComposeFace draws those by other means.
      return {};
  }
}

bool PipTurned(int cell_top) {
  // Compares the cell's centre with the face's, doubled to stay in whole numbers. The middle row
  // at 49 gives 109, not above 110, so it stays upright; 62 gives 135 and is turned.
  return 2 * cell_top + kPipCell > kFaceHeight;
}

namespace {

void DrawFrame(Canvas& face) {
  face.Outline(kMargin, kMargin, kFaceWidth - 2 * kMargin, kFaceHeight - 2 * kMargin, kBlack);
  for (int i = 0; i < kBand; ++i) {
    // Insets 3 and 4 form the grey band, between the black outlines at 2 and 5; the white face
    // then starts at 6, which is kFaceLeft.
    const int inset = kMargin + 1 + i;
    face.Outline(inset, inset, kFaceWidth - 2 * inset, kFaceHeight - 2 * inset, kLightGrey);
  }
  const int line = kMargin + 1 + kBand;
  face.Outline(line, line, kFaceWidth - 2 * line, kFaceHeight - 2 * line, kBlack);
}

// Draws a piece centred in a rectangle, or the whole rectangle turned by 180 degrees.
void DrawCentred(Canvas& face, const PixelMap& piece, int x, int y, int w, int h, std::uint8_t ink,
                 bool turned) {
  const int dx = (w - piece.width) / 2;
  const int dy = (h - piece.height) / 2;
  if (!turned) {
    Draw(face, piece, x + dx, y + dy, ink, false);
  } else {
    // Measured from the far corner, so an odd spare pixel changes sides with the turn: a piece 8
    // wide in an 11 cell starts at x + 1 upright and at x + 2 turned.
    Draw(face, piece, x + w - dx - piece.width, y + h - dy - piece.height, ink, true);
  }
}

// Draws something at (x, y) and again turned about the middle of the card.
void DrawBothWays(Canvas& face, const PixelMap& piece, int x, int y, std::uint8_t ink) {
  Draw(face, piece, x, y, ink, false);
  // A 7 × 7 corner suit at (8, 19) has its twin at (70, 84).
  Draw(face, piece, kFaceWidth - x - piece.width, kFaceHeight - y - piece.height, ink, true);
}

void DrawCornerIndices(Canvas& face, const ArtBook& art, int rank, int suit) {
  const std::uint8_t ink = SuitInk(suit);
  DrawBothWays(face, Piece(art, "rank " + RankWord(rank)), kIndexLeft, kRankTop, ink);
  const PixelMap& small = Piece(art, "corner " + SuitWord(suit));
  DrawBothWays(face, small, kIndexLeft, kCornerSuitTop, ink);
}

void DrawPips(Canvas& face, const ArtBook& art, int rank, int suit) {
  const PixelMap& pip = Piece(art, "pip " + SuitWord(suit));
  for (auto [x, y] : PipCells(rank)) {
    DrawCentred(face, pip, x, y, kPipCell, kPipCell, SuitInk(suit), PipTurned(y));
  }
}

void DrawAce(Canvas& face, const ArtBook& art, int suit) {
  const PixelMap& big = Piece(art, "ace " + SuitWord(suit));
  DrawCentred(face, big, 0, 0, kFaceWidth, kFaceHeight, SuitInk(suit), false);
}

void DrawCourt(Canvas& face, const ArtBook& art, int rank, int suit) {
  const PixelMap& figure = CourtFigure(art, rank, suit);
  // The size must be exact for the halves to meet: 45 rows from y = 10 end at 54, and the turned
  // copy starts at 55, filling the 90 rows inside the frame.
  if (figure.width != kCourtHalfWidth || figure.height != kCourtHalfHeight) {
    throw std::runtime_error("court figure must be " + std::to_string(kCourtHalfWidth) + " x " +
                             std::to_string(kCourtHalfHeight));
  }
  face.Outline(kCourtLeft, kCourtTop, kCourtWidth, kCourtHeight, kBlack);
  DrawBothWays(face, figure, kCourtLeft + 1, kCourtTop + 1, SuitInk(suit));
  DrawBothWays(face, Piece(art, "corner " + SuitWord(suit)), kCourtLeft + 2, kCourtTop + 2,
               SuitInk(suit));
}

}  // namespace

const PixelMap& CourtFigure(const ArtBook& art, int rank, int suit) {
  static const char* const kCourt[] = {"jack", "queen", "king"};
  if (rank < 11 || rank > 13) throw std::out_of_range("court rank " + std::to_string(rank));
  const std::string base = std::string("court ") + kCourt[rank - 11];
  // A suit's own figure is optional, and the shared one for the rank stands in for it. The suit's
  // own is returned as a reference into the art, so the art must outlive its use.
  auto own = art.find(base + " " + SuitWord(suit));
  return own != art.end() ? own->second : Piece(art, base);
}

Canvas ComposeFace(const ArtBook& art, int index) {
  // RankOf and SuitOf check nothing, so a bad index is stopped here; 52 would otherwise become
  // rank 14.
  if (index < 0 || index >= kCardCount) throw std::out_of_range("card " + std::to_string(index));
  const int rank = RankOf(index);
  const int suit = SuitOf(index);
  Canvas face(kFaceWidth, kFaceHeight, kWhite);
  DrawFrame(face);
  if (rank == 1) {
    DrawAce(face, art, suit);
  } else if (rank <= 10) {
    DrawPips(face, art, rank, suit);
  } else {
    DrawCourt(face, art, rank, suit);
  }
  DrawCornerIndices(face, art, rank, suit);
  return face;
}

Canvas ComposeIcon(const ArtBook& art) {
  return ComposeIcon(art, kIconSize);
}

Canvas ComposeIcon(const ArtBook& art, int art_size) {
  const std::string name = IconPieceName(art_size);
  const PixelMap& icon = Piece(art, name);
  // The canvas takes its size from art_size, not from the piece, so a mismatch would crop the icon
  // or leave it off centre.
  if (icon.width != art_size || icon.height != art_size) {
    const std::string side = std::to_string(art_size);
    throw std::runtime_error("the " + name + " must be " + side + " x " + side);
  }
  Canvas canvas(art_size, art_size, kWhite);
  Draw(canvas, icon, 0, 0, kBlack, false);
  return canvas;
}

}  // namespace tabrill::cardart
