// SPDX-License-Identifier: GPL-3.0-or-later
#include "parallel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace tabrill::strategy {

// Hands out index ranges to threads through a shared atomic counter: each worker claims the next
// chunk until the range runs out, so no index is worked twice. ParallelFor joins its pool on
// return, so results written by `work` can be read straight after; `work` itself must allow
// concurrent calls.
int ThreadCount(int threads) {
  if (threads > 0) return threads;
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void ParallelFor(std::size_t count, int threads,
                 const std::function<void(std::size_t, std::size_t)>& work,
                 const std::function<void(double)>& tick) {
  const auto workers = static_cast<std::size_t>(ThreadCount(threads));
  // Small chunks keep every thread busy to the end; the sets differ in cost.
  const std::size_t chunk = std::max<std::size_t>(1, count / (workers * 64));
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> done{0};
  const auto run = [&] {
    for (;;) {
      const std::size_t begin = next.fetch_add(chunk);
      if (begin >= count) return;
      const std::size_t end = std::min(count, begin + chunk);
      work(begin, end);
      done.fetch_add(end - begin);
    }
  };
  // With a `tick` even a single worker gets a thread of its own, because the caller is the one
  // that waits and reports.
  if (workers == 1 && !tick) {
    run();
    return;
  }
  std::vector<std::jthread> pool;
  for (std::size_t i = 0; i < workers; ++i) pool.emplace_back(run);
  if (tick) {
    while (done.load() < count) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      tick(static_cast<double>(done.load()) / static_cast<double>(count));
    }
  }
}

}  // namespace tabrill::strategy
