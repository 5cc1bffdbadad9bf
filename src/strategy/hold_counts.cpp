// SPDX-License-Identifier: GPL-3.0-or-later
#include "hold_counts.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "card_sets.h"
#include "hold_mask.h"

namespace tabrill::strategy {

namespace {

constexpr int kSubsets = 32;
constexpr int kMostSeenCards = 5;

// From totals over finals containing each subset to totals over finals whose cards among the
// known ones are exactly that subset: inclusion-exclusion over the five dealt cards.
void ExactlyFromContaining(std::array<std::int64_t, kSubsets>& totals) {
  for (int bit = 1; bit < kSubsets; bit <<= 1) {
    for (int subset = 0; subset < kSubsets; ++subset) {
      if (!(subset & bit))
        totals[static_cast<std::size_t>(subset)] -= totals[static_cast<std::size_t>(subset | bit)];
    }
  }
}

// For each number of unseen cards the common unit and, per number of cards drawn from them,
// the unit over the number of such draws: no division while counting.
struct UnitTable {
  std::array<std::int64_t, kDeckSize + 1> unit{};
  std::array<std::array<std::int64_t, kLargestSet + 1>, kDeckSize + 1> per_final{};
  // C(n, k) for numbering sets (SetIndex) without a call per card.
  std::array<std::array<std::uint32_t, kLargestSet + 1>, kDeckSize> choose{};
  UnitTable() {
    for (int n = 0; n < kDeckSize; ++n) {
      for (int k = 0; k <= kLargestSet; ++k) {
        choose[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] =
            static_cast<std::uint32_t>(Choose(n, k));
      }
    }
    for (int unseen = 0; unseen <= kDeckSize; ++unseen) {
      const auto u = static_cast<std::size_t>(unseen);
      std::int64_t common = 1;
      for (int draws = 0; draws <= kLargestSet; ++draws) {
        const std::int64_t count = Choose(unseen, draws);
        if (count > 0) common = std::lcm(common, count);
      }
      unit[u] = common;
      for (int draws = 0; draws <= kLargestSet; ++draws) {
        const std::int64_t count = Choose(unseen, draws);
        per_final[u][static_cast<std::size_t>(draws)] = count > 0 ? common / count : 0;
      }
    }
  }
};

const UnitTable& Units() {
  static const UnitTable kUnits;
  return kUnits;
}

}  // namespace

std::int64_t CommonUnit(int unseen) {
  return Units().unit[static_cast<std::size_t>(unseen)];
}

void CountHolds(const std::array<CardCode, kHandSize>& dealt, std::span<const CardCode> seen,
                const CountTables& five, const CountTables* six, int bonus_draws, HoldCounts& out) {
  const int seen_count = static_cast<int>(seen.size());
  const int unseen = kDeckSize - kHandSize - seen_count;
  const auto& per_final = Units().per_final[static_cast<std::size_t>(unseen)];
  out.unit = Units().unit[static_cast<std::size_t>(unseen)];
  if (!six) bonus_draws = 0;
  // Bonus totals are needed for subsets at least as large as the smallest hold that counts
  // them: a hold drawing k cards keeps 5 - k.
  int smallest_bonus_hold = kHandSize + 1;
  for (int draws = kHandSize; draws >= 0; --draws) {
    if ((bonus_draws >> draws) & 1 && draws + 1 > seen_count) {
      smallest_bonus_hold = kHandSize - draws;
      break;
    }
  }

  // The dealt cards in ascending order; subsets below are masks over this order.
  std::array<CardCode, kHandSize> sorted = dealt;
  std::array<int, kHandSize> slot_of{0, 1, 2, 3, 4};
  for (int i = 1; i < kHandSize; ++i) {
    for (int j = i;
         j > 0 && sorted[static_cast<std::size_t>(j - 1)] > sorted[static_cast<std::size_t>(j)];
         --j) {
      std::swap(sorted[static_cast<std::size_t>(j - 1)], sorted[static_cast<std::size_t>(j)]);
      std::swap(slot_of[static_cast<std::size_t>(j - 1)], slot_of[static_cast<std::size_t>(j)]);
    }
  }
  std::array<std::uint8_t, kSubsets> slots{};  // a sorted-order mask as a mask of slots
  for (int mask = 1; mask < kSubsets; ++mask) {
    slots[static_cast<std::size_t>(mask)] = static_cast<std::uint8_t>(
        slots[static_cast<std::size_t>(mask & (mask - 1))] |
        (1 << slot_of[static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(mask)))]));
  }

  if (seen_count == 0) {
    // For each subset X of the dealt cards, the totals over finals containing X.
    std::array<std::int64_t, kSubsets> plain{};
    std::array<std::int64_t, kSubsets> bonus{};
    std::array<std::uint32_t, kSubsets> index{};
    for (int mask = 1; mask < kSubsets; ++mask) {
      const int top = 31 - std::countl_zero(static_cast<unsigned>(mask));
      const int size = CardsKept(mask);
      index[static_cast<std::size_t>(mask)] =
          index[static_cast<std::size_t>(mask ^ (1 << top))] +
          static_cast<std::uint32_t>(Choose(sorted[static_cast<std::size_t>(top)], size));
    }
    for (int mask = 0; mask < kSubsets - 1; ++mask) {
      const int size = CardsKept(mask);
      plain[static_cast<std::size_t>(mask)] =
          five.Total(size, index[static_cast<std::size_t>(mask)]);
      if (size >= smallest_bonus_hold) {
        bonus[static_cast<std::size_t>(mask)] =
            six->Total(size, index[static_cast<std::size_t>(mask)]);
      }
    }
    plain[kSubsets - 1] = five.ValueOfFinal(sorted.data());
    if (smallest_bonus_hold <= kHandSize) {
      bonus[kSubsets - 1] = six->Total(kHandSize, index[kSubsets - 1]);
    }
    ExactlyFromContaining(plain);
    if (smallest_bonus_hold <= kHandSize) ExactlyFromContaining(bonus);
    for (int mask = 0; mask < kSubsets; ++mask) {
      const auto at = static_cast<std::size_t>(mask);
      const int draws = kHandSize - CardsKept(mask);
      out.plain[slots[at]] = draws == 0 ? plain[at] * out.unit
                                        : plain[at] * per_final[static_cast<std::size_t>(draws)];
      out.bonus[slots[at]] = (bonus_draws >> draws) & 1
                                 ? bonus[at] * per_final[static_cast<std::size_t>(draws + 1)]
                                 : 0;
    }
    return;
  }

  // Seen cards. A draw of more cards than were seen deals all of them, so its hold is valued
  // from the totals over finals containing a subset X of the dealt cards and every seen card;
  // a draw of no more cards is certain and valued once, as its final hand.
  std::array<CardCode, kHandSize> seen_sorted{};
  std::copy(seen.begin(), seen.end(), seen_sorted.begin());
  for (int i = 1; i < seen_count; ++i) {
    for (int j = i; j > 0 && seen_sorted[static_cast<std::size_t>(j - 1)] >
                                 seen_sorted[static_cast<std::size_t>(j)];
         --j) {
      std::swap(seen_sorted[static_cast<std::size_t>(j - 1)],
                seen_sorted[static_cast<std::size_t>(j)]);
    }
  }
  const bool plain_from_totals = seen_count < kHandSize;
  const bool bonus_from_totals = smallest_bonus_hold <= kHandSize;
  // The certain bonus of a hold drawing one card fewer than were seen: its six cards are the
  // hold and every seen card, the set whose total the bonus tables would be asked for.
  const bool last_seen_bonus = six && ((bonus_draws >> (seen_count - 1)) & 1);

  // A subset's set is numbered from each card's place in it, without sorting it: a dealt card
  // follows the subset's smaller dealt cards and the smaller seen cards, and likewise a seen
  // card. Where each card stands against the other kind, once:
  std::array<int, kHandSize> seen_below_dealt{};       // seen cards below sorted[k]
  std::array<unsigned, kHandSize> dealt_below_seen{};  // mask of dealt cards below seen j
  for (int k = 0; k < kHandSize; ++k) {
    for (int j = 0; j < seen_count; ++j) {
      const bool below =
          seen_sorted[static_cast<std::size_t>(j)] < sorted[static_cast<std::size_t>(k)];
      seen_below_dealt[static_cast<std::size_t>(k)] += below;
      dealt_below_seen[static_cast<std::size_t>(j)] |= static_cast<unsigned>(!below) << k;
    }
  }
  const auto& choose = Units().choose;

  // First every needed subset's table index, fetching the totals to come.
  std::array<std::uint32_t, kSubsets> index{};
  for (int mask = 0; mask < kSubsets; ++mask) {
    const int kept = CardsKept(mask);
    const int size = seen_count + kept;
    if (size >= kLargestSet) continue;
    const bool plain_total = plain_from_totals && size < kHandSize;
    const bool bonus_total = bonus_from_totals && kept >= smallest_bonus_hold;
    if (!plain_total && !bonus_total) continue;
    std::uint32_t number = 0;
    for (int k = 0; k < kHandSize; ++k) {
      const int place =
          CardsKept(mask & ((1 << k) - 1)) + seen_below_dealt[static_cast<std::size_t>(k)];
      number += ((mask >> k) & 1) *
                choose[sorted[static_cast<std::size_t>(k)]][static_cast<std::size_t>(place + 1)];
    }
    for (int j = 0; j < seen_count; ++j) {
      const int place =
          j + CardsKept(static_cast<int>(static_cast<unsigned>(mask) &
                                         dealt_below_seen[static_cast<std::size_t>(j)]));
      number +=
          choose[seen_sorted[static_cast<std::size_t>(j)]][static_cast<std::size_t>(place + 1)];
    }
    const auto at = static_cast<std::size_t>(mask);
    index[at] = number;
    if (plain_total) five.Prefetch(size, number);
    if (bonus_total) six->Prefetch(size, number);
  }

  // While those arrive, the finals that are certain: the five cards of every subset the size
  // of a final (a total of one final, and the hold drawing as many cards as were seen), the
  // six of a bonus total of one final, and each shorter certain draw. A final is the kept
  // cards and then the seen ones, in the order the draw deals them, cut to its size.
  std::array<std::int64_t, kSubsets> plain{};
  std::array<std::int64_t, kSubsets> bonus{};
  for (int mask = 0; mask < kSubsets; ++mask) {
    const auto at = static_cast<std::size_t>(mask);
    const int kept = CardsKept(mask);
    const int size = seen_count + kept;
    const int draws = kHandSize - kept;
    const auto slot_mask = slots[at];
    const bool one_final_bonus =
        size == kLargestSet &&
        ((bonus_from_totals && kept >= smallest_bonus_hold) || last_seen_bonus);
    const bool certain_bonus = ((bonus_draws >> draws) & 1) && draws + 1 < seen_count;
    if (size != kHandSize && !one_final_bonus && draws >= seen_count && !certain_bonus) continue;
    CardCode final_hand[kHandSize + kMostSeenCards];
    int final_size = 0;
    for (int slot = 0; slot < kHandSize; ++slot) {
      final_hand[final_size] = dealt[static_cast<std::size_t>(slot)];
      final_size += (slot_mask >> slot) & 1;
    }
    for (int i = 0; i < seen_count; ++i)
      final_hand[final_size + i] = seen[static_cast<std::size_t>(i)];
    if (size == kHandSize) {
      plain[at] = five.ValueOfFinal(final_hand);
      out.plain[slot_mask] = plain[at] * out.unit;
    } else if (draws < seen_count) {
      out.plain[slot_mask] = five.ValueOfFinal(final_hand) * out.unit;
    }
    if (one_final_bonus) {
      bonus[at] = six->ValueOfFinal(final_hand);
      if (draws + 1 == seen_count && ((bonus_draws >> draws) & 1))
        out.bonus[slot_mask] = bonus[at] * out.unit;
    } else if (certain_bonus) {
      out.bonus[slot_mask] = six->ValueOfFinal(final_hand) * out.unit;
    }
  }

  // Then the totals, and from them the holds whose draw goes beyond the seen cards.
  for (int mask = 0; mask < kSubsets; ++mask) {
    const auto at = static_cast<std::size_t>(mask);
    const int kept = CardsKept(mask);
    const int size = seen_count + kept;
    if (size >= kLargestSet) continue;
    if (plain_from_totals && size < kHandSize) plain[at] = five.Total(size, index[at]);
    if (bonus_from_totals && kept >= smallest_bonus_hold) bonus[at] = six->Total(size, index[at]);
  }
  if (plain_from_totals) ExactlyFromContaining(plain);
  if (bonus_from_totals) ExactlyFromContaining(bonus);
  for (int mask = 0; mask < kSubsets; ++mask) {
    const auto at = static_cast<std::size_t>(mask);
    const auto slot_mask = slots[at];
    const int draws = kHandSize - CardsKept(mask);
    if (draws > seen_count) {
      out.plain[slot_mask] = plain[at] * per_final[static_cast<std::size_t>(draws - seen_count)];
    }
    if (!((bonus_draws >> draws) & 1)) {
      out.bonus[slot_mask] = 0;
    } else if (draws + 1 > seen_count) {
      out.bonus[slot_mask] =
          bonus[at] * per_final[static_cast<std::size_t>(draws + 1 - seen_count)];
    }
  }
}

}  // namespace tabrill::strategy
