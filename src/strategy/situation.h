// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace tabrill::strategy {

// What the player knows of the bonus card before choosing a hold. After the deal the next card
// lies at DeckPos; drawing k cards leaves the next card at DeckPos + k (52 wraps to 1), and
// when that position is 1, 26 or 52 its card is offered as a bonus card.
class Situation {
 public:
  // A draw that never brings a bonus card (plain draw poker).
  static Situation NoBonus();
  // The deck cut at random: every draw ends at a bonus position with a chance of 3 in 52.
  static Situation RandomCut();
  // The deck cut at card `cut` (1..52): the deal takes positions cut..cut+4, so DeckPos is cut+5.
  static Situation FixedCut(int cut);
  // DeckPos after the deal is known (1..52), e.g. from the range of the view-cards window.
  static Situation AfterDeal(int deck_pos);

  static bool IsBonusPosition(int position) {
    return position == 1 || position == 26 || position == 52;
  }

  // The chance, in 52nds, that drawing `draws` cards (0..5) brings a bonus card.
  int BonusChanceIn52(int draws) const { return in_52_[static_cast<std::size_t>(draws)]; }
  // Drawing `draws` cards certainly brings one.
  bool BringsBonus(int draws) const { return BonusChanceIn52(draws) == 52; }
  bool MayBringBonus() const;
  // Bit k set: drawing k cards may bring a bonus card.
  int DrawsThatMayBringBonus() const {
    int draws = 0;
    for (int k = 0; k <= 5; ++k) draws |= BonusChanceIn52(k) > 0 ? 1 << k : 0;
    return draws;
  }
  // Cut at random and DeckPos not yet known to the player.
  bool CutUnknown() const { return cut_unknown_; }

 private:
  std::array<int, 6> in_52_{};
  bool cut_unknown_ = false;
};

// The deck position after a fixed cut's deal: cut + 5, wrapping after 52.
int DeckPosAfterDeal(int cut);

}  // namespace tabrill::strategy
