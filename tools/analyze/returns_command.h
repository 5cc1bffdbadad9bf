// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analyze_options.h"

namespace tabrill::analyze {

// `returns`: the return under best play of plain play, the random cut and every fixed cut.
Command ReturnsCommand();

}  // namespace tabrill::analyze
