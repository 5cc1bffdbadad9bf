// SPDX-License-Identifier: GPL-3.0-or-later
#include "bmp4.h"

namespace tabrill::cardart {

// Encodes a canvas as a complete 4-bit bitmap file in memory, front to back: the headers, this
// palette, then the pixel rows. Canvas pixels are indices into the palette, so the order of the
// colours here decides how each picture looks.
const std::uint32_t kStandardColours[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
    0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// The low half goes first, and Put16 does the same with bytes, so 0x12345678 is written as 78 56
// 34 12.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp4(const Canvas& canvas) {
  // Rounds the row's bits up to whole groups of 32, then counts bytes: a width of 71 gives (284 +
  // 31) / 32 = 9 groups, or 36 bytes.
  const auto stride = static_cast<std::uint32_t>((canvas.width * 4 + 31) / 32 * 4);
  const auto image_size = stride * static_cast<std::uint32_t>(canvas.height);
  // The two headers and 16 palette entries of 4 bytes come to 118 bytes, where the pixel rows
  // begin.
  constexpr std::uint32_t kPixelOffset = 14 + 40 + 16 * 4;
  std::vector<std::uint8_t> out;
  out.reserve(kPixelOffset + image_size);

  out.push_back('B');
  out.push_back('M');
  Put32(out, kPixelOffset + image_size);
  Put32(out, 0);  // reserved
  Put32(out, kPixelOffset);

  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(canvas.width));
  Put32(out, static_cast<std::uint32_t>(canvas.height));  // positive: bottom row first
  Put16(out, 1);                                          // planes
  Put16(out, 4);                                          // bits per pixel
  Put32(out, 0);                                          // no compression
  Put32(out, image_size);
  Put32(out, 3780);  // 96 dots per inch, in pixels per metre
  Put32(out, 3780);
  Put32(out, 16);  // colours used
  Put32(out, 16);  // colours important

  for (std::uint32_t rgb : kStandardColours) {
    // A palette entry is stored as blue, green, red and a zero byte, the reverse of 0xRRGGBB.
    out.push_back(static_cast<std::uint8_t>(rgb & 0xFF));
    out.push_back(static_cast<std::uint8_t>((rgb >> 8) & 0xFF));
    out.push_back(static_cast<std::uint8_t>((rgb >> 16) & 0xFF));
    out.push_back(0);
  }

  for (int y = canvas.height - 1; y >= 0; --y) {
    // The row must start at zero, because pixels are ORed into it and the padding bytes are not
    // touched again.
    std::vector<std::uint8_t> row(stride, 0);
    for (int x = 0; x < canvas.width; ++x) {
      const auto nibble = static_cast<std::uint8_t>(canvas.At(x, y) & 0x0F);
      // Two pixels share a byte, the left one in the high half: colours 9 and 15 make 0x9F.
      row[static_cast<std::size_t>(x / 2)] |= (x % 2 == 0) ? nibble << 4 : nibble;
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace tabrill::cardart
