// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tabrill::strategy {

// A rising list of deal numbers, kept as the gaps between them, seven bits a byte: a chart's
// pattern is held in most deals of its kind, so most gaps take one byte where a number takes
// four.
class DealList {
 public:
  // Adds a deal above every deal already in the list.
  void Add(std::uint32_t deal) {
    std::uint32_t gap = deal - next_;
    while (gap >= 0x80) {
      bytes_.push_back(static_cast<std::uint8_t>(gap | 0x80));
      gap >>= 7;
    }
    bytes_.push_back(static_cast<std::uint8_t>(gap));
    next_ = deal + 1;
  }

  // Calls visit(deal) for each deal, lowest first.
  template <typename Visit>
  void ForEach(Visit&& visit) const {
    std::uint32_t next = 0;
    for (std::size_t i = 0; i < bytes_.size();) {
      std::uint32_t gap = 0;
      for (int shift = 0;; shift += 7) {
        const std::uint8_t byte = bytes_[i++];
        gap |= static_cast<std::uint32_t>(byte & 0x7f) << shift;
        if (byte < 0x80) break;
      }
      visit(next + gap);
      next += gap + 1;
    }
  }

  // Gives back what the list reserved beyond its bytes.
  void Shrink() { bytes_.shrink_to_fit(); }
  std::size_t Bytes() const { return bytes_.capacity(); }

 private:
  std::vector<std::uint8_t> bytes_;
  std::uint32_t next_ = 0;  // one above the last deal added
};

}  // namespace tabrill::strategy
