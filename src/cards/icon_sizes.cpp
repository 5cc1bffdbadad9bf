// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon_sizes.h"

namespace tabrill::cardart {

// Holds the icon size tables, built on first call and kept for the run, so the returned references
// stay valid. In each row pixels is art_size times step, as 48 is 24 × 2.
const std::vector<ThemeIcon>& ThemeIcons() {
  static const std::vector<ThemeIcon> kIcons = {
      {16, 16, 1}, {22, 22, 1}, {24, 24, 1},  {32, 32, 1},
      {48, 24, 2}, {64, 64, 1}, {128, 64, 2}, {256, 64, 4},
  };
  return kIcons;
}

// The forge draws small icons from this list, so an art size used in ThemeIcons, other than 64,
// must appear here too.
const std::vector<int>& SmallIconSizes() {
  static const std::vector<int> kSizes = {16, 22, 24, 32};
  return kSizes;
}

std::string IconPieceName(int art_size) {
  return art_size == 64 ? "icon" : "icon " + std::to_string(art_size);
}

}  // namespace tabrill::cardart
