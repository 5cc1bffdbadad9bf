// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>
#include <string>
#include <vector>

#include "analyze_command.h"

// Passes the arguments after the program's name to RunAnalyzer and returns its exit status.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return tabrill::analyze::RunAnalyzer(args, std::cin, std::cout, std::cerr);
}
