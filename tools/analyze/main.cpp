// SPDX-License-Identifier: GPL-3.0-or-later
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "analyze_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  int status = tabrill::analyze::RunAnalyzer(args, std::cin, std::cout, std::cerr);
  // std::cout writes through stdout: an error the flush did not show is still caught here.
  errno = 0;
  if (status == 0 && (std::fflush(stdout) != 0 || std::ferror(stdout))) {
    const int error = errno;
    std::fprintf(stderr, "tabrill-analyze: cannot write to standard output%s%s\n",
                 error != 0 ? ": " : "", error != 0 ? std::strerror(error) : "");
    status = 1;
  }
  return status;
}
