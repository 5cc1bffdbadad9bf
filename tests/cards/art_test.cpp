// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>

#include "compose.h"
#include "face_fixture.h"
#include "pixel_map.h"

namespace tabrill::cardart {
namespace {

// Checks the card art from its text form to the finished pictures. ParseArt() turns text into
// named pieces and Piece() looks one up, and both throw when the art is broken or missing. The
// later tests take the real art from testing::Art() and check which card indexes ComposeFace()
// accepts, and that the court figures differ enough and keep to their colours.
TEST(CardArt, ReadsPiecesWithCommentsAndBlankLines) {
  const ArtBook book = ParseArt("; a comment\n= dot\n.#.\nKRW\n\n= bar\n###\n");
  ASSERT_EQ(book.size(), 2u);
  const PixelMap& dot = Piece(book, "dot");
  EXPECT_EQ(dot.width, 3);
  EXPECT_EQ(dot.height, 2);
  // A '#' cell has no colour of its own and reads as -2, while K, R and W name fixed ones. At()
  // takes the column first, then the row.
  EXPECT_EQ(PaletteIndexOf(dot.At(1, 0)), -2);
  EXPECT_EQ(PaletteIndexOf(dot.At(0, 1)), kBlack);
  EXPECT_EQ(PaletteIndexOf(dot.At(1, 1)), kRed);
  EXPECT_EQ(PaletteIndexOf(dot.At(2, 1)), kWhite);
}

TEST(CardArt, ThereAreFiftyTwoFacesAndNoMore) {
  EXPECT_NO_THROW(ComposeFace(testing::Art(), 0));
  EXPECT_NO_THROW(ComposeFace(testing::Art(), 51));
  EXPECT_THROW(ComposeFace(testing::Art(), -1), std::out_of_range);
  EXPECT_THROW(ComposeFace(testing::Art(), 52), std::out_of_range);
  EXPECT_THROW(ComposeFace(ArtBook{}, 0), std::runtime_error);  // art missing
}

TEST(CardArt, RefusesBrokenArt) {
  // In turn: rows of unequal length, an unknown cell letter, a name used twice, a row before any
  // name, and a name without rows.
  for (const char* text : {"= a\n..\n...\n", "= a\n.x.\n", "= a\n.\n= a\n#\n", "..\n", "= a\n"}) {
    EXPECT_THROW(ParseArt(text), std::runtime_error) << text;
  }
  EXPECT_THROW(Piece(ArtBook{}, "rank A"), std::runtime_error);
}

// The three court ranks must be told apart by their figures, not by the corner letter alone.
TEST(CardArt, CourtFiguresOfTheThreeRanksDiffer) {
  for (int suit = 1; suit <= 4; ++suit) {
    for (int a = 11; a <= 13; ++a) {
      for (int b = a + 1; b <= 13; ++b) {
        const PixelMap& one = CourtFigure(testing::Art(), a, suit);
        const PixelMap& other = CourtFigure(testing::Art(), b, suit);
        int differing = 0;
        // The cells are compared place by place, so the figures must have the same number of
        // cells.
        for (std::size_t i = 0; i < one.cells.size(); ++i)
          differing += one.cells[i] != other.cells[i];
        EXPECT_GT(differing, static_cast<int>(one.cells.size()) / 5) << a << " vs " << b;
      }
    }
  }
}

TEST(CardArt, CourtFiguresUseOnlyBlackRedYellowAndWhite) {
  // The four suits of a rank stand together, so 40 is the first Jack (10 * 4) and 51 the last
  // King.
  for (int index = 40; index < kCardCount; ++index) {
    const PixelMap& figure = CourtFigure(testing::Art(), RankOf(index), SuitOf(index));
    for (char cell : figure.cells) {
      const int colour = PaletteIndexOf(cell);
      // A clear cell, -1, is allowed, but a '#' cell, -2, is not: a court figure must name its
      // colours.
      EXPECT_TRUE(colour == -1 || colour == kBlack || colour == kRed || colour == kYellow ||
                  colour == kWhite)
          << "card " << index << " uses '" << cell << "'";
    }
  }
}

}  // namespace
}  // namespace tabrill::cardart
