// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tabrill::analyze {

// The tabrill-analyze command line without the program name, e.g. {"hand", "2c 4c 7d 9h Js",
// "--cut", "16"}. Reads `in` where a command is given "-" for a file, writes the report to
// `out`, progress and errors to `err`; returns the exit status: 0 done, 2 bad input (one line
// and a pointer to --help on `err`, nothing on `out`), 1 when the system refuses what a run
// needs.
int RunAnalyzer(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err);
// The same reading standard input.
int RunAnalyzer(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tabrill::analyze
