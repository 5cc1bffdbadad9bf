// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tabrill::cardart {

// One size of the program icon in the desktop's icon theme: drawn from the art of art_size
// pixels, each pixel grown to step × step so the pixel art stays crisp.
struct ThemeIcon {
  int pixels;
  int art_size;
  int step;
};

// Every size the theme gets, smallest first. 16 to 32 have art of their own; 48 is the 24
// art doubled, which keeps more detail than the 16 art tripled; 64 is the program's own
// icon, and 128 and 256 are it doubled and quadrupled.
const std::vector<ThemeIcon>& ThemeIcons();

// The sizes that have art of their own besides the 64 × 64 icon.
const std::vector<int>& SmallIconSizes();

// "icon 16": the name of a small icon's piece of art; the 64 × 64 one is "icon".
std::string IconPieceName(int art_size);

}  // namespace tabrill::cardart
