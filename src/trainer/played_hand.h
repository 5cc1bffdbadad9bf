// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "luck.h"
#include "play_record.h"

namespace tabrill::trainer {

// A hand of the session's record as the luck of the run reads it: its decisions, and the values
// judged as it was played.
review::PlayedHand PlayedHandOf(const HandRecord& hand);
std::vector<review::PlayedHand> PlayedHandsOf(const std::vector<HandRecord>& hands);

}  // namespace tabrill::trainer
