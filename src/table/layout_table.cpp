// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout_table.h"

#include <cmath>
#include <limits>

namespace tabrill {

namespace {

// Rounds half to even into 32 bits; values beyond the range stop at its limits, so even a
// window wider than any screen cannot overflow the gap or its multiples.
std::int32_t RoundToInt32(float value, std::int32_t limit) {
  // NaN would pass both limit checks below, and casting it to an integer is undefined.
  if (std::isnan(value)) return 0;
  const float rounded = std::nearbyint(value);
  if (rounded >= static_cast<float>(limit)) return limit;
  if (rounded <= -static_cast<float>(limit)) return -limit;
  return static_cast<std::int32_t>(rounded);
}

}  // namespace

// For a window 12000 wide and cards 1500 wide the gap is (12000 - 7500) / 6 = 750. A window
// narrower than five cards gives a negative gap, and the cards then overlap.
std::int32_t CardGap(float window_width, float card_width) {
  // Five gaps of this size must still fit in 32 bits.
  constexpr std::int32_t kLimit = std::numeric_limits<std::int32_t>::max() / 5;
  return RoundToInt32((window_width - 5.0f * card_width) / 6.0f, kLimit);
}

std::int32_t WholeTwips(float twips) {
  // The limit, 2147483520, is the largest float below 2^31, so the comparison in RoundToInt32
  // loses nothing to rounding.
  return RoundToInt32(twips, std::numeric_limits<std::int32_t>::max() - 127);
}

// The order matters: later lines read positions and heights set by earlier ones, such as Deal's
// top from Hold1's top and height. FitLargeCards repeats the vertical fractions used here, so the
// two must change together.
void LayoutTable(TableGeometry& g) {
  const std::int32_t gap = CardGap(g.WindowWidth(), g.Width(TableItem::Card1));
  for (int i = 1; i <= 5; ++i) {
    const float card_width = g.Width(TableItem::Card1);
    const std::int32_t gaps = i * gap;
    // With cards 1500 wide and a gap of 750, card 3 starts at 2 * 1500 + 3 * 750 = 5250.
    g.SetLeft(CardItem(i), static_cast<float>(i - 1) * card_width + static_cast<float>(gaps));
  }
  for (int i = 1; i <= 5; ++i) g.SetTop(CardItem(i), g.WindowHeight() / 12.0f);
  for (int i = 1; i <= 5; ++i) g.SetLeft(HoldItem(i), g.Left(CardItem(i)));
  for (int i = 1; i <= 5; ++i) {
    g.SetTop(HoldItem(i), g.WindowHeight() / 7.0f + g.Height(CardItem(i)));
  }
  for (int i = 1; i <= 5; ++i) g.SetHeight(HoldItem(i), g.WindowHeight() / 20.0f);

  // Deal, a space as wide as Deal, and Go are centred as one block of three widths: in a window of
  // 12000 with Deal at 1200, Deal starts at 4200 and Go at 6600.
  g.SetLeft(TableItem::Deal, (g.WindowWidth() - 3.0f * g.Width(TableItem::Deal)) / 2.0f);
  g.SetLeft(TableItem::Go, g.Left(TableItem::Deal) + 2.0f * g.Width(TableItem::Deal));
  g.SetHeight(TableItem::Deal, g.WindowHeight() / 13.0f);
  g.SetTop(TableItem::Deal, g.Top(TableItem::Hold1) + 3.0f * g.Height(TableItem::Hold1));
  g.SetHeight(TableItem::Go, g.WindowHeight() / 13.0f);
  g.SetTop(TableItem::Go, g.Top(TableItem::Deal));

  g.SetTop(TableItem::Label1, g.WindowHeight() - 3.0f * g.Height(TableItem::Label1));
  g.SetTop(TableItem::Label2, g.Top(TableItem::Label1));
  g.SetTop(TableItem::MoneyLCD, g.Top(TableItem::Label1));
  g.SetLeft(TableItem::MoneyLCD, g.Left(TableItem::Label1) + g.Width(TableItem::Label1));
  g.SetTop(TableItem::BetLCD, g.Top(TableItem::Label1));
  g.SetLeft(TableItem::Label2, g.WindowWidth() / 2.0f);
  g.SetLeft(TableItem::BetLCD, g.Left(TableItem::Label2) + g.Width(TableItem::Label2));
}

}  // namespace tabrill
