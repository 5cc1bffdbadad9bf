// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "canvas.h"
#include "pixel_map.h"

namespace tabrill::cardart {

constexpr int kFaceWidth = 85;
constexpr int kFaceHeight = 110;
constexpr int kIconSize = 64;
constexpr int kCardCount = 52;

// The shared frame: white margin, black outline, light grey band, black line, white face.
constexpr int kMargin = 2;
constexpr int kBand = 2;
constexpr int kFaceLeft = kMargin + 1 + kBand + 1;  // first pixel of the white face
constexpr int kFaceInnerWidth = kFaceWidth - 2 * kFaceLeft;
constexpr int kFaceInnerHeight = kFaceHeight - 2 * kFaceLeft;

// The corner index: the rank glyph, and the small suit under it.
constexpr int kIndexLeft = 8;
constexpr int kRankTop = 8;
constexpr int kCornerSuitTop = 19;
constexpr int kCornerSuitSize = 7;

// A pip sits in a cell of this size; the cells below the middle are turned.
constexpr int kPipCell = 11;

// The court figure's frame, and the inside of its upper half where the figure is drawn.
constexpr int kCourtLeft = 18;
constexpr int kCourtTop = 9;
constexpr int kCourtWidth = kFaceWidth - 2 * kCourtLeft;
constexpr int kCourtHeight = kFaceHeight - 2 * kCourtTop;
constexpr int kCourtHalfWidth = kCourtWidth - 2;
constexpr int kCourtHalfHeight = kCourtHeight / 2 - 1;

// Rank 1 ace .. 13 king, suit 1 hearts .. 4 spades, as in a card's record.
int RankOf(int index);
int SuitOf(int index);
std::string SuitWord(int suit);  // "hearts" ...
std::string RankWord(int rank);  // "A", "2" .. "10", "J", "Q", "K"
// The suit's colour: pure red for hearts and diamonds, black for clubs and spades.
std::uint8_t SuitInk(int suit);

// The top left corners of the pip cells of a numeral card; a cell whose top lies below the
// middle of the face is drawn turned.
std::vector<std::pair<int, int>> PipCells(int rank);
bool PipTurned(int cell_top);

// The figure of a court rank (11 jack .. 13 king): the suit's own where the art has one.
const PixelMap& CourtFigure(const ArtBook& art, int rank, int suit);

// The face with picture index 0..51, and the program icon: the 64 × 64 one, or one of the
// small sizes that have art of their own (SmallIconSizes).
Canvas ComposeFace(const ArtBook& art, int index);
Canvas ComposeIcon(const ArtBook& art);
Canvas ComposeIcon(const ArtBook& art, int art_size);

}  // namespace tabrill::cardart
