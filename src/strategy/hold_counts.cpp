#include "hold_counts.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "card_sets.h"
#include "hold_mask.h"

namespace tabrill::strategy {

namespace {

constexpr int kSubsets = 32;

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
  UnitTable() {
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

  // For each subset X of the dealt cards, the totals over finals containing X and every card
  // seen: a draw of more cards than were seen deals all of them.
  std::array<std::int64_t, kSubsets> plain{};
  std::array<std::int64_t, kSubsets> bonus{};
  if (seen_count == 0) {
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
  } else {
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
    for (int mask = 0; mask < kSubsets; ++mask) {
      const int size = seen_count + CardsKept(mask);
      if (size > kLargestSet) continue;
      CardCode set[kLargestSet];
      int out_size = 0;
      int next_seen = 0;
      for (int pos = 0; pos < kHandSize; ++pos) {
        if (!(mask & (1 << pos))) continue;
        const CardCode card = sorted[static_cast<std::size_t>(pos)];
        while (next_seen < seen_count && seen_sorted[static_cast<std::size_t>(next_seen)] < card) {
          set[out_size++] = seen_sorted[static_cast<std::size_t>(next_seen++)];
        }
        set[out_size++] = card;
      }
      while (next_seen < seen_count)
        set[out_size++] = seen_sorted[static_cast<std::size_t>(next_seen++)];
      const auto at = static_cast<std::size_t>(mask);
      if (size < kHandSize) plain[at] = five.Total(size, SetIndex(set, size));
      if (size == kHandSize) plain[at] = five.ValueOfFinal(set);
      if (six) {
        bonus[at] =
            size < kLargestSet ? six->Total(size, SetIndex(set, size)) : six->ValueOfFinal(set);
      }
    }
  }
  ExactlyFromContaining(plain);
  if (smallest_bonus_hold <= kHandSize) ExactlyFromContaining(bonus);

  // Each hold's totals over the number of finals it can end with; a draw no longer than the
  // cards seen is certain.
  for (int mask = 0; mask < kSubsets; ++mask) {
    const auto at = static_cast<std::size_t>(mask);
    const auto slot_mask = slots[at];
    const int draws = kHandSize - CardsKept(mask);
    CardCode final_hand[kLargestSet];
    int size = 0;
    for (int slot = 0; slot < kHandSize; ++slot) {
      if (slot_mask & (1 << slot)) final_hand[size++] = dealt[static_cast<std::size_t>(slot)];
    }
    for (int i = 0; i < std::min(draws + 1, seen_count); ++i)
      final_hand[size++] = seen[static_cast<std::size_t>(i)];
    if (draws <= seen_count) {
      out.plain[slot_mask] = five.ValueOfFinal(final_hand) * out.unit;
    } else {
      out.plain[slot_mask] = plain[at] * per_final[static_cast<std::size_t>(draws - seen_count)];
    }
    if (!((bonus_draws >> draws) & 1)) {
      out.bonus[slot_mask] = 0;
    } else if (draws + 1 <= seen_count) {
      out.bonus[slot_mask] = six->ValueOfFinal(final_hand) * out.unit;
    } else {
      out.bonus[slot_mask] =
          bonus[at] * per_final[static_cast<std::size_t>(draws + 1 - seen_count)];
    }
  }
}

}  // namespace tabrill::strategy
