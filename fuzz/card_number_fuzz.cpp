// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary text to the card-number reader: it must never crash, and whatever it accepts
// must be a number that reads the same way through the C library and rounds into 1..52.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "card_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto number = tabrill::ReadCardNumber(text);
  if (!number) return 0;
  if (*number < 1 || *number > 52) std::abort();
  // What was accepted is a plain decimal number with blanks around it at most.
  if (text.find('\0') != std::string::npos) std::abort();
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  while (*end == ' ' || *end == '\t') ++end;
  if (*end != '\0') std::abort();
  if (!(value >= 1.0 && value <= 52.0)) std::abort();
  if (std::nearbyint(value) != *number) std::abort();
  for (const char c : text) {
    if (c == 'e' || c == 'E' || c == 'x' || c == 'X' || c == 'n' || c == 'N' || c == 'i' ||
        c == 'I') {
      std::abort();
    }
  }
  return 0;
}
