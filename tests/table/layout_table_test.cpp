// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace tabrill {
namespace {

// A table held in plain numbers. With a grid, every value given is held on whole pixels
// (15 twips), halves to even, as the window system holds them.
class FakeGeometry : public TableGeometry {
 public:
  // One setter call, with the value as it was handed over, before the grid rounds it.
  struct Write {
    std::string what;
    TableItem item;
    float value;
  };

  // The starting sizes go straight into the boxes and not through Record, so `writes` begins empty
  // and even a grid table starts with unrounded values: 1452 is no multiple of 15.
  FakeGeometry(float width, float height, bool on_grid = false)
      : width_(width), height_(height), on_grid_(on_grid) {
    for (int i = 1; i <= 5; ++i) {
      Set(CardItem(i), 1335, 1695);
      Set(HoldItem(i), 1335, 375);
    }
    Set(TableItem::Deal, 1695, 735);
    Set(TableItem::Go, 1695, 735);
    Set(TableItem::Label1, 1452, 492);
    Set(TableItem::MoneyLCD, 3132, 492);
    Set(TableItem::Label2, 972, 492);
    Set(TableItem::BetLCD, 2412, 492);
    // Label1 needs a left edge from the start because the layout reads it to place MoneyLCD but
    // never sets it.
    box(TableItem::Label1).left = 120;
  }

  float WindowWidth() const override { return width_; }
  float WindowHeight() const override { return height_; }
  float Left(TableItem item) const override { return box(item).left; }
  float Top(TableItem item) const override { return box(item).top; }
  float Width(TableItem item) const override { return box(item).width; }
  float Height(TableItem item) const override { return box(item).height; }
  void SetLeft(TableItem item, float v) override { Record("left", item, box(item).left, v); }
  void SetTop(TableItem item, float v) override { Record("top", item, box(item).top, v); }
  void SetHeight(TableItem item, float v) override { Record("height", item, box(item).height, v); }

  std::vector<Write> writes;

 private:
  struct Box {
    float left = 0, top = 0, width = 0, height = 0;
  };
  Box& box(TableItem item) { return boxes_[static_cast<std::size_t>(item)]; }
  const Box& box(TableItem item) const { return boxes_[static_cast<std::size_t>(item)]; }
  void Set(TableItem item, float width, float height) {
    box(item).width = width;
    box(item).height = height;
  }
  // Logs the value as given, then stores it as held; `field` is a reference into the item's box,
  // so later getters return the held value. On the grid, 6037.5 is logged as such, but 6037.5 / 15
  // = 402.5 goes to the even 402 and 6030 is held.
  void Record(const char* what, TableItem item, float& field, float value) {
    writes.push_back({what, item, value});
    field = on_grid_ ? std::nearbyint(value / 15.0f) * 15.0f : value;
  }

  float width_, height_;
  bool on_grid_;
  // Indexed by the enum's own value, so each TableItem must stay below 16.
  std::array<Box, 16> boxes_{};
};

// Finds the value handed to one setter of one item and expects exactly one such call, so a layout
// that sets a property twice fails even if the last value is right. With no call the result is
// NAN, which equals nothing, so the caller's comparison fails too.
float Handed(const FakeGeometry& g, const std::string& what, TableItem item) {
  float value = NAN;
  int count = 0;
  for (const auto& w : g.writes) {
    if (w.what == what && w.item == item) {
      value = w.value;
      ++count;
    }
  }
  EXPECT_EQ(count, 1) << what << " of item " << static_cast<int>(item);
  return value;
}

TEST(LayoutTable, WorkedExampleHandsTheseValuesToTheToolkit) {
  FakeGeometry g(12075, 8400);
  LayoutTable(g);
  // Slot 0 is a filler so that the index is the card number. The gap is (12075 - 5 * 1335) / 6 =
  // 900, and card i starts at (i - 1) * 1335 + i * 900; for card 3 that is 2670 + 2700 = 5370.
  const std::array<float, 6> card_left = {0, 900, 3135, 5370, 7605, 9840};
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Handed(g, "left", CardItem(i)), card_left[static_cast<std::size_t>(i)]);
    EXPECT_EQ(Handed(g, "top", CardItem(i)), 700.0f);
    EXPECT_EQ(Handed(g, "left", HoldItem(i)), card_left[static_cast<std::size_t>(i)]);
    EXPECT_EQ(Handed(g, "top", HoldItem(i)), 2895.0f);
    EXPECT_EQ(Handed(g, "height", HoldItem(i)), 420.0f);
  }
  // The two buttons stand a button's width apart, centred: (12075 - 3 * 1695) / 2 = 3495, and 3495
  // + 2 * 1695 = 6885.
  EXPECT_EQ(Handed(g, "left", TableItem::Deal), 3495.0f);
  EXPECT_EQ(Handed(g, "left", TableItem::Go), 6885.0f);
  // A thirteenth of 8400 has no exact float value, hence the tolerant comparison; the other
  // expected numbers are exact.
  EXPECT_FLOAT_EQ(Handed(g, "height", TableItem::Deal), 8400.0f / 13.0f);
  EXPECT_FLOAT_EQ(Handed(g, "height", TableItem::Go), 646.1538f);
  EXPECT_EQ(Handed(g, "top", TableItem::Deal), 4155.0f);
  EXPECT_EQ(Handed(g, "top", TableItem::Go), 4155.0f);
  for (TableItem label :
       {TableItem::Label1, TableItem::MoneyLCD, TableItem::Label2, TableItem::BetLCD}) {
    // Three label heights above the bottom edge: 8400 - 3 * 492 = 6924.
    EXPECT_EQ(Handed(g, "top", label), 6924.0f);
  }
  EXPECT_EQ(Handed(g, "left", TableItem::MoneyLCD), 120.0f + 1452.0f);
  EXPECT_EQ(Handed(g, "left", TableItem::Label2), 6037.5f);
  EXPECT_EQ(Handed(g, "left", TableItem::BetLCD), 6037.5f + 972.0f);
}

TEST(LayoutTable, NeverChangesWidthsCardAndLabelHeightsOrLabel1Left) {
  FakeGeometry g(12075, 8400);
  LayoutTable(g);
  for (const auto& w : g.writes) {
    // Looks at the calls and not at the resulting sizes, so setting a forbidden property to the
    // value it already has fails as well. The range test for the holds relies on Hold1 to Hold5
    // being consecutive in the enum.
    if (w.what == "height") {
      EXPECT_TRUE(w.item == TableItem::Deal || w.item == TableItem::Go ||
                  (w.item >= TableItem::Hold1 && w.item <= TableItem::Hold5))
          << static_cast<int>(w.item);
    }
    if (w.what == "left") {
      EXPECT_NE(w.item, TableItem::Label1);
    }
  }
  // Each of the five columns takes five calls (card left and top; hold left, top and height), Deal
  // and Go three each, and the labels four tops and three lefts: 38 in all.
  EXPECT_EQ(g.writes.size(), 5u * 5 + 6 + 7);
}

TEST(LayoutTable, GapRoundsHalvesToEven) {
  struct Case {
    float width;
    std::int32_t gap;
  };
  // Before rounding the gaps are 887.5, 902.5, 900, -712.5 and -1112.5. The first goes up and the
  // second down, each to its even neighbour, and the negative halves follow the same rule.
  for (const Case& c :
       {Case{12000, 888}, Case{12090, 902}, Case{12075, 900}, Case{2400, -712}, Case{0, -1112}}) {
    EXPECT_EQ(CardGap(c.width, 1335), c.gap) << c.width;
  }
}

TEST(LayoutTable, NarrowWindowOverlapsTheCards) {
  FakeGeometry g(2400, 3000);
  LayoutTable(g);
  // With a gap of -712 each card starts 1335 - 712 = 623 twips after the one before, less than a
  // card's width, and the first starts left of the window.
  const std::array<float, 5> expected = {-712, -89, 534, 1157, 1780};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(Handed(g, "left", CardItem(i)), expected[static_cast<std::size_t>(i - 1)]) << i;
  }
}

TEST(LayoutTable, VeryWideWindowKeepsFiveGapsBeyondSixteenBits) {
  // 3,400 pixels wide: five gaps are 36,940 twips, past what 16 bits hold.
  FakeGeometry g(51000, 12000);
  LayoutTable(g);
  const std::int32_t gap = CardGap(51000, 1335);
  ASSERT_EQ(gap, 7388);  // 7,387.5 rounds to even
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(Handed(g, "left", CardItem(i)), static_cast<float>((i - 1) * 1335 + i * gap)) << i;
  }
  // 4 * 1335 + 5 * 7388 = 5340 + 36940.
  EXPECT_EQ(Handed(g, "left", TableItem::Card5), 42280.0f);
  // The cards end inside the window, with about one gap to spare.
  EXPECT_LT(g.Left(TableItem::Card5) + 1335, 51000.0f);
}

TEST(LayoutTable, ReadsBackValuesAsTheGridHoldsThem) {
  // 8,400 / 13 is held as 645 twips (43 pixels); Go's top is Deal's as held.
  FakeGeometry g(12075, 8400, /*on_grid=*/true);
  LayoutTable(g);
  EXPECT_EQ(g.Height(TableItem::Deal), 645.0f);
  EXPECT_EQ(g.Top(TableItem::Go), g.Top(TableItem::Deal));
  // Label2 was handed 6,037.5 (402.5 pixels) and holds 6,030; BetLCD follows the held value.
  EXPECT_EQ(g.Left(TableItem::Label2), 6030.0f);
  // Built on the 6037.5 that was handed over, this would be 7009.5 instead of 7002.
  EXPECT_EQ(Handed(g, "left", TableItem::BetLCD), 6030.0f + 972.0f);
}

TEST(LayoutTable, SameSizeTwiceMovesNothing) {
  FakeGeometry g(19200, 12000, /*on_grid=*/true);
  LayoutTable(g);
  // A copy, taken before the log is cleared. The second pass starts from the positions and heights
  // the first one left, so a layout that built on its own earlier result would drift here.
  const auto first = g.writes;
  g.writes.clear();
  LayoutTable(g);
  ASSERT_EQ(g.writes.size(), first.size());
  for (std::size_t k = 0; k < first.size(); ++k) EXPECT_EQ(g.writes[k].value, first[k].value);
}

TEST(LayoutTable, ZeroAndHugeSizesDoNotFail) {
  // At 3.0e10 the gap would be about 5e9, beyond a 32-bit integer, so the conversion to whole
  // twips is tried past its range. Zero gives a negative gap.
  for (float w : {0.0f, 15.0f, 1.0e9f, 3.0e10f}) {
    FakeGeometry g(w, w);
    LayoutTable(g);
    for (const auto& write : g.writes) EXPECT_TRUE(std::isfinite(write.value)) << w;
  }
}

TEST(WholeTwips, RoundsHalfToEvenAndKeepsWideScreens) {
  EXPECT_EQ(WholeTwips(2.5f), 2);
  EXPECT_EQ(WholeTwips(3.5f), 4);
  // A maximized window 2,185 pixels wide and wider no longer overflows.
  EXPECT_EQ(WholeTwips(2185.0f * 15), 32775);
  // 2185 pixels are the first to pass 32767, the 16-bit limit: 2184 * 15 is still 32760.
  EXPECT_EQ(WholeTwips(7680.0f * 15), 115200);
}

}  // namespace
}  // namespace tabrill
