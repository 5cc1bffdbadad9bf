// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analyze_options.h"

namespace tabrill::analyze {

// `review`: the hands saved by Save Hands..., each decision judged, the luck of each hand and of
// them all told from the play.
Command ReviewCommand();

}  // namespace tabrill::analyze
