// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analyze_options.h"

namespace tabrill::analyze {

// `hand "2c 4c 7d 9h Js"`: the value of each of the 32 holds of a dealt hand, best first.
Command HandCommand();

}  // namespace tabrill::analyze
