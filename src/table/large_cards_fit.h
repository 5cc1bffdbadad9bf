// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabrill {

// Whether the table has room for large cards at the window's outer size, and if not, why.
enum class LargeCardsFit {
  kFits,
  kTooNarrow,  // less than six large card widths across
  kTooLow,     // the buttons under large cards would reach into the money row
};

// Measured as the layout measures the window, in twips: its outer width and height, the card
// width and height at the large size, and the height of the money row's labels.
LargeCardsFit FitLargeCards(float window_width, float window_height, float card_width,
                            float card_height, float label_height);

}  // namespace tabrill
