// SPDX-License-Identifier: GPL-3.0-or-later
#include "large_cards_fit.h"

namespace tabrill {

LargeCardsFit FitLargeCards(float window_width, float window_height, float card_width,
                            float card_height, float label_height) {
  // Five cards and six gaps at least one card wide, so the row keeps its proportions.
  if (window_width < 6.0f * card_width) return LargeCardsFit::kTooNarrow;
  // Where the layout puts the bottom of Deal and Go under cards of this height: holds at
  // H / 7 below the card row's height, H / 20 tall, the buttons three hold heights lower and
  // H / 13 tall. The money row's top is H less three label heights.
  const float h = window_height;
  const float buttons_bottom = h / 7.0f + card_height + 3.0f * (h / 20.0f) + h / 13.0f;
  if (buttons_bottom > h - 3.0f * label_height) return LargeCardsFit::kTooLow;
  return LargeCardsFit::kFits;
}

}  // namespace tabrill
