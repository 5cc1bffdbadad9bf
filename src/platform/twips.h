// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

namespace tabrill {

// Positions and sizes are kept in twips; Qt's logical pixels are 96-dpi based, 15 twips each.
constexpr int kTwipsPerPixel = 15;

constexpr float PixelsToTwips(int pixels) {
  return static_cast<float>(pixels * kTwipsPerPixel);
}
// Twips to the nearest whole pixel, halves to even (the toolkit's grid).
inline int TwipsToPixels(float twips) {
  return static_cast<int>(std::nearbyint(twips / static_cast<float>(kTwipsPerPixel)));
}

}  // namespace tabrill
