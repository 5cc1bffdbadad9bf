// SPDX-License-Identifier: GPL-3.0-or-later
#include "situation.h"

#include <algorithm>
#include <stdexcept>

namespace tabrill::strategy {

namespace {

// Turns a cut or deck position into the chance, for each draw of 0 to 5 cards, that the next card
// lies at a bonus position. Positions run from 1 to 52, so wrapping shifts to base 0 and back: 52
// stays 52 and 53 becomes 1.
int Wrap(int position) {
  return (position - 1) % 52 + 1;
}

}  // namespace

Situation Situation::NoBonus() {
  return Situation{};
}

Situation Situation::RandomCut() {
  Situation situation;
  situation.in_52_.fill(3);
  situation.cut_unknown_ = true;
  return situation;
}

Situation Situation::FixedCut(int cut) {
  if (cut < 1 || cut > 52) throw std::invalid_argument("the cut is a card number from 1 to 52");
  return AfterDeal(DeckPosAfterDeal(cut));
}

Situation Situation::AfterDeal(int deck_pos) {
  if (deck_pos < 1 || deck_pos > 52) throw std::invalid_argument("a deck position is 1 to 52");
  Situation situation;
  // At position 52, after a cut at 47, drawing no card or one card brings a bonus.
  for (int draws = 0; draws <= 5; ++draws) {
    situation.in_52_[static_cast<std::size_t>(draws)] =
        IsBonusPosition(Wrap(deck_pos + draws)) ? 52 : 0;
  }
  return situation;
}

bool Situation::MayBringBonus() const {
  return std::any_of(in_52_.begin(), in_52_.end(), [](int chance) { return chance > 0; });
}

int DeckPosAfterDeal(int cut) {
  return Wrap(cut + 5);
}

}  // namespace tabrill::strategy
