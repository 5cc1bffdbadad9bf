#include "hand_oracle.h"

#include <algorithm>
#include <array>

namespace tabrill::testing {

Outcome JudgeHand(const GameState& state) {
  std::array<int, 14> ofRank{};
  std::array<int, 5> ofSuit{};
  for (int slot = 1; slot <= kHandSize; ++slot) {
    ++ofRank[static_cast<std::size_t>(state.Hand[slot].Rank)];
    ++ofSuit[static_cast<std::size_t>(state.Hand[slot].Suit)];
  }
  const bool flush = std::find(ofSuit.begin(), ofSuit.end(), 5) != ofSuit.end();
  bool straight = false;
  bool royal = ofRank[1] && ofRank[10] && ofRank[11] && ofRank[12] && ofRank[13];
  for (int low = 1; low <= 9; ++low) {
    bool run = true;
    for (int r = low; r < low + 5; ++r) run = run && ofRank[static_cast<std::size_t>(r)] == 1;
    straight = straight || run;
  }
  straight = straight || royal;
  if (straight && flush) return royal ? Outcome::RoyalFlush : Outcome::StraightFlush;
  if (flush) return Outcome::Flush;
  if (straight) return Outcome::Straight;

  int pairs = 0;
  int threes = 0;
  bool four = false;
  bool upperPair = false;
  for (int r = 1; r <= 13; ++r) {
    const int n = ofRank[static_cast<std::size_t>(r)];
    four = four || n == 4;
    threes += n == 3 ? 1 : 0;
    if (n == 2) {
      ++pairs;
      upperPair = upperPair || r == 1 || r >= 11;
    }
  }
  if (four) return Outcome::FourOfAKind;
  if (threes == 1 && pairs == 1) return Outcome::FullHouse;
  if (threes == 1) return Outcome::ThreeOfAKind;
  if (pairs == 2) return Outcome::TwoPairs;
  if (pairs == 1) return upperPair ? Outcome::UpperPair : Outcome::LowerPair;
  return Outcome::Nothing;
}

}  // namespace tabrill::testing
