// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <vector>

#include "card_code.h"
#include "hand_class.h"
#include "pay_table.h"

namespace tabrill::strategy {

// For every set S of fewer cards than a final hand, the total pay of all final hands of the
// whole deck that contain S. Five-card tables count the finals of a draw; six-card tables
// count the finals of a draw followed by a bonus card, each paid as its best five of six.
// Holds are valued from these totals by inclusion-exclusion over the cards dealt (advice.h).
//
// Sizes: five-card tables 0.7 MB, six-card tables 5.9 MB; both for one pay table 6.7 MB, with
// the value of each multiset of ranks 0.1 MB each, and 0.3 MB shared by every table to number
// and class the multisets (hand_class.h).
class CountTables {
 public:
  // Builds the tables on `threads` threads (0: every core). Five cards: about 20 ms on one
  // core; six cards: about 0.2 s on one core. With `counted`, each final is worth 1 when it is
  // of that class and 0 otherwise, so the totals count finals of the class (a six-card final
  // is of the class of its best-paid five).
  static std::unique_ptr<CountTables> Build(const PayTable& pay, int final_size, int threads,
                                            std::optional<HandClass> counted = std::nullopt);

  int FinalSize() const { return final_size_; }
  const PayTable& Pay() const { return pay_; }

  // What one final of FinalSize() different cards is worth in these tables: its pay, or 1 or 0
  // when the tables count one class.
  int ValueOfFinal(const CardCode* cards) const { return ValueOfSums(SumsOf(cards, final_size_)); }
  // The same from the final's sums: one look-up unless five of its cards share a suit.
  int ValueOfSums(const CardSums& final_sums) const {
    if (!FiveOfOneSuit(final_sums)) [[likely]] {
      return unsuited_value_[numbers_->Number(final_sums.rank_key)];
    }
    return ValueOfSuited(final_sums);
  }

  // The total for the set numbered `index` (SetIndex) of `count` cards, count < FinalSize().
  std::int64_t Total(int count, std::uint32_t index) const {
    if (count >= kFirstShort) {
      const ShortLevel& level = short_[static_cast<std::size_t>(count - kFirstShort)];
      const std::int16_t total = level.totals[index];
      if (total != kListedApart) [[likely]]
        return total;
      return TotalListedApart(level, index);
    }
    return count < kFirstNarrow ? wide_[static_cast<std::size_t>(count)][index] : narrow_[index];
  }

  // Starts fetching the total Total(count, index) will read, so that several scattered
  // look-ups wait on memory together.
  void Prefetch(int count, std::uint32_t index) const {
    __builtin_prefetch(
        count >= kFirstShort
            ? static_cast<const void*>(
                  &short_[static_cast<std::size_t>(count - kFirstShort)].totals[index])
        : count < kFirstNarrow
            ? static_cast<const void*>(&wide_[static_cast<std::size_t>(count)][index])
            : &narrow_[index]);
  }

  std::size_t Bytes() const;

  // The tables written whole, and read back in another process that wants the same tables
  // without building them. Reading gives nothing unless the copy is of `pay` and `final_size`,
  // whole, and of the sizes the tables have.
  void WriteTo(std::ostream& out) const;
  static std::unique_ptr<CountTables> ReadFrom(std::istream& in, const PayTable& pay,
                                               int final_size);
  friend bool operator==(const CountTables& a, const CountTables& b);

 private:
  struct Key {};

 public:
  CountTables(Key, const PayTable& pay, int final_size, std::optional<HandClass> counted);

 private:
  // Totals of small sets need 64 bits; those of three cards fit in 32. Those of four and five
  // cards, nine in ten of the memory, nearly all fit in 16: they are kept in 16 bits, and the
  // few beyond (sets that hold a royal flush or draw to one) are listed apart by set number.
  static constexpr int kFirstNarrow = 3;
  static constexpr int kFirstShort = 4;
  static constexpr std::int16_t kListedApart = INT16_MIN;

  struct ApartTotal {
    std::uint32_t index;
    std::int32_t total;
    friend bool operator==(const ApartTotal&, const ApartTotal&) = default;
  };
  struct ShortLevel {
    std::vector<std::int16_t> totals;  // kListedApart where the total is listed apart
    std::vector<ApartTotal> apart;     // ascending by set number
    friend bool operator==(const ShortLevel&, const ShortLevel&) = default;
  };

  // Keeps `total` for the set; a short level's total beyond 16 bits goes to `apart` instead,
  // to be added to the level's list once the level is built.
  void Store(int count, std::uint32_t index, std::int64_t total, std::vector<ApartTotal>& apart);
  static std::int64_t TotalListedApart(const ShortLevel& level, std::uint32_t index);
  int ValueOfClass(HandClass hand_class) const {
    return counted_ ? hand_class == *counted_ : pay_.Of(hand_class);
  }
  int ValueOfSuited(const CardSums& final_sums) const;

  PayTable pay_;
  int final_size_;
  std::optional<HandClass> counted_;
  const RankNumbering* numbers_;
  // The value of a final none of whose fives share a suit, by the number of its ranks' multiset.
  std::vector<std::int32_t> unsuited_value_;
  std::array<std::vector<std::int64_t>, kFirstNarrow> wide_;
  std::vector<std::int32_t> narrow_;
  std::array<ShortLevel, 2> short_;
};

// The tables for a pay table, built on first use and kept for the run. Thread-safe: the first
// caller builds (on `threads` threads, 0: every core) and any other caller for the same tables
// waits until they are ready. The game should call these once from a worker thread when the
// advisor is first opened, and on the event thread use TablesReady to see whether advice can be
// given without waiting.
const CountTables& FiveCardTables(const PayTable& pay, int threads = 0);
const CountTables& SixCardTables(const PayTable& pay, int threads = 0);

// Where FiveCardTables and SixCardTables take the plain tables of a pay table from the first
// time they are asked for: built, unless a source is set and gives them. A test run sets one
// that reads the copies its first test wrote, so that its many processes need not each build.
using TablesSource =
    std::function<std::unique_ptr<CountTables>(const PayTable& pay, int final_size)>;
void SetTablesSource(TablesSource source);

// Never waits: whether the five-card tables (and, with `with_bonus`, the six-card ones) of
// this pay table are built.
bool TablesReady(const PayTable& pay, bool with_bonus);

}  // namespace tabrill::strategy
