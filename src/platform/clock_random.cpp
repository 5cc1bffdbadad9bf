// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock_random.h"

#include <chrono>

namespace tabrill {

void ClockRandom::SeedFromClock() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  engine_.seed(static_cast<std::uint64_t>(now));
}

double ClockRandom::Next() {
  // 53 random bits scaled into [0, 1): never reaches 1.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace tabrill
