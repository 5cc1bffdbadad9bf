// SPDX-License-Identifier: GPL-3.0-or-later
#include "hold_counts.h"

#include <bit>
#include <numeric>
#include <optional>

#include "card_sets.h"
#include "hold_mask.h"

namespace tabrill::strategy {

namespace {

constexpr int kSubsets = 32;
constexpr int kMostSeenCards = ComingCards::kPlaces;
constexpr int kKnownCards = kHandSize + kMostSeenCards;

// From totals over finals containing each subset to totals over finals whose cards among the
// known ones are exactly that subset: inclusion-exclusion over the five dealt cards. Fixed
// bounds, so that the compiler can do each step on several subsets at once.
template <int kBit>
void SubtractSupersets(std::array<std::int64_t, kSubsets>& totals) {
#pragma GCC unroll 16
  for (int high = 0; high < kSubsets; high += 2 * kBit) {
#pragma GCC unroll 16
    for (int low = 0; low < kBit; ++low) {
      totals[static_cast<std::size_t>(high + low)] -=
          totals[static_cast<std::size_t>(high + low + kBit)];
    }
  }
}

void ExactlyFromContaining(std::array<std::int64_t, kSubsets>& totals) {
  SubtractSupersets<1>(totals);
  SubtractSupersets<2>(totals);
  SubtractSupersets<4>(totals);
  SubtractSupersets<8>(totals);
  SubtractSupersets<16>(totals);
}

// For each number of unseen cards the common unit and, per number of cards drawn from them,
// the unit over the number of such draws: no division while counting.
struct UnitTable {
  std::array<std::int64_t, kDeckSize + 1> unit{};
  std::array<std::array<std::int64_t, kLargestSet + 1>, kDeckSize + 1> per_final{};
  // C(n, k) for numbering sets (SetIndex) without a call per card. Sets of the dealt and seen
  // cards may be larger than any table's (ten cards); their numbers are never looked up, and
  // the table holds them modulo 2^32 so that working them out stays within it.
  std::array<std::array<std::uint32_t, kKnownCards + 1>, kDeckSize> choose{};
  UnitTable() {
    for (std::size_t n = 0; n < kDeckSize; ++n) {
      choose[n][0] = 1;
      for (std::size_t k = 1; k <= kKnownCards; ++k) {
        choose[n][k] = n == 0 ? 0 : choose[n - 1][k - 1] + choose[n - 1][k];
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
  const UnitTable& units = Units();
  const auto& per_final = units.per_final[static_cast<std::size_t>(unseen)];
  out.unit = units.unit[static_cast<std::size_t>(unseen)];
  if (!six) bonus_draws = 0;
  // A hold drawing k cards keeps 5 - k. It is valued from the tables when its draw goes beyond
  // the seen cards (a bonus card is one card more), and then so are the subsets that contain
  // its kept cards: bonus totals are needed for subsets at least as large as the smallest such
  // hold.
  int smallest_bonus_hold = kHandSize + 1;
  for (int draws = kHandSize; draws >= 0; --draws) {
    if ((bonus_draws >> draws) & 1 && draws + 1 > seen_count) {
      smallest_bonus_hold = kHandSize - draws;
      break;
    }
  }

  // Subsets are masks over the dealt cards in ascending order (bit k the k-th lowest);
  // slots[mask] is the same subset as a mask of the hand's slots. Cards are taken in ascending
  // order from a mask of the deck. Every array below is written before it is read, so none is
  // cleared first.
  std::uint64_t dealt_cards = 0;
  std::array<std::uint8_t, kDeckSize> slot_of_card;  // read only at the dealt cards
  for (int slot = 0; slot < kHandSize; ++slot) {
    dealt_cards |= CardBit(dealt[static_cast<std::size_t>(slot)]);
    slot_of_card[dealt[static_cast<std::size_t>(slot)]] = static_cast<std::uint8_t>(slot);
  }
  std::uint64_t seen_cards = 0;
  for (const CardCode card : seen) seen_cards |= CardBit(card);

  std::array<std::uint8_t, kSubsets> slots;
  std::array<CardSums, kHandSize> dealt_sums;  // of the k-th lowest dealt card
  slots[0] = 0;
  {
    std::uint64_t left = dealt_cards;
    for (int k = 0; k < kHandSize; ++k, left &= left - 1) {
      const auto card = static_cast<CardCode>(std::countr_zero(left));
      const int bit = 1 << k;
      dealt_sums[static_cast<std::size_t>(k)] = SumsOf(card);
      const auto slot_bit = static_cast<std::uint8_t>(1 << slot_of_card[card]);
      for (int mask = 0; mask < bit; ++mask) {
        const auto at = static_cast<std::size_t>(mask);
        slots[at | static_cast<std::size_t>(bit)] = static_cast<std::uint8_t>(slots[at] | slot_bit);
      }
    }
  }
  // The sums of each subset's cards, for the finals that are certain: with no card seen only the
  // whole hand's, otherwise built up as the subsets are.
  std::optional<std::array<CardSums, kSubsets>> subset_sums;  // made only when needed
  if (seen_count > 0) {
    auto& made = subset_sums.emplace();
    for (int k = 0; k < kHandSize; ++k) {
      const int bit = 1 << k;
      for (int mask = 0; mask < bit; ++mask) {
        made[static_cast<std::size_t>(mask | bit)] =
            made[static_cast<std::size_t>(mask)] + dealt_sums[static_cast<std::size_t>(k)];
      }
    }
  }
  const auto kept_sums = [&](int mask) {
    if (subset_sums) return (*subset_sums)[static_cast<std::size_t>(mask)];
    CardSums sums;
    for (const CardSums& card : dealt_sums) sums = sums + card;
    return sums;  // no card seen: only the whole hand makes a certain final
  };
  // The sums of the first j seen cards, in the order the draw deals them.
  std::array<CardSums, kMostSeenCards + 1> seen_sums{};
  for (int j = 0; j < seen_count; ++j) {
    seen_sums[static_cast<std::size_t>(j + 1)] =
        seen_sums[static_cast<std::size_t>(j)] + SumsOf(seen[static_cast<std::size_t>(j)]);
  }

  // The table number of each subset with every seen card (SetIndex): cards a0 < a1 < ... of a
  // set add C(a0, 1) + C(a1, 2) + ..., so the numbers of every subset are built up over the
  // known cards in ascending order, a dealt card doubling the subsets so far (without it and
  // with it), a seen card joining all of them.
  std::array<std::uint32_t, kSubsets> number;
  number[0] = 0;
  {
    const auto& choose = units.choose;
    int dealt_so_far = 0;
    int seen_so_far = 0;
    for (std::uint64_t left = dealt_cards | seen_cards; left != 0; left &= left - 1) {
      const int card = std::countr_zero(left);
      const auto& row = choose[static_cast<std::size_t>(card)];
      const int is_dealt = static_cast<int>((dealt_cards >> card) & 1);
      const int width = 1 << dealt_so_far;
      const int to = width * is_dealt;  // a dealt card's subsets with it: the upper half
      for (int mask = 0; mask < width; ++mask) {
        number[static_cast<std::size_t>(mask + to)] =
            number[static_cast<std::size_t>(mask)] +
            row[static_cast<std::size_t>(CardsKept(mask) + seen_so_far + 1)];
      }
      dealt_so_far += is_dealt;
      seen_so_far += 1 - is_dealt;
    }
  }

  // Which subsets are valued from the tables, fetching their totals while the rest is worked
  // out: a plain total of fewer cards than a final, a bonus total of fewer than six.
  for (int mask = 0; mask < kSubsets; ++mask) {
    const int kept = CardsKept(mask);
    const int size = seen_count + kept;
    const auto at = static_cast<std::size_t>(mask);
    if (size < kHandSize) five.Prefetch(size, number[at]);
    if (kept >= smallest_bonus_hold && size < kLargestSet) six->Prefetch(size, number[at]);
  }

  // The finals that are certain: a hold drawing no more cards than were seen (and its bonus
  // when the bonus card was seen too). A final is the kept cards and the first seen ones, as
  // the draw deals them.
  const CardSums& all_seen = seen_sums[static_cast<std::size_t>(seen_count)];
  for (int mask = 0; mask < kSubsets; ++mask) {
    const int draws = kHandSize - CardsKept(mask);
    if (draws > seen_count) continue;
    const CardSums sums = kept_sums(mask);
    const auto slot_mask = slots[static_cast<std::size_t>(mask)];
    out.plain[slot_mask] =
        five.ValueOfSums(sums + seen_sums[static_cast<std::size_t>(draws)]) * out.unit;
    if (((bonus_draws >> draws) & 1) && draws < seen_count) {
      out.bonus[slot_mask] =
          six->ValueOfSums(sums + seen_sums[static_cast<std::size_t>(draws + 1)]) * out.unit;
    }
  }

  // Then the totals of every subset: from the tables below the size of a final, the value of
  // the one final a subset makes with every seen card, and none beyond.
  std::array<std::int64_t, kSubsets> plain;
  std::array<std::int64_t, kSubsets> bonus;
  for (int mask = 0; mask < kSubsets; ++mask) {
    const auto at = static_cast<std::size_t>(mask);
    const int kept = CardsKept(mask);
    const int size = seen_count + kept;
    const int draws = kHandSize - kept;
    if (size < kHandSize) {
      plain[at] = five.Total(size, number[at]);
    } else if (size == kHandSize) {
      plain[at] = five.ValueOfSums(kept_sums(mask) + all_seen);
    } else {
      plain[at] = 0;
    }
    if (kept >= smallest_bonus_hold && size < kLargestSet) {
      bonus[at] = six->Total(size, number[at]);
    } else if (size == kLargestSet &&
               (kept >= smallest_bonus_hold || ((bonus_draws >> draws) & 1))) {
      bonus[at] = six->ValueOfSums(kept_sums(mask) + all_seen);
    } else {
      bonus[at] = 0;
    }
  }
  if (seen_count < kHandSize) ExactlyFromContaining(plain);
  if (smallest_bonus_hold <= kHandSize) ExactlyFromContaining(bonus);
  for (int mask = 0; mask < kSubsets; ++mask) {
    const auto at = static_cast<std::size_t>(mask);
    const auto slot_mask = slots[at];
    const int draws = kHandSize - CardsKept(mask);
    if (draws > seen_count) {
      out.plain[slot_mask] = plain[at] * per_final[static_cast<std::size_t>(draws - seen_count)];
    }
    if (!((bonus_draws >> draws) & 1)) {
      out.bonus[slot_mask] = 0;
    } else if (draws >= seen_count) {
      out.bonus[slot_mask] =
          bonus[at] * per_final[static_cast<std::size_t>(draws + 1 - seen_count)];
    }
  }
}

namespace {

// The table number (SetIndex) of the cards of a deck mask.
std::uint32_t NumberOfCards(std::uint64_t cards) {
  const auto& choose = Units().choose;
  std::uint32_t number = 0;
  int place = 0;
  for (; cards != 0; cards &= cards - 1, ++place) {
    number += choose[static_cast<std::size_t>(std::countr_zero(cards))]
                    [static_cast<std::size_t>(place + 1)];
  }
  return number;
}

CardSums SumsOfCards(std::uint64_t cards) {
  CardSums sums;
  for (; cards != 0; cards &= cards - 1) {
    sums = sums + SumsOf(static_cast<CardCode>(std::countr_zero(cards)));
  }
  return sums;
}

// The total over the finals of `tables` that hold every card of `in` and none of `out`, the
// other `open` cards coming from the rest of the deck: the totals of the finals holding `in`
// and a subset of `out`, added and taken away by the subset's size.
std::int64_t TotalAvoiding(const CountTables& tables, std::uint64_t in, std::uint64_t out,
                           int open) {
  const int in_count = std::popcount(in);
  std::array<std::uint64_t, kKnownCards> avoided{};
  int avoided_count = 0;
  for (; out != 0; out &= out - 1) {
    avoided[static_cast<std::size_t>(avoided_count++)] = out & (~out + 1);
  }
  std::int64_t total = 0;
  const auto add = [&](const auto& self, int from, std::uint64_t set, int added) -> void {
    const int size = in_count + added;
    const std::int64_t term = size == tables.FinalSize() ? tables.ValueOfSums(SumsOfCards(set))
                                                         : tables.Total(size, NumberOfCards(set));
    total += added % 2 == 0 ? term : -term;
    if (added == open) return;
    for (int next = from; next < avoided_count; ++next) {
      self(self, next + 1, set | avoided[static_cast<std::size_t>(next)], added + 1);
    }
  };
  add(add, 0, in, 0);
  return total;
}

}  // namespace

void CountHoldsAt(const std::array<CardCode, kHandSize>& dealt, const ComingCards& coming,
                  const CountTables& five, const CountTables* six, int bonus_draws,
                  HoldCounts& out) {
  const int unseen = kDeckSize - kHandSize - coming.Count();
  const auto& per_final = Units().per_final[static_cast<std::size_t>(unseen)];
  out.unit = Units().unit[static_cast<std::size_t>(unseen)];
  if (!six) bonus_draws = 0;
  std::uint64_t dealt_cards = 0;
  for (const CardCode card : dealt) dealt_cards |= CardBit(card);
  // seen_before[p]: the cards seen at the places a draw of p cards reaches (a bonus card
  // after a draw of five is the sixth place, never seen).
  std::array<std::uint64_t, ComingCards::kPlaces + 2> seen_before{};
  for (int place = 0; place < ComingCards::kPlaces; ++place) {
    const auto& card = coming.at[static_cast<std::size_t>(place)];
    seen_before[static_cast<std::size_t>(place + 1)] =
        seen_before[static_cast<std::size_t>(place)] | (card ? CardBit(*card) : 0);
  }
  seen_before[ComingCards::kPlaces + 1] = seen_before[ComingCards::kPlaces];
  const std::uint64_t seen_cards = seen_before[ComingCards::kPlaces];

  for (int held = 0; held < kSubsets; ++held) {
    std::uint64_t kept = 0;
    for (int slot = 0; slot < kHandSize; ++slot) {
      if ((held >> slot) & 1) kept |= CardBit(dealt[static_cast<std::size_t>(slot)]);
    }
    const int draws = kHandSize - CardsKept(held);
    const auto at = static_cast<std::size_t>(held);
    // A draw of `reach` cards: the seen cards it reaches are in the final, the rest are not.
    const auto count = [&](const CountTables& tables, int reach) {
      const std::uint64_t reached = seen_before[static_cast<std::size_t>(reach)];
      const int open = reach - std::popcount(reached);
      const std::int64_t total = TotalAvoiding(
          tables, kept | reached, (dealt_cards & ~kept) | (seen_cards & ~reached), open);
      return total * per_final[static_cast<std::size_t>(open)];
    };
    out.plain[at] = count(five, draws);
    out.bonus[at] = (bonus_draws >> draws) & 1 ? count(*six, draws + 1) : 0;
  }
}

}  // namespace tabrill::strategy
