// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress.h"

#include <unistd.h>

#include <cmath>
#include <iostream>
#include <ostream>

namespace tabrill::analyze {

Progress::Progress(std::ostream& err, std::string label)
    : err_(err),
      label_(std::move(label)),
      start_(std::chrono::steady_clock::now()),
      // A line rewritten with \r is for eyes: a file or a pipe would keep every version of it.
      on_terminal_(&err == &std::cerr && isatty(STDERR_FILENO) == 1) {}

Progress::~Progress() {
  if (shown_) err_ << '\n' << std::flush;
}

void Progress::Update(double done) {
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
  if (!on_terminal_ || elapsed.count() < 1.0) return;
  shown_ = true;
  err_ << '\r' << label_ << ": " << static_cast<int>(std::floor(done * 100)) << "% ("
       << static_cast<int>(elapsed.count()) << " s)" << std::flush;
}

}  // namespace tabrill::analyze
