// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>

#include "run_time.h"

namespace tabrill {

// The game's random generator, seeded once from the clock when the table opens.
class ClockRandom : public RandomSource {
 public:
  void SeedFromClock() override;
  double Next() override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace tabrill
