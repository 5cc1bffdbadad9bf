/*
 * Tries the offered bonus card in each of the five slots, and the hand without it, then ranks the
 * six final hands by net win.
 */
#include "bonus_choice.h"

#include <algorithm>

#include "hand_class.h"

namespace tabrill::advisor {

std::array<BonusChoice, 6> RankBonusChoices(const std::array<strategy::CardCode, 5>& hand,
                                            strategy::CardCode bonus,
                                            const strategy::PayTable& pay) {
  std::array<BonusChoice, 6> choices{};
  for (int slot = 0; slot <= 5; ++slot) {
    // A fresh copy for each choice, so that one replacement does not carry over into the next.
    std::array<strategy::CardCode, 5> final_hand = hand;
    if (slot > 0) final_hand[static_cast<std::size_t>(slot - 1)] = bonus;
    BonusChoice& choice = choices[static_cast<std::size_t>(slot)];
    choice.slot = slot;
    choice.hand = strategy::ClassOfFive(final_hand.data());
    choice.net = pay.Of(choice.hand);
  }
  // The sort must be stable: equal wins keep the building order 0 to 5, which puts discarding
  // ahead of a replacement that gains nothing.
  std::stable_sort(choices.begin(), choices.end(),
                   [](const BonusChoice& a, const BonusChoice& b) { return a.net > b.net; });
  return choices;
}

}  // namespace tabrill::advisor
