// SPDX-License-Identifier: GPL-3.0-or-later
#include "hand_oracle.h"

#include <algorithm>
#include <array>

namespace tabrill::testing {

// Names a hand from two tallies, how many cards share each rank and each suit, so the order of the
// slots does not matter. Runs and flushes are settled first and return at once. The hands left
// over are told apart by how many ranks occur two, three or four times.
Outcome JudgeHand(const GameState& state) {
  std::array<int, 14> of_rank{};
  std::array<int, 5> of_suit{};
  for (int slot = 1; slot <= kHandSize; ++slot) {
    ++of_rank[static_cast<std::size_t>(state.Hand[slot].Rank)];
    ++of_suit[static_cast<std::size_t>(state.Hand[slot].Suit)];
  }
  const bool flush = std::find(of_suit.begin(), of_suit.end(), 5) != of_suit.end();
  bool straight = false;
  // The ace is rank 1, so the loop below finds runs from 1-5 up to 9-13 and misses ace high. That
  // run needs this test of its own.
  bool royal = of_rank[1] && of_rank[10] && of_rank[11] && of_rank[12] && of_rank[13];
  for (int low = 1; low <= 9; ++low) {
    bool run = true;
    for (int r = low; r < low + 5; ++r) run = run && of_rank[static_cast<std::size_t>(r)] == 1;
    straight = straight || run;
  }
  straight = straight || royal;
  if (straight && flush) return royal ? Outcome::RoyalFlush : Outcome::StraightFlush;
  if (flush) return Outcome::Flush;
  if (straight) return Outcome::Straight;

  int pairs = 0;
  int threes = 0;
  bool four = false;
  bool upper_pair = false;
  for (int r = 1; r <= 13; ++r) {
    const int n = of_rank[static_cast<std::size_t>(r)];
    four = four || n == 4;
    threes += n == 3 ? 1 : 0;
    if (n == 2) {
      ++pairs;
      upper_pair = upper_pair || r == 1 || r >= 11;
    }
  }
  if (four) return Outcome::FourOfAKind;
  if (threes == 1 && pairs == 1) return Outcome::FullHouse;
  if (threes == 1) return Outcome::ThreeOfAKind;
  if (pairs == 2) return Outcome::TwoPairs;
  if (pairs == 1) return upper_pair ? Outcome::UpperPair : Outcome::LowerPair;
  return Outcome::Nothing;
}

}  // namespace tabrill::testing
