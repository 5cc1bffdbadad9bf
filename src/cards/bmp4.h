// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"

namespace tabrill::cardart {

// The 16 standard colours as 0xRRGGBB, in palette order.
extern const std::uint32_t kStandardColours[16];

// An uncompressed 4-bit Windows bitmap of the canvas: file header, information header, the
// 16 standard colours, then the rows bottom first, each padded to a multiple of 4 bytes.
std::vector<std::uint8_t> EncodeBmp4(const Canvas& canvas);

}  // namespace tabrill::cardart
