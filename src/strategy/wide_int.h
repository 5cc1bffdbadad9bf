// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabrill::strategy {

// Sums over every deal of exact values outgrow 64 bits; GCC's 128-bit integer holds them.
__extension__ typedef __int128 Int128;

inline long double ToLongDouble(Int128 value) {
  return static_cast<long double>(value);
}

}  // namespace tabrill::strategy
