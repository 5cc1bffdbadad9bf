// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "analyze_command.h"

namespace tabrill::analyze {

// What one run of the analyzer gave: its status, what it wrote, and its output line by line.
struct AnalyzerRun {
  int status = 0;
  std::string out;
  std::string err;
  std::vector<std::string> lines;
};

// Runs the analyzer's command line on `args`, with `input` as its standard input.
inline AnalyzerRun RunOn(const std::vector<std::string>& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  AnalyzerRun run;
  run.status = RunAnalyzer(args, in, out, err);
  run.out = out.str();
  run.err = err.str();
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
  return run;
}

}  // namespace tabrill::analyze
