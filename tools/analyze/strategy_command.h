// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analyze_options.h"

namespace tabrill::analyze {

// `strategy`: the strategy chart of a setting with its exact return beside best play's, or with
// --hands FILE|- the chart's hold for each hand read, one a line.
Command StrategyCommand();

}  // namespace tabrill::analyze
