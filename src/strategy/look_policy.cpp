// SPDX-License-Identifier: GPL-3.0-or-later
#include "look_policy.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "card_sets.h"
#include "count_tables.h"
#include "hand_class.h"
#include "hold_mask.h"
#include "parallel.h"
#include "wide_int.h"

namespace tabrill::strategy {

namespace look_policy {

// A value of every hold known at full sight (all five coming cards seen), over one unit: a
// bonus chance is in 52nds, and a bonus card after a draw of five comes from 42 unseen cards.
constexpr std::int64_t kLeafUnit = 52 * 42;
constexpr int kPlaces = ComingCards::kPlaces;

// An exact value of 128-bit integers, kept reduced.
struct Exact {
  Int128 numerator = 0;
  Int128 denominator = 1;
};

Int128 GcdOf(Int128 a, Int128 b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b != 0) {
    const Int128 rest = a % b;
    a = b;
    b = rest;
  }
  return a;
}

Exact Reduced(Int128 numerator, Int128 denominator) {
  const Int128 divisor = GcdOf(numerator, denominator);
  if (divisor == 0) return {};
  return {numerator / divisor, denominator / divisor};
}

Exact Plus(const Exact& a, const Exact& b) {
  const Int128 divisor = GcdOf(a.denominator, b.denominator);
  const Int128 a_share = b.denominator / divisor;
  return Reduced(a.numerator * a_share + b.numerator * (a.denominator / divisor),
                 a.denominator * a_share);
}

Exact Times(const Exact& a, Int128 numerator, Int128 denominator) {
  const Exact factor = Reduced(numerator, denominator);
  const Exact left = Reduced(a.numerator, factor.denominator);
  const Exact right = Reduced(factor.numerator, a.denominator);
  return Reduced(left.numerator * right.numerator, left.denominator * right.denominator);
}

bool Less(const Exact& a, const Exact& b) {
  return a.numerator * b.denominator < b.numerator * a.denominator;
}

Fraction ToFraction(const Exact& value) {
  Int128 numerator = value.numerator;
  Int128 denominator = value.denominator;
  // Values of the game's pay tables stay well inside 64 bits once reduced; an extreme table
  // is rounded.
  const Int128 limit = Int128{1} << 62;
  while (denominator >= limit || numerator >= limit || numerator <= -limit) {
    numerator /= 2;
    denominator /= 2;
  }
  return {static_cast<std::int64_t>(numerator), static_cast<std::int64_t>(denominator)};
}

Exact OfAdvice(const Advice& advice) {
  return Reduced(advice.Best().numerator, advice.denominator);
}

struct SmallChoose {
  std::array<std::array<std::uint32_t, kLargestSet + 1>, kDeckSize> value{};
  constexpr SmallChoose() {
    for (std::size_t n = 0; n < kDeckSize; ++n) {
      value[n][0] = 1;
      for (std::size_t k = 1; k <= kLargestSet; ++k) {
        value[n][k] = n == 0 ? 0 : value[n - 1][k - 1] + value[n - 1][k];
      }
    }
  }
};
constexpr SmallChoose kSmallChoose;

// The SetIndex of the cards of a deck mask, taken in ascending order: each card's term is
// C(card, its place + 1).
std::uint32_t IndexOfMask(std::uint64_t cards) {
  std::uint32_t index = 0;
  std::size_t place = 1;
  for (std::uint64_t left = cards; left != 0; left &= left - 1, ++place) {
    index += kSmallChoose.value[static_cast<std::size_t>(std::countr_zero(left))][place];
  }
  return index;
}

// Best play at full sight summed over every order of the coming cards after a seen run. At full
// sight a hold drawing k cards is certain: its final is the kept cards and the first k coming
// cards, its bonus card (where the situation may bring one) the card at place k + 1, and only
// the bonus card after a draw of five is unseen, its 42 cards summed from the six-card totals.
// So a hold's value depends on the coming cards only through the set of the first k, and of the
// first k + 1 where a bonus card may follow. The values are gathered by those sets, once each,
// instead of being dealt out order by order:
//  - every hold settled by the fourth place (best play over them, B) takes its value from a
//    table of ordered first three cards and from the set of the first four;
//  - the holds settled only at the fifth place (the draw of five, and the holds keeping one card
//    where a draw of four may bring a bonus card) take theirs from the set of all five, G;
//  - an order is worth max(B, G), and for each set of the first four cards the sum over the 43
//    fifth cards of max(B, G) is taken once for each of its orders (usually far fewer distinct
//    values of B).
// Every value is an integer over kLeafUnit, so the sums are exact.
class FullSightSums {
 public:
  FullSightSums(const DealtHand& dealt, std::span<const CardCode> run, const Situation& situation,
                const AdviceTables& tables)
      : five_(*tables.five), six_(tables.six), seen_(static_cast<int>(run.size())) {
    for (int draws = 0; draws <= kHandSize; ++draws) {
      const int chance = situation.BonusChanceIn52(draws);
      const auto at = static_cast<std::size_t>(draws);
      pay_weight_[at] = 42 * (52 - chance);
      bonus_weight_[at] = draws == kHandSize ? chance : 42 * chance;
    }
    if (std::any_of(bonus_weight_.begin(), bonus_weight_.end(), [](int w) { return w > 0; }) &&
        !six_) {
      throw std::invalid_argument("the tables for this situation are missing");
    }
    for (int card = 0; card < kDeckSize; ++card) {
      card_sums_[static_cast<std::size_t>(card)] = SumsOf(static_cast<CardCode>(card));
    }
    std::uint64_t known = 0;
    for (std::size_t slot = 0; slot < kHandSize; ++slot) {
      dealt_sums_[slot] = SumsOf(dealt[slot]);
      known |= CardBit(dealt[slot]);
    }
    for (int held = 0; held < kHoldCount; ++held) {
      CardSums kept;
      for (std::size_t slot = 0; slot < kHandSize; ++slot) {
        if ((held >> slot) & 1) kept = kept + dealt_sums_[slot];
      }
      const int draws = kHandSize - CardsKept(held);
      if (draws >= 1 && draws <= 3) kept_[static_cast<std::size_t>(draws)].push_back(kept);
      if (draws == 0) all_dealt_ = kept;
    }
    for (std::size_t place = 0; place < run.size(); ++place) {
      const CardCode card = run[place];
      run_[place] = card;
      run_sums_ = run_sums_ + SumsOf(card);
      run_mask_ |= CardBit(card);
      known |= CardBit(card);
    }
    for (int card = 0; card < kDeckSize; ++card) {
      if (!(known & CardBit(static_cast<CardCode>(card)))) {
        free_[static_cast<std::size_t>(free_count_++)] = static_cast<CardCode>(card);
      }
    }
  }

  // The sum over every order of the coming cards after the run, over kLeafUnit, by the card at
  // place 1 (only the run's first card when a card is seen).
  std::array<std::int64_t, kDeckSize> Sums(int threads) {
    BuildRankRows();
    BuildFirstThree(threads);
    BuildFives(threads);
    return SumFours(threads);
  }

 private:
  static constexpr std::int32_t kNone = INT32_MIN / 2;
  static_assert(std::int64_t{43} * kLeafUnit * kLargestNetWin < INT32_MAX);
  // How many entries ahead of the ones read the table of fives is fetched.
  static constexpr std::uint32_t kAhead = 24;

  int Pay(const CardSums& sums) const { return five_.ValueOfSums(sums); }
  int Six(const CardSums& sums) const { return six_->ValueOfSums(sums); }
  // A hold drawing `draws` (below five): its final's pay and its bonus card's best five of six.
  std::int32_t HoldValue(int draws, const CardSums& final_sums, const CardSums& with_bonus) const {
    const auto at = static_cast<std::size_t>(draws);
    std::int32_t value = pay_weight_[at] * Pay(final_sums);
    if (bonus_weight_[at] > 0) value += bonus_weight_[at] * Six(with_bonus);
    return value;
  }
  bool Bonus(int draws) const { return bonus_weight_[static_cast<std::size_t>(draws)] > 0; }

  // The cards that can be at place `place` (0-based) of the first three: the run's, or any free.
  template <class Visit>
  void ForEachAt(int place, std::uint64_t used, Visit&& visit) const {
    if (place < seen_) {
      visit(run_[static_cast<std::size_t>(place)]);
      return;
    }
    for (int i = 0; i < free_count_; ++i) {
      const CardCode card = free_[static_cast<std::size_t>(i)];
      if (!(used & CardBit(card))) visit(card);
    }
  }

  // Visits every multiset of `size` ranks from `rank` up, at most four of each: its rank key and
  // its count of each rank, four bits a rank.
  template <class Visit>
  static void ForEachRanks(int size, int rank, std::uint32_t key, std::uint64_t counts,
                           Visit&& visit) {
    if (size == 0) {
      visit(key, counts);
      return;
    }
    for (int r = rank; r < 13; ++r) {
      const std::uint32_t one = SumsOf(MakeCard(r, 0)).rank_key;
      std::uint32_t more = key;
      std::uint64_t counted = counts;
      for (int times = 1; times <= std::min(4, size); ++times) {
        more += one;
        counted += std::uint64_t{1} << (4 * r);
        ForEachRanks(size - times, r + 1, more, counted, visit);
      }
    }
  }

  // The count of each rank of a rank key, four bits a rank.
  static std::uint64_t RankCounts(std::uint32_t key) {
    std::uint64_t counts = 0;
    std::uint32_t low = key & ((1U << 17) - 1);
    std::uint32_t high = key >> 17;
    for (int rank = 0; rank < 7; ++rank, low /= 5) counts |= std::uint64_t{low % 5} << (4 * rank);
    for (int rank = 7; rank < 13; ++rank, high /= 5) {
      counts |= std::uint64_t{high % 5} << (4 * rank);
    }
    return counts;
  }

  // The value in `tables` of the ranks `ranks` (counted in `counts`) with the cards of `with`,
  // none five of a suit; 0 where they would hold five of a rank, which no cards can.
  static std::int16_t OfRanks(std::uint32_t ranks, std::uint64_t counts, const CardSums& with,
                              std::uint64_t with_counts, const CountTables* tables) {
    constexpr std::uint64_t kThrees = 0x3333333333333;  // a count of five or more carries
    constexpr std::uint64_t kEights = 0x8888888888888;  // into the top bit of its four
    if (!tables || ((counts + with_counts + kThrees) & kEights) != 0) return 0;
    return static_cast<std::int16_t>(tables->ValueOfSums(CardSums{ranks + with.rank_key, 0, 0}));
  }

  // Without five cards of a suit a final's value is its ranks': for every multiset of the ranks
  // of four coming cards, the pay with each dealt card and the best six with each hold drawing
  // three; of five coming cards, their pay and the best six with each dealt card.
  void BuildRankRows() {
    const RankNumbering& numbers = RankNumbers();
    rank_row_.assign(kRankMultisets, 0);
    std::array<std::uint64_t, kHandSize> dealt_counts{};
    for (std::size_t slot = 0; slot < kHandSize; ++slot) {
      dealt_counts[slot] = RankCounts(dealt_sums_[slot].rank_key);
    }
    std::array<std::uint64_t, 10> kept_counts{};
    for (std::size_t h = 0; h < kept_[3].size(); ++h) {
      kept_counts[h] = RankCounts(kept_[3][h].rank_key);
    }
    ForEachRanks(4, 0, 0, 0, [&](std::uint32_t ranks, std::uint64_t counts) {
      rank_row_[numbers.Number(ranks)] = static_cast<std::uint16_t>(four_rows_.size() / kFourRow);
      for (std::size_t slot = 0; slot < kHandSize; ++slot) {
        four_rows_.push_back(OfRanks(ranks, counts, dealt_sums_[slot], dealt_counts[slot], &five_));
      }
      for (std::size_t h = 0; h < kFourRow - kHandSize; ++h) {
        four_rows_.push_back(
            h < kept_[3].size() ? OfRanks(ranks, counts, kept_[3][h], kept_counts[h], six_) : 0);
      }
    });
    ForEachRanks(5, 0, 0, 0, [&](std::uint32_t ranks, std::uint64_t counts) {
      rank_row_[numbers.Number(ranks)] = static_cast<std::uint16_t>(five_rows_.size() / kFiveRow);
      five_rows_.push_back(OfRanks(ranks, counts, CardSums{}, 0, &five_));
      for (std::size_t slot = 0; slot < kHandSize; ++slot) {
        five_rows_.push_back(OfRanks(ranks, counts, dealt_sums_[slot], dealt_counts[slot], six_));
      }
    });
  }

  // Best play over the holds settled by the third place, for every first three cards in order;
  // and the pay part of the holds drawing three (settled at the fourth place with a bonus card)
  // by the set of the first three.
  void BuildFirstThree(int threads) {
    first_three_.assign(static_cast<std::size_t>(Choose(kDeckSize, 3)) * 8, kNone);
    if (Bonus(3)) draw_three_pay_.assign(static_cast<std::size_t>(Choose(kDeckSize, 3)) * 10, 0);
    std::vector<CardCode> firsts;
    ForEachAt(0, 0, [&](CardCode card) { firsts.push_back(card); });
    ParallelFor(firsts.size(), threads,
                [&](std::size_t begin, std::size_t end) {
                  for (std::size_t i = begin; i < end; ++i) {
                    const CardCode c1 = firsts[i];
                    const CardSums s1 = card_sums_[c1];
                    const std::int32_t v0 = HoldValue(0, all_dealt_, all_dealt_ + s1);
                    ForEachAt(1, CardBit(c1), [&](CardCode c2) {
                      const CardSums s12 = s1 + card_sums_[c2];
                      std::int32_t v1 = kNone;
                      for (const CardSums& kept : kept_[1])
                        v1 = std::max(v1, HoldValue(1, kept + s1, kept + s12));
                      const std::int32_t upto2 = std::max(v0, v1);
                      std::array<std::int32_t, 10> pay2{};
                      for (std::size_t h = 0; h < kept_[2].size(); ++h) {
                        pay2[h] = pay_weight_[2] * Pay(kept_[2][h] + s12);
                      }
                      ForEachAt(2, CardBit(c1) | CardBit(c2), [&](CardCode c3) {
                        const CardSums s123 = s12 + card_sums_[c3];
                        std::int32_t best = upto2;
                        for (std::size_t h = 0; h < kept_[2].size(); ++h) {
                          std::int32_t value = pay2[h];
                          if (Bonus(2)) value += bonus_weight_[2] * Six(kept_[2][h] + s123);
                          best = std::max(best, value);
                        }
                        if (!Bonus(3)) {
                          for (const CardSums& kept : kept_[3]) {
                            best = std::max(best, pay_weight_[3] * Pay(kept + s123));
                          }
                        }
                        first_three_[OrderedThree(c1, c2, c3)] = best;
                      });
                    });
                  }
                },
                {});
    if (Bonus(3)) FillDrawThreePays();
  }

  // The pay part of the holds drawing three, by the set of the first three coming cards.
  void FillDrawThreePays() {
    std::vector<CardCode> all(free_.begin(), free_.begin() + free_count_);
    for (int place = 0; place < std::min(seen_, 3); ++place) {
      all.push_back(run_[static_cast<std::size_t>(place)]);
    }
    std::sort(all.begin(), all.end());
    for (std::size_t c = 0; c < all.size(); ++c) {
      for (std::size_t b = 0; b < c; ++b) {
        for (std::size_t a = 0; a < b; ++a) {
          const CardCode set[3] = {all[a], all[b], all[c]};
          const CardSums sums = SumsOf(set, 3);
          const std::size_t at = std::size_t{SetIndex(set, 3)} * 10;
          for (std::size_t h = 0; h < kept_[3].size(); ++h) {
            draw_three_pay_[at + h] = pay_weight_[3] * Pay(kept_[3][h] + sums);
          }
        }
      }
    }
  }

  // The holds settled at the fifth place, for every set of the five coming cards (the run's and
  // free ones), numbered by the free ones among the free cards (colex order): the draw of five,
  // its bonus card summed, and where a draw of four may bring a bonus card the best five of six
  // with the dealt card of each slot. Left uninitialized: each is written before it is read.
  void BuildFives(int threads) {
    const int size = kHandSize - seen_;
    const auto count = static_cast<std::size_t>(Choose(free_count_, size));
    if (Bonus(4)) {
      with_sixes_ = std::make_unique_for_overwrite<WithSixes[]>(count);
    } else {
      draw_five_ = std::make_unique_for_overwrite<std::int32_t[]>(count);
    }
    last_five_ = static_cast<std::uint32_t>(count - 1);
    const bool sixes = Bonus(4) || Bonus(5);
    // By the highest free card, each a block of the numbering.
    ParallelFor(static_cast<std::size_t>(free_count_), threads,
                [&](std::size_t begin, std::size_t end) {
                  for (std::size_t item = begin; item < end; ++item) {
                    // Largest blocks first, so that the threads finish together.
                    const int high = free_count_ - 1 - static_cast<int>(item);
                    if (high < size - 1) continue;
                    std::size_t index = static_cast<std::size_t>(Choose(high, size));
                    const CardCode card = free_[static_cast<std::size_t>(high)];
                    ForEachSubset(
                        high, size - 1, run_sums_ + card_sums_[card], run_mask_ | CardBit(card),
                        kSmallChoose.value[card][static_cast<std::size_t>(size)],
                        [&](const CardSums& sums, std::uint64_t mask, std::uint32_t free_index) {
                          const std::size_t at = index++;
                          const std::int16_t* row =
                              &five_rows_[kFiveRow * rank_row_[numbers_.Number(sums.rank_key)]];
                          std::int32_t value =
                              pay_weight_[5] * (FiveOfOneSuit(sums) ? Pay(sums) : row[0]);
                          if (sixes) {
                            std::int32_t with_dealt = 0;
                            SlotSixes of_slots;
                            std::int16_t most = INT16_MIN;
                            for (std::size_t slot = 0; slot < kHandSize; ++slot) {
                              const CardSums with = dealt_sums_[slot] + sums;
                              const int six = FiveOfOneSuit(with) ? Six(with) : row[1 + slot];
                              of_slots[slot] = static_cast<std::int16_t>(six);
                              most = std::max(most, of_slots[slot]);
                              with_dealt += six;
                            }
                            of_slots[kHandSize] = most;
                            if (with_sixes_) with_sixes_[at].sixes = of_slots;
                            if (Bonus(5)) {
                              // With no card seen the set is the free cards.
                              const auto total = static_cast<std::int32_t>(six_->Total(
                                  kPlaces, seen_ == 0 ? free_index : IndexOfMask(mask)));
                              value += bonus_weight_[5] * (total - with_dealt);
                            }
                          }
                          if (with_sixes_) {
                            with_sixes_[at].draw_five = value;
                          } else {
                            draw_five_[at] = value;
                          }
                        });
                  }
                },
                {});
  }

  // Visits every set of `size` free cards below free card `below`, in colex order, with the sums
  // and card mask of the set added to `sums` and `mask`, and the terms of its cards' SetIndex
  // (as the lowest `size` of the cards) added to `index`.
  template <class Visit>
  void ForEachSubset(int below, int size, const CardSums& sums, std::uint64_t mask,
                     std::uint32_t index, Visit&& visit) const {
    if (size == 0) {
      visit(sums, mask, index);
      return;
    }
    for (int top = size - 1; top < below; ++top) {
      const CardCode card = free_[static_cast<std::size_t>(top)];
      ForEachSubset(top, size - 1, sums + card_sums_[card], mask | CardBit(card),
                    index + kSmallChoose.value[card][static_cast<std::size_t>(size)], visit);
    }
  }

  // Every set of the first four coming cards: the sum over its orders and the 43 fifth cards.
  std::array<std::int64_t, kDeckSize> SumFours(int threads) {
    const int size = kPlaces - 1 - seen_;  // the free cards among the first four
    const std::size_t items = size == 0 ? 1 : static_cast<std::size_t>(free_count_);
    std::vector<std::array<std::int64_t, kDeckSize>> sums(items);
    for (auto& sum : sums) sum.fill(0);
    // The orders of the free cards among the first four: permutations of their positions.
    std::vector<std::array<std::uint8_t, 4>> orders;
    {
      std::array<std::uint8_t, 4> order = {0, 1, 2, 3};
      do {
        orders.push_back(order);
      } while (std::next_permutation(order.begin(), order.begin() + size));
    }
    // Largest blocks first, so that two threads finish together.
    ParallelFor(items, threads,
                [&](std::size_t begin, std::size_t end) {
                  for (std::size_t item = begin; item < end; ++item) {
                    auto& sum = sums[item];
                    if (size == 0) {
                      std::array<int, 4> none{};
                      Four(none.data(), 0, orders, sum);
                      continue;
                    }
                    const int high = free_count_ - 1 - static_cast<int>(item);
                    if (high < size - 1) continue;
                    std::array<int, 4> chosen{};
                    chosen[static_cast<std::size_t>(size - 1)] = high;
                    ForEachIndexSet(high, size - 1, chosen,
                                    [&] { Four(chosen.data(), size, orders, sum); });
                  }
                },
                {});
    std::array<std::int64_t, kDeckSize> total{};
    for (const auto& sum : sums) {
      for (std::size_t card = 0; card < kDeckSize; ++card) total[card] += sum[card];
    }
    return total;
  }

  // Visits every ascending `size` free-card numbers below `below` into chosen[0..size).
  template <class Visit>
  void ForEachIndexSet(int below, int size, std::array<int, 4>& chosen, Visit&& visit) const {
    if (size == 0) {
      visit();
      return;
    }
    for (int top = size - 1; top < below; ++top) {
      chosen[static_cast<std::size_t>(size - 1)] = top;
      ForEachIndexSet(top, size - 1, chosen, visit);
    }
  }

  // The place in first_three_ of three cards in this order: the number of their set, times
  // eight, and which of the six orders they are in.
  static std::size_t OrderedThree(int a, int b, int c) {
    const int order =
        static_cast<int>(a > b) | static_cast<int>(a > c) << 1 | static_cast<int>(b > c) << 2;
    const int low = std::min({a, b, c});
    const int high = std::max({a, b, c});
    const int middle = a + b + c - low - high;
    return (std::size_t{kSmallChoose.value[static_cast<std::size_t>(low)][1]} +
            kSmallChoose.value[static_cast<std::size_t>(middle)][2] +
            kSmallChoose.value[static_cast<std::size_t>(high)][3]) *
               8 +
           static_cast<std::size_t>(order);
  }

  // One set of the first four: the run's cards and the free cards numbered chosen[0..size).
  void Four(const int* chosen, int size, const std::vector<std::array<std::uint8_t, 4>>& orders,
            std::array<std::int64_t, kDeckSize>& sum) const {
    // The fifth cards: the number of the free set with each one added, fetched ahead.
    std::array<std::uint32_t, kDeckSize> fifth_index{};
    int fifths = 0;
    {
      std::array<std::uint32_t, 5> below{};  // the terms of chosen[0..p) in their places
      std::array<std::uint32_t, 5> above{};  // of chosen[p..size), each one place up
      for (int p = 0; p <= size; ++p) {
        for (int i = 0; i < size; ++i) {
          const auto card = static_cast<std::size_t>(chosen[i]);
          if (i < p) {
            below[static_cast<std::size_t>(p)] +=
                kSmallChoose.value[card][static_cast<std::size_t>(i + 1)];
          } else {
            above[static_cast<std::size_t>(p)] +=
                kSmallChoose.value[card][static_cast<std::size_t>(i + 2)];
          }
        }
      }
      int p = 0;
      for (int e = 0; e < free_count_; ++e) {
        if (p < size && chosen[p] == e) {
          ++p;
          continue;
        }
        const auto at = static_cast<std::size_t>(p);
        const std::uint32_t index =
            below[at] + kSmallChoose.value[static_cast<std::size_t>(e)][at + 1] + above[at];
        fifth_index[static_cast<std::size_t>(fifths++)] = index;
        // The next sets of four in order read the entries after these.
        const std::uint32_t ahead = std::min(index + kAhead, last_five_);
        if (with_sixes_) {
          __builtin_prefetch(&with_sixes_[ahead]);
        } else {
          __builtin_prefetch(&draw_five_[ahead]);
        }
      }
    }
    CardSums four = run_sums_;
    std::array<int, 4> cards{};
    for (int place = 0; place < seen_; ++place) {
      cards[static_cast<std::size_t>(place)] = run_[static_cast<std::size_t>(place)];
    }
    std::array<int, 4> free_cards{};
    for (int i = 0; i < size; ++i) {
      free_cards[static_cast<std::size_t>(i)] = free_[static_cast<std::size_t>(chosen[i])];
      four = four + card_sums_[static_cast<std::size_t>(free_cards[static_cast<std::size_t>(i)])];
    }
    const std::int16_t* row = &four_rows_[kFourRow * rank_row_[numbers_.Number(four.rank_key)]];
    // The holds keeping one card: settled now without a bonus card, else their pay part.
    std::array<std::int32_t, kHandSize> keep_one{};
    std::int32_t keep_one_most = kNone;
    for (std::size_t slot = 0; slot < kHandSize; ++slot) {
      const CardSums with = dealt_sums_[slot] + four;
      keep_one[slot] = pay_weight_[4] * (FiveOfOneSuit(with) ? Pay(with) : row[slot]);
      keep_one_most = std::max(keep_one_most, keep_one[slot]);
    }
    const bool bonus_four = Bonus(4);
    // Where every hold keeping one card pays alike, the best of them takes the most six.
    const bool keep_one_alike = std::all_of(keep_one.begin(), keep_one.end(),
                                            [&](std::int32_t pay) { return pay == keep_one[0]; });
    const std::int32_t settled_four = bonus_four ? kNone : keep_one_most;
    // The holds drawing three with a bonus card: settled at the fourth place by the card there,
    // their best by that card (the first three are the other cards of the set).
    const bool bonus_three = Bonus(3);
    std::array<std::int32_t, 10> draw_three_six{};
    if (bonus_three) {
      for (std::size_t h = 0; h < kept_[3].size(); ++h) {
        const CardSums with = kept_[3][h] + four;
        draw_three_six[h] =
            bonus_weight_[3] * (FiveOfOneSuit(with) ? Six(with) : row[kHandSize + h]);
      }
    }
    std::array<std::int32_t, kDeckSize> draw_three_by_fourth{};
    std::uint64_t draw_three_known = 0;
    const auto draw_three = [&](int fourth, std::size_t set_of_three) {
      const auto at = static_cast<std::size_t>(fourth);
      if (!(draw_three_known & CardBit(static_cast<CardCode>(fourth)))) {
        std::int32_t best = kNone;
        const std::int32_t* pays = &draw_three_pay_[set_of_three * 10];
        for (std::size_t h = 0; h < kept_[3].size(); ++h) {
          best = std::max(best, pays[h] + draw_three_six[h]);
        }
        draw_three_by_fourth[at] = best;
        draw_three_known |= CardBit(static_cast<CardCode>(fourth));
      }
      return draw_three_by_fourth[at];
    };
    // Each order of the four: best play over the holds settled by the fourth place.
    std::array<std::int32_t, 24> order_best{};
    std::array<int, 24> order_first{};
    std::int32_t lowest = INT32_MAX;
    std::size_t count = 0;
    if (seen_ == 0) {
      // All four free, in ascending order: the set of three left by each card at place 4 is
      // numbered once, and an order's first three are in the order its positions are.
      std::array<std::size_t, 4> three_of{};
      std::array<std::int32_t, 4> draw_three_of{};
      for (std::size_t fourth = 0; fourth < 4; ++fourth) {
        std::size_t index = 0;
        std::size_t place = 1;
        for (std::size_t i = 0; i < 4; ++i) {
          if (i == fourth) continue;
          index += kSmallChoose.value[static_cast<std::size_t>(free_cards[i])][place++];
        }
        three_of[fourth] = index * 8;
        if (bonus_three) draw_three_of[fourth] = draw_three(free_cards[fourth], index);
      }
      for (const auto& order : orders) {
        const auto fourth = static_cast<std::size_t>(order[3]);
        const int first = order[0];
        const int second = order[1];
        const int third = order[2];
        const auto in_order = static_cast<std::size_t>(static_cast<int>(first > second) |
                                                       static_cast<int>(first > third) << 1 |
                                                       static_cast<int>(second > third) << 2);
        std::int32_t best = std::max(settled_four, first_three_[three_of[fourth] + in_order]);
        if (bonus_three) best = std::max(best, draw_three_of[fourth]);
        order_best[count] = best;
        order_first[count] = free_cards[static_cast<std::size_t>(first)];
        lowest = std::min(lowest, best);
        ++count;
      }
    } else {
      for (const auto& order : orders) {
        for (int i = 0; i < size; ++i) {
          cards[static_cast<std::size_t>(seen_ + i)] =
              free_cards[order[static_cast<std::size_t>(i)]];
        }
        const std::size_t three = OrderedThree(cards[0], cards[1], cards[2]);
        std::int32_t best = std::max(settled_four, first_three_[three]);
        if (bonus_three) best = std::max(best, draw_three(cards[3], three / 8));
        order_best[count] = best;
        order_first[count] = cards[0];
        lowest = std::min(lowest, best);
        ++count;
      }
    }
    // The holds settled at the fifth place. A fifth card whose best is no more than every
    // order's best adds that best to each: only the few worth more are summed order by order.
    std::array<std::int32_t, kDeckSize> above{};
    int above_count = 0;
    for (int i = 0; i < fifths; ++i) {
      const std::uint32_t index = fifth_index[static_cast<std::size_t>(i)];
      std::int32_t value = 0;
      if (!bonus_four) {
        value = draw_five_[index];
      } else {
        value = with_sixes_[index].draw_five;
        const SlotSixes& sixes = with_sixes_[index].sixes;
        if (keep_one_alike) {
          value = std::max(value, keep_one_most + bonus_weight_[4] * sixes[kHandSize]);
        } else if (keep_one_most + bonus_weight_[4] * sixes[kHandSize] > lowest) {
          for (std::size_t slot = 0; slot < kHandSize; ++slot) {
            value = std::max(value, keep_one[slot] + bonus_weight_[4] * sixes[slot]);
          }
        }
      }
      above[static_cast<std::size_t>(above_count)] = value;
      above_count += value > lowest;
    }
    // The orders share few distinct bests: each is summed once.
    const std::int64_t at_best = fifths - above_count;
    std::array<std::int32_t, 24> distinct_best{};
    std::array<std::int64_t, 24> distinct_sum{};
    std::size_t distinct = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const std::int32_t best = order_best[i];
      std::size_t found = 0;
      while (found < distinct && distinct_best[found] != best) ++found;
      if (found == distinct) {
        // At most 43 values of at most 2184 x kLargestNetWin each: 32 bits hold their sum.
        std::int32_t of_above = 0;
        for (int j = 0; j < above_count; ++j) {
          of_above += std::max(best, above[static_cast<std::size_t>(j)]);
        }
        const std::int64_t total = at_best * best + of_above;
        distinct_best[distinct] = best;
        distinct_sum[distinct] = total;
        ++distinct;
      }
      sum[static_cast<std::size_t>(order_first[i])] += distinct_sum[found];
    }
  }

  const CountTables& five_;
  const CountTables* six_;
  int seen_;
  std::array<std::int32_t, kHandSize + 1> pay_weight_{};
  std::array<std::int32_t, kHandSize + 1> bonus_weight_{};
  std::array<CardSums, kHandSize> dealt_sums_{};
  CardSums all_dealt_;
  std::array<std::vector<CardSums>, 4> kept_;  // by draws 1..3
  std::array<CardCode, kPlaces> run_{};
  CardSums run_sums_;
  std::uint64_t run_mask_ = 0;
  std::array<CardCode, kDeckSize> free_{};
  int free_count_ = 0;
  std::vector<std::int32_t> first_three_;
  // Rows of values by the ranks of a set of four or five coming cards (BuildRankRows).
  static constexpr std::size_t kFourRow = kHandSize + 10;
  static constexpr std::size_t kFiveRow = 1 + kHandSize;
  const RankNumbering& numbers_ = RankNumbers();
  std::vector<std::uint16_t> rank_row_;
  std::vector<std::int16_t> four_rows_;
  std::vector<std::int16_t> five_rows_;
  std::vector<std::int32_t> draw_three_pay_;
  std::array<CardSums, kDeckSize> card_sums_{};
  // By slot, then the most of them.
  using SlotSixes = std::array<std::int16_t, kHandSize + 1>;
  // The holds settled at the fifth place by the set of all five: the draw of five alone, or
  // with the best six of each dealt card where a draw of four may bring a bonus card.
  struct WithSixes {
    std::int32_t draw_five;
    SlotSixes sixes;
  };
  std::unique_ptr<std::int32_t[]> draw_five_;
  std::unique_ptr<WithSixes[]> with_sixes_;
  std::uint32_t last_five_ = 0;
};

// The orders of the coming cards after `seen` of them: 43 x 44 x ... down from the unseen.
std::int64_t OrdersAfter(int seen) {
  std::int64_t orders = 1;
  for (int place = seen; place < kPlaces; ++place) orders *= kDeckSize - kHandSize - place;
  return orders;
}

// What the money lets the player do from now: look i (1-based) is allowed while i <= allowed;
// it costs cost[i] and leaves bet[i] in force. bet[0] is the bet now.
struct MoneyPlan {
  int allowed = 0;
  std::array<std::int64_t, kPlaces + 1> cost{};
  std::array<std::int64_t, kPlaces + 1> bet{};
  std::int64_t unit = 1;  // a bet of the values: the bet now, or 1 at a bet of 0

  explicit MoneyPlan(const LookMoney& money) {
    std::int64_t left = money.money;
    std::int64_t in_force = money.bet;
    bet[0] = in_force;
    for (int look = 1; look <= kPlaces; ++look) {
      if (left - in_force <= 0) break;
      cost[static_cast<std::size_t>(look)] = in_force;
      left -= in_force;
      if (left < in_force) in_force = left;
      bet[static_cast<std::size_t>(look)] = in_force;
      allowed = look;
    }
    if (money.bet == 0) {
      // Nothing is staked: a look costs nothing, and a hold is valued per unit of stake.
      bet.fill(1);
    } else {
      unit = money.bet;
    }
  }
  // A value of the hand in bets of the bet in force after `looks` looks, in bets of now.
  Exact Scaled(const Exact& value, int looks) const {
    return Times(value, bet[static_cast<std::size_t>(looks)], unit);
  }
  Exact Cost(int look) const { return Reduced(-cost[static_cast<std::size_t>(look)], unit); }
};

struct Inputs {
  const DealtHand& dealt;
  const Situation& situation;
  const AdviceTables& tables;
  const MoneyPlan& plan;
  int threads;
};

// Best play knowing the run of coming cards from place 1 (a prefix seen from the next card).
Exact StopAfter(const Inputs& in, std::span<const CardCode> run) {
  return OfAdvice(Advise(in.dealt, run, in.situation, in.tables));
}

// Best play at full sight averaged over the coming cards after `run`, in bets of its own bet.
Exact FullSightAfter(const Inputs& in, std::span<const CardCode> run) {
  const auto seen = static_cast<int>(run.size());
  FullSightSums sums(in.dealt, run, in.situation, in.tables);
  return Reduced(sums.Sums(in.threads)[run.front()], Int128{kLeafUnit} * OrdersAfter(seen));
}

// Best play after seeing the card at `place` besides `coming`, averaged over that card.
Exact StopAfterSeeing(const Inputs& in, const ComingCards& coming, int place) {
  std::uint64_t known = 0;
  for (const CardCode card : in.dealt) known |= CardBit(card);
  for (const CardCode card : coming.Seen()) known |= CardBit(card);
  ComingCards more = coming;
  // Each card leaves as many unseen, so their advice has one denominator.
  Int128 sum = 0;
  Int128 denominator = 1;
  int shown = 0;
  for (int card = 0; card < kDeckSize; ++card) {
    if (known & CardBit(static_cast<CardCode>(card))) continue;
    more.at[static_cast<std::size_t>(place - 1)] = static_cast<CardCode>(card);
    const Advice advice = AdviseAt(in.dealt, more, in.situation, in.tables);
    sum += advice.Best().numerator;
    denominator = advice.denominator;
    ++shown;
  }
  return Reduced(sum, denominator * shown);
}

// The value of each paid move from a run of `run.size()` places seen from place 1, all of them
// seen, after `looks` looks of this plan; move[p] for p beyond the run.
std::array<std::optional<Exact>, kPlaces + 1> MovesAfterRun(const Inputs& in,
                                                            std::span<const CardCode> run,
                                                            int looks, bool parallel) {
  std::array<std::optional<Exact>, kPlaces + 1> moves{};
  const auto seen = static_cast<int>(run.size());
  const int look = looks + 1;
  if (seen >= kPlaces || look > in.plan.allowed) return moves;
  if (seen == 0) {
    // Opening shows place 1; the value after it is best play from there.
    std::array<std::optional<Exact>, kDeckSize> after{};
    std::uint64_t dealt = 0;
    for (const CardCode card : in.dealt) dealt |= CardBit(card);
    // With free looks back after the next move, that move is to the fifth place: best play at
    // full sight after each first card, all counted together.
    const int next = look + 1;
    std::optional<std::array<std::int64_t, kDeckSize>> full;
    if (next < in.plan.allowed) {
      full = FullSightSums(in.dealt, {}, in.situation, in.tables).Sums(in.threads);
    }
    const auto worth_from = [&](CardCode first) {
      const std::array<CardCode, 1> one = {first};
      Exact best = in.plan.Scaled(StopAfter(in, one), look);
      if (full) {
        const Exact sight = Reduced((*full)[first], Int128{kLeafUnit} * OrdersAfter(1));
        const Exact move = Plus(in.plan.Cost(next), in.plan.Scaled(sight, next));
        if (Less(best, move)) best = move;
        return best;
      }
      for (const auto& move : MovesAfterRun(in, one, look, false)) {
        if (move && Less(best, *move)) best = *move;
      }
      return best;
    };
    ParallelFor(kDeckSize, parallel ? in.threads : 1, [&](std::size_t begin, std::size_t end) {
      for (std::size_t card = begin; card < end; ++card) {
        if (!(dealt & CardBit(static_cast<CardCode>(card)))) {
          after[card] = worth_from(static_cast<CardCode>(card));
        }
      }
    });
    Exact sum;
    for (const auto& value : after) {
      if (value) sum = Plus(sum, *value);
    }
    moves[1] = Plus(in.plan.Cost(look), Times(sum, 1, kDeckSize - kHandSize));
    return moves;
  }
  if (look < in.plan.allowed) {
    // Free looks back stay open: the fifth place shows every coming card.
    moves[kPlaces] = Plus(in.plan.Cost(look), in.plan.Scaled(FullSightAfter(in, run), look));
    return moves;
  }
  // The last look the money allows shows only the card moved to.
  const ComingCards coming = ComingCards::FromRun(run);
  for (int place = seen + 1; place <= kPlaces; ++place) {
    moves[static_cast<std::size_t>(place)] =
        Plus(in.plan.Cost(look), in.plan.Scaled(StopAfterSeeing(in, coming, place), look));
  }
  return moves;
}

}  // namespace look_policy

LookPolicy BestLooks(const DealtHand& dealt, const LookStage& stage, const LookMoney& money,
                     const Situation& situation, const PayTable& pay, int threads) {
  using namespace look_policy;
  if (const std::string problem = CheckCards(dealt, stage.seen.Seen()); !problem.empty()) {
    throw std::invalid_argument(problem);
  }
  if (stage.paid_up_to < 0 || stage.paid_up_to > kPlaces) {
    throw std::invalid_argument("the places paid for run from 0 to 5");
  }
  for (int place = stage.paid_up_to + 1; place <= kPlaces; ++place) {
    if (stage.seen.at[static_cast<std::size_t>(place - 1)]) {
      throw std::invalid_argument("a card is seen at a place not paid for");
    }
  }
  const MoneyPlan plan(money);
  const bool looks_back = plan.allowed > 0;
  if (looks_back && stage.seen.FirstUnseen() < stage.paid_up_to) {
    throw std::invalid_argument("a place paid for is not seen yet");
  }
  const AdviceTables tables = TablesFor(pay, situation, threads);
  const Inputs in{dealt, situation, tables, plan, threads};

  const Advice now = AdviseAt(dealt, stage.seen, situation, tables);
  LookPolicy policy;
  const Exact stop = OfAdvice(now);
  policy.stop = ToFraction(stop);
  policy.best_hold = now.Best().held;
  Exact best = stop;
  if (looks_back) {
    const std::vector<CardCode> run = stage.seen.Run();
    const auto moves = MovesAfterRun(in, run, 0, true);
    for (int place = 1; place <= kPlaces; ++place) {
      const auto& move = moves[static_cast<std::size_t>(place)];
      if (!move) continue;
      policy.move[static_cast<std::size_t>(place)] = ToFraction(*move);
      if (!Less(*move, best) && (policy.best_place == 0 ? Less(best, *move) : true)) {
        best = *move;
        policy.best_place = place;
      }
    }
  }
  policy.best = ToFraction(best);
  return policy;
}

NextLook BestNextLook(const DealtHand& dealt, const LookStage& stage, const LookMoney& money,
                      const Situation& situation, const PayTable& pay, int threads) {
  const look_policy::MoneyPlan plan(money);
  const int first_unseen = stage.seen.FirstUnseen();
  if (plan.allowed > 0 && first_unseen < stage.paid_up_to) {
    return {NextLook::Step::kLookBack, first_unseen + 1, 0};
  }
  const LookPolicy policy = BestLooks(dealt, stage, money, situation, pay, threads);
  if (policy.best_place == 0) return {NextLook::Step::kHold, 0, policy.best_hold};
  if (stage.paid_up_to == 0) return {NextLook::Step::kOpen, 1, 0};
  return {NextLook::Step::kMoveTo, policy.best_place, 0};
}

void PrepareLookTables(const PayTable& pay, const Situation& situation, int threads) {
  TablesFor(pay, situation, threads);
}

bool LookTablesReady(const PayTable& pay, const Situation& situation) {
  return TablesReady(pay, situation.MayBringBonus());
}

}  // namespace tabrill::strategy
