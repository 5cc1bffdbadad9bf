// SPDX-License-Identifier: GPL-3.0-or-later
#include "parallel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace tabrill::strategy {

namespace {

std::atomic<int> most_threads{0};

// The cores this thread may run on: those of its CPU set where the system says (a container's
// or `taskset`'s share of the machine), else every core. More threads than that only take
// turns on the same cores.
int Cores() {
#ifdef __linux__
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
#endif
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace

int ThreadCount(int threads) {
  if (threads > 0) return threads;
  const int cores = Cores();
  const int most = most_threads.load();
  return most > 0 ? std::min(cores, most) : cores;
}

void LimitThreads(int most) {
  most_threads = std::max(0, most);
}

void ParallelFor(std::size_t count, int threads,
                 const std::function<void(std::size_t, std::size_t)>& work,
                 const std::function<void(double)>& tick) {
  const auto workers = static_cast<std::size_t>(ThreadCount(threads));
  // Small chunks keep every thread busy to the end; the sets differ in cost.
  const std::size_t chunk = std::max<std::size_t>(1, count / (workers * 64));
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> done{0};
  // Runs the next chunk; false when none is left.
  const auto run_chunk = [&] {
    const std::size_t begin = next.fetch_add(chunk);
    if (begin >= count) return false;
    const std::size_t end = std::min(count, begin + chunk);
    work(begin, end);
    done.fetch_add(end - begin);
    return true;
  };
  const auto share_done = [&] {
    return static_cast<double>(done.load()) / static_cast<double>(count);
  };
  std::vector<std::jthread> pool;
  for (std::size_t i = 1; i < workers; ++i) {
    pool.emplace_back([&] {
      while (run_chunk()) {
      }
    });
  }
  constexpr auto kTick = std::chrono::milliseconds(100);
  auto last_tick = std::chrono::steady_clock::now();
  while (run_chunk()) {
    if (tick && std::chrono::steady_clock::now() - last_tick >= kTick) {
      tick(share_done());
      last_tick = std::chrono::steady_clock::now();
    }
  }
  if (tick) {
    while (done.load() < count) {
      std::this_thread::sleep_for(kTick);
      tick(share_done());
    }
  }
}

}  // namespace tabrill::strategy
