// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analyze_options.h"

namespace tabrill::analyze {

// `table`: the return table of best play of one setting, outcome by outcome.
Command TableCommand();

}  // namespace tabrill::analyze
