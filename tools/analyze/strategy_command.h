// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tabrill::analyze {

// tabrill-analyze strategy [--cut N | --random-cut] [--pay-table NAME] [--json]
// [--hands FILE|-] [--threads N]: the strategy chart of a setting with its exact return beside
// best play's, or with --hands the chart's hold for each hand read, one a line. `args` starts
// after the word "strategy". Returns the exit status: 0 done, 2 bad input (one line on `err`).
int RunStrategy(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err);

}  // namespace tabrill::analyze
