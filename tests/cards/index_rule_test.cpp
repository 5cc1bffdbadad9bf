// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "compose.h"
#include "face_fixture.h"

namespace tabrill::cardart {
namespace {

struct CardCase {
  int index;
  const char* rank;  // the corner glyph
  const char* suit;
  int ink;
};

const CardCase kCases[] = {
    {0, "A", "hearts", kRed},     {1, "A", "diamonds", kRed}, {2, "A", "clubs", kBlack},
    {3, "A", "spades", kBlack},   {4, "2", "hearts", kRed},   {21, "6", "diamonds", kRed},
    {39, "10", "spades", kBlack}, {40, "J", "hearts", kRed},  {46, "Q", "clubs", kBlack},
    {49, "K", "diamonds", kRed},  {50, "K", "clubs", kBlack}, {51, "K", "spades", kBlack},
};

// The corner index, upright at the top left and turned at the bottom right, in the suit's ink.
TEST(CardIndexRule, CornerIndexShowsRankAndSuit) {
  for (const CardCase& c : kCases) {
    const QImage face = testing::FaceImage(c.index);
    const PixelMap& rank = Piece(testing::Art(), std::string("rank ") + c.rank);
    const PixelMap& suit = Piece(testing::Art(), std::string("corner ") + c.suit);
    EXPECT_EQ(testing::Mismatches(face, rank, kIndexLeft, kRankTop, c.ink, false, true), 0)
        << "card " << c.index;
    EXPECT_EQ(testing::Mismatches(face, suit, kIndexLeft, kCornerSuitTop, c.ink, false, true), 0)
        << "card " << c.index;
    EXPECT_EQ(testing::Mismatches(face, rank, kFaceWidth - kIndexLeft - rank.width,
                                  kFaceHeight - kRankTop - rank.height, c.ink, true, true),
              0)
        << "card " << c.index << " bottom right";
    EXPECT_EQ(testing::Mismatches(face, suit, kFaceWidth - kIndexLeft - suit.width,
                                  kFaceHeight - kCornerSuitTop - suit.height, c.ink, true, true),
              0)
        << "card " << c.index << " bottom right";
  }
}

// No glyph of another rank fits the corner of a card: the glyphs tell the ranks apart.
TEST(CardIndexRule, OnlyTheCardsOwnRankGlyphFitsItsCorner) {
  for (const CardCase& c : kCases) {
    const QImage face = testing::FaceImage(c.index);
    for (int rank = 1; rank <= 13; ++rank) {
      const PixelMap& glyph = Piece(testing::Art(), "rank " + RankWord(rank));
      const bool fits =
          testing::Mismatches(face, glyph, kIndexLeft, kRankTop, c.ink, false, true) == 0;
      EXPECT_EQ(fits, RankWord(rank) == c.rank) << "card " << c.index << " glyph " << rank;
    }
  }
}

// The pips of the numeral cards are separate shapes in the suit's colour, as many as the rank,
// and nothing of the other colour of suits is drawn.
TEST(CardIndexRule, NumeralCardsShowAsManyPipsAsTheirRank) {
  for (int index = 4; index < 40; ++index) {
    const int rank = RankOf(index);
    const int ink = SuitInk(SuitOf(index));
    const QImage face = testing::FaceImage(index);
    EXPECT_EQ(testing::Patches(face, ink, 18, 7, 49, 96), rank) << "card " << index;
    EXPECT_EQ(testing::Patches(face, ink == kRed ? kBlack : kRed, 7, 7, 71, 96), 0)
        << "card " << index;
  }
}

TEST(CardIndexRule, PipsBelowTheMiddleAreTurned) {
  const QImage ten = testing::FaceImage(39);
  const PixelMap& pip = Piece(testing::Art(), "pip spades");
  const int inset = (kPipCell - pip.width) / 2;
  int upright = 0, turned = 0;
  for (auto [x, y] : PipCells(10)) {
    const bool down = PipTurned(y);
    EXPECT_EQ(testing::Mismatches(ten, pip, x + inset, y, kBlack, down, true), 0) << x << "," << y;
    (down ? turned : upright) += 1;
  }
  EXPECT_EQ(upright, 5);
  EXPECT_EQ(turned, 5);
}

// Without a pip in the middle row a face reads the same either way up: the corner index, the
// lower pips and the lower half of a court figure are all the upper ones turned.
TEST(CardIndexRule, FacesWithoutAMiddlePipReadTheSameEitherWayUp) {
  for (int index = 0; index < kCardCount; ++index) {
    const int rank = RankOf(index);
    if (rank != 2 && rank != 4 && rank != 10 && rank < 11) continue;
    const QImage face = testing::FaceImage(index);
    int wrong = 0;
    for (int y = 0; y < kFaceHeight; ++y) {
      for (int x = 0; x < kFaceWidth; ++x) {
        wrong += face.pixel(x, y) != face.pixel(kFaceWidth - 1 - x, kFaceHeight - 1 - y);
      }
    }
    EXPECT_EQ(wrong, 0) << "card " << index;
  }
}

TEST(CardIndexRule, AcesShowOneSymbolInTheMiddle) {
  for (int suit = 1; suit <= 4; ++suit) {
    const QImage face = testing::FaceImage(suit - 1);
    const PixelMap& big = Piece(testing::Art(), "ace " + SuitWord(suit));
    const int x = (kFaceWidth - big.width) / 2, y = (kFaceHeight - big.height) / 2;
    EXPECT_EQ(testing::Mismatches(face, big, x, y, SuitInk(suit), false, false), 0) << suit;
    if (suit != 4) {
      EXPECT_EQ(testing::Patches(face, SuitInk(suit), 18, 28, 49, 54), 1) << suit;
    }
  }
  // The ace of spades carries the large ornamented spade, far bigger than a pip.
  const PixelMap& spade = Piece(testing::Art(), "ace spades");
  EXPECT_GE(spade.width, 35);
  EXPECT_GE(spade.height, 45);
}

// A court card: the framed figure, its lower half the upper half turned, with the suit in
// two opposite corners of the frame.
TEST(CardIndexRule, CourtCardsShowTheirFramedFigure) {
  for (int index : {40, 41, 44, 47, 49, 50, 51}) {
    const int rank = RankOf(index), suit = SuitOf(index);
    const QImage face = testing::FaceImage(index);
    int frame_wrong = 0;
    for (int x = kCourtLeft; x < kCourtLeft + kCourtWidth; ++x) {
      frame_wrong += testing::PaletteAt(face, x, kCourtTop) != kBlack;
      frame_wrong += testing::PaletteAt(face, x, kCourtTop + kCourtHeight - 1) != kBlack;
    }
    for (int y = kCourtTop; y < kCourtTop + kCourtHeight; ++y) {
      frame_wrong += testing::PaletteAt(face, kCourtLeft, y) != kBlack;
      frame_wrong += testing::PaletteAt(face, kCourtLeft + kCourtWidth - 1, y) != kBlack;
    }
    EXPECT_EQ(frame_wrong, 0) << "card " << index;

    const PixelMap& corner = Piece(testing::Art(), "corner " + SuitWord(suit));
    const PixelMap& figure = CourtFigure(testing::Art(), rank, suit);
    int figure_wrong = 0;
    for (int y = 0; y < figure.height; ++y) {
      for (int x = 0; x < figure.width; ++x) {
        const bool under_suit = x >= 1 && y >= 1 && x < 1 + corner.width && y < 1 + corner.height;
        int want = PaletteIndexOf(figure.At(x, y));
        if (want == -2) want = SuitInk(suit);
        if (want == -1) want = kWhite;
        if (under_suit) continue;
        figure_wrong += testing::PaletteAt(face, kCourtLeft + 1 + x, kCourtTop + 1 + y) != want;
        figure_wrong += testing::PaletteAt(face, kFaceWidth - kCourtLeft - 2 - x,
                                           kFaceHeight - kCourtTop - 2 - y) != want;
      }
    }
    EXPECT_EQ(figure_wrong, 0) << "card " << index;
    EXPECT_EQ(testing::Mismatches(face, corner, kCourtLeft + 2, kCourtTop + 2, SuitInk(suit), false,
                                  false),
              0)
        << "card " << index;
    EXPECT_EQ(testing::Mismatches(face, corner, kFaceWidth - kCourtLeft - 2 - corner.width,
                                  kFaceHeight - kCourtTop - 2 - corner.height, SuitInk(suit), true,
                                  false),
              0)
        << "card " << index;
  }
}

}  // namespace
}  // namespace tabrill::cardart
