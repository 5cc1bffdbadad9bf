// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "random_play.h"

namespace tabrill::testing {
namespace {

// Four seeds of 5,000 events each: 20,000 events a run, spread over CTest's parallel jobs. The
// sanitized build, ten times slower, plays the same seeds' first 1,500 events.
#ifdef TABRILL_SLOW_BUILD
constexpr int kEventsPerSeed = 1500;
#else
constexpr int kEventsPerSeed = 5000;
#endif

// TABRILL_RANDOM_PLAY_SEED replays one seed (with TABRILL_RANDOM_PLAY_EVENTS events).
class RandomPlayTest : public ::testing::TestWithParam<unsigned> {};

// How often the trainer's box was answered by carrying the choice out, and by going back.
struct MistakeAnswers {
  int kept = 0;
  int taken_back = 0;
};

MistakeAnswers Play(unsigned seed, int events, bool warn = false) {
  RandomPlay play(seed, events, warn);
  play.Run();
  EXPECT_EQ(play.failure, "") << "seed " << seed << " failed at event " << play.played
                              << "; the events that led there:\n"
                              << play.Trace();
  EXPECT_GE(play.played, events);
  std::printf(
      "seed %u: %d events, %d hands scored, %d bonus offers answered, %d views paid, "
      "%d games, %d events with large cards\n",
      seed, play.played, play.hands_scored, play.bonus_answers, play.views_charged,
      play.games_started, play.events_with_large_cards);
  if (warn) {
    std::printf("seed %u: \"Mistake?\" carried out %d times, taken back %d\n", seed,
                play.mistakes_kept, play.mistakes_taken_back);
  }
  return {play.mistakes_kept, play.mistakes_taken_back};
}

TEST_P(RandomPlayTest, NoSequenceOfInputBreaksTheGameOrItsMoney) {
  if (const char* replay = std::getenv("TABRILL_RANDOM_PLAY_SEED")) {
    const char* events = std::getenv("TABRILL_RANDOM_PLAY_EVENTS");
    if (GetParam() != 1) GTEST_SKIP() << "replaying one seed";
    Play(static_cast<unsigned>(std::stoul(replay)), events ? std::stoi(events) : kEventsPerSeed);
    return;
  }
  Play(GetParam(), kEventsPerSeed);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, ::testing::Values(1u, 2u, 3u, 4u));

// With Warn on Mistakes on, the trainer's boxes come among the events and are answered both
// ways; the game and its money hold as before.
class WarnedRandomPlayTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(WarnedRandomPlayTest, NoSequenceOfInputBreaksTheGameWithTheTrainerOn) {
  const MistakeAnswers answers = Play(GetParam(), kEventsPerSeed, true);
  EXPECT_GT(answers.kept, 0);
  EXPECT_GT(answers.taken_back, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WarnedRandomPlayTest, ::testing::Values(5u, 6u));

}  // namespace
}  // namespace tabrill::testing
