// SPDX-License-Identifier: GPL-3.0-or-later
#include "parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace tabrill::strategy {
namespace {

// Every item is worked once, whatever the threads, with or without the share done reported.
TEST(ParallelFor, WorksEachItemOnceOnTheThreadsAsked) {
  for (const int threads : {1, 2, 5}) {
    for (const bool ticking : {false, true}) {
      constexpr std::size_t kItems = 2000;
      std::vector<std::atomic<int>> worked(kItems);
      std::mutex lock;
      std::set<std::thread::id> ids;
      std::vector<double> ticks;
      ParallelFor(
          kItems, threads,
          [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) ++worked[i];
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::lock_guard guard(lock);
            ids.insert(std::this_thread::get_id());
          },
          ticking ? std::function<void(double)>([&](double done) { ticks.push_back(done); })
                  : std::function<void(double)>());
      for (std::size_t i = 0; i < kItems; ++i) {
        ASSERT_EQ(worked[i], 1) << "item " << i << ", " << threads << " threads";
      }
      EXPECT_LE(ids.size(), static_cast<std::size_t>(threads));
      // The calling thread is one of them.
      EXPECT_TRUE(ids.contains(std::this_thread::get_id())) << threads << " threads";
      for (const double done : ticks) EXPECT_TRUE(done >= 0 && done <= 1) << done;
      EXPECT_EQ(!ticks.empty(), ticking) << threads << " threads";
    }
  }
}

TEST(ParallelFor, EveryCoreUnlessTheProgramLimitsThreads) {
  const int cores = ThreadCount(0);
  EXPECT_GE(cores, 1);
  EXPECT_EQ(ThreadCount(7), 7);
  LimitThreads(1);
  EXPECT_EQ(ThreadCount(0), 1);
  EXPECT_EQ(ThreadCount(7), 7) << "threads asked for are not limited";
  LimitThreads(0);
  EXPECT_EQ(ThreadCount(0), cores);
}

#ifdef __linux__
// A program held to some of the machine's cores (by taskset, or a container's CPU set) counts
// on as many threads as it has cores, not one for every core of the machine.
TEST(ParallelFor, EveryCoreIsEveryCoreThisThreadMayRunOn) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  EXPECT_EQ(ThreadCount(0), CPU_COUNT(&all));
  int first = 0;
  while (!CPU_ISSET(first, &all)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const int on_one = ThreadCount(0);
  ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
  EXPECT_EQ(on_one, 1);
}
#endif

}  // namespace
}  // namespace tabrill::strategy
