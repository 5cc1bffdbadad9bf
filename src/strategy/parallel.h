// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>

namespace tabrill::strategy {

// The number of threads to use: `threads` when positive, otherwise every core.
int ThreadCount(int threads);

// Runs work(begin, end) over [0, count) in chunks on `threads` threads (0: every core) and
// returns when all are done. While it waits, the calling thread calls `tick` about ten times a
// second, if given, with the share of items done.
void ParallelFor(std::size_t count, int threads,
                 const std::function<void(std::size_t begin, std::size_t end)>& work,
                 const std::function<void(double done)>& tick = {});

}  // namespace tabrill::strategy
