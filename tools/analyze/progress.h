// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <iosfwd>
#include <string>

namespace tabrill::analyze {

// Shows how far a run has got on stderr once it has taken more than a second, on one line that
// is rewritten; nothing for a quick run, nor where stderr is not a terminal.
class Progress {
 public:
  Progress(std::ostream& err, std::string label);
  ~Progress();
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  void Update(double done);

 private:
  std::ostream& err_;
  std::string label_;
  std::chrono::steady_clock::time_point start_;
  bool on_terminal_;
  bool shown_ = false;
};

}  // namespace tabrill::analyze
