// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>

namespace tabrill::strategy {

// The number of threads to use: `threads` when positive, otherwise every core the calling
// thread may run on, or the most LimitThreads allows when that is fewer.
int ThreadCount(int threads);

// Caps what ThreadCount(0) gives, for the whole program (0: no cap). The game keeps its
// background counting to a few threads; the analyzer takes every core.
void LimitThreads(int most);

// Runs work(begin, end) over [0, count) in chunks on `threads` threads (0: ThreadCount(0)), the
// calling thread one of them, and returns when all are done. The calling thread calls `tick`
// about ten times a second, if given, with the share of items done, between its chunks and then
// while it waits for the others.
void ParallelFor(std::size_t count, int threads,
                 const std::function<void(std::size_t begin, std::size_t end)>& work,
                 const std::function<void(double done)>& tick = {});

}  // namespace tabrill::strategy
