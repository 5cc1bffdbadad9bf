// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "table_geometry.h"

namespace tabrill {

// Places the cards, hold buttons, Deal and Go and the money row in proportion to the
// window's current size. Widths, the card and label heights and Label1's left never change.
void LayoutTable(TableGeometry& geometry);

// The horizontal space before the first card and between cards, a whole number of twips.
std::int32_t CardGap(float window_width, float card_width);

// A window size in twips made whole for MainWidth and MainHeight, halves to even.
std::int32_t WholeTwips(float twips);

}  // namespace tabrill
