// SPDX-License-Identifier: GPL-3.0-or-later
#include "count_tables.h"

#include <algorithm>
#include <bit>
#include <condition_variable>
#include <istream>
#include <map>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "card_sets.h"
#include "hand_class.h"
#include "parallel.h"

namespace tabrill::strategy {

namespace {

// The total of finals containing `set` (ascending, `count` cards) when the set lacks only one
// card of a final: the pay of each final made with one more card.
std::int64_t TopTotal(const CountTables& tables, const CardCode* set) {
  const int final_size = tables.FinalSize();
  // Here `set` holds final_size - 1 cards. Of 52 cards, a five-card set of a six-card final leaves
  // 47, so 47 finals are added up.
  std::uint64_t used = 0;
  for (int i = 0; i < final_size - 1; ++i) used |= CardBit(set[i]);
  CardCode final_hand[kLargestSet];
  std::copy(set, set + final_size - 1, final_hand);
  std::int64_t total = 0;
  for (int card = 0; card < kDeckSize; ++card) {
    if (used & CardBit(static_cast<CardCode>(card))) continue;
    final_hand[final_size - 1] = static_cast<CardCode>(card);
    total += tables.ValueOfFinal(final_hand);
  }
  return total;
}

// Every final containing `set` contains (final_size - count) sets of one more card, so the
// totals of the larger sets add up to that many times the total of this one.
std::int64_t TotalFromLarger(const CountTables& tables, const CardCode* set, int count) {
  // A set smaller than the largest, so `larger` holds it with one card more (said here for the
  // compiler, which at -O3 cannot see it from the callers).
  count = std::min(count, kLargestSet - 1);
  std::uint64_t used = 0;
  for (int i = 0; i < count; ++i) used |= CardBit(set[i]);
  CardCode larger[kLargestSet];
  std::int64_t sum = 0;
  for (int card = 0; card < kDeckSize; ++card) {
    if (used & CardBit(static_cast<CardCode>(card))) continue;
    // The new card is merged in at its place, so `larger` stays ascending like `set`. Cards 3, 9
    // and 20 with card 12 become 3, 9, 12, 20.
    int out = 0;
    int in = 0;
    while (in < count && set[in] < card) larger[out++] = set[in++];
    larger[out++] = static_cast<CardCode>(card);
    while (in < count) larger[out++] = set[in++];
    sum += tables.Total(count + 1, SetIndex(larger, count + 1));
  }
  // The division leaves no remainder. For three cards of a five-card final, each final is met
  // twice, once through each of its two other cards, so the sum is halved.
  return sum / (tables.FinalSize() - count);
}

}  // namespace

std::unique_ptr<CountTables> CountTables::Build(const PayTable& pay, int final_size, int threads,
                                                std::optional<HandClass> counted) {
  if (final_size != 5 && final_size != 6)
    throw std::invalid_argument("final hands have 5 or 6 cards");
  // Both signs are checked before anything is built, because Store narrows totals to 32 bits
  // without a check of its own.
  for (const int net : pay.net) {
    if (net > kLargestNetWin || net < -kLargestNetWin) {
      throw std::invalid_argument("a net win of the pay table is too large");
    }
  }
  auto tables = std::make_unique<CountTables>(Key{}, pay, final_size, counted);
  // Only levels below final_size get room. In five-card tables the second short level stays empty,
  // which ReadFrom expects too.
  for (int count = 0; count < final_size; ++count) {
    const auto size = static_cast<std::size_t>(Choose(kDeckSize, count));
    if (count < kFirstNarrow) {
      tables->wide_[static_cast<std::size_t>(count)].assign(size, 0);
    } else if (count < kFirstShort) {
      tables->narrow_.assign(size, 0);
    } else {
      tables->short_[static_cast<std::size_t>(count - kFirstShort)].totals.assign(size, 0);
    }
  }
  // Largest sets first: each level is summed from the one above. Within a level only one set
  // of each suit class is summed; its total is copied to the others.
  std::mutex apart_mutex;
  for (int count = final_size - 1; count >= 0; --count) {
    const std::vector<SuitClass> classes = SuitClassesOfSize(count);
    std::vector<ApartTotal> apart;
    // Totals are written without a lock, as each class has its own sets and so its own elements.
    // The level being filled is not read until the next turn of the loop, after every worker is
    // done.
    ParallelFor(classes.size(), threads, [&](std::size_t begin, std::size_t end) {
      // All 24 places are stored, one for each order of the four suits. A class with fewer
      // different sets repeats numbers: the empty set is stored 24 times under number 0, each time
      // with the same total.
      std::array<std::uint32_t, 24> members{};
      std::vector<ApartTotal> apart_here;
      for (std::size_t i = begin; i < end; ++i) {
        const CardCode* set = classes[i].cards.data();
        const std::int64_t total =
            count == final_size - 1 ? TopTotal(*tables, set) : TotalFromLarger(*tables, set, count);
        ClassMemberIndexes(set, count, members);
        for (const std::uint32_t index : members) tables->Store(count, index, total, apart_here);
      }
      if (apart_here.empty()) return;
      // Each worker gathers its own list and takes the lock once at its end, rather than for every
      // total listed.
      const std::lock_guard lock(apart_mutex);
      apart.insert(apart.end(), apart_here.begin(), apart_here.end());
    });
    // The level below is summed from this one, its totals listed apart included.
    if (count >= kFirstShort) {
      // Workers finish in any order, while TotalListedApart searches by halves and needs ascending
      // numbers. A number listed twice carries the same total both times, so either entry will do.
      std::sort(apart.begin(), apart.end(),
                [](const ApartTotal& a, const ApartTotal& b) { return a.index < b.index; });
      apart.shrink_to_fit();
      tables->short_[static_cast<std::size_t>(count - kFirstShort)].apart = std::move(apart);
    }
  }
  return tables;
}

// Sets up what follows from the pay table alone. The levels of totals stay empty here, and Build
// or ReadFrom must fill them before Total is called. `numbers_` points to a numbering that lives
// until the program ends, so it is not owned.
CountTables::CountTables(Key, const PayTable& pay, int final_size, std::optional<HandClass> counted)
    : pay_(pay),
      final_size_(final_size),
      counted_(counted),
      numbers_(&RankNumbers()),
      unsuited_value_(kRankMultisets, 0) {
  // Only multisets of final_size ranks occur; the others keep 0.
  const auto& classes = RankClassesByNumber();
  for (std::size_t number = 0; number < classes.size(); ++number) {
    const RankClasses& of = classes[number];
    if (final_size_ == 5) {
      unsuited_value_[number] = ValueOfClass(of.of_five);
      continue;
    }
    // The bits name the classes of the fives within six such ranks. Without a bit there is no
    // class to pick, and BestPaidClass needs at least one.
    if (of.of_sixes_fives != 0) {
      unsuited_value_[number] = ValueOfClass(BestPaidClass(of.of_sixes_fives, pay_));
    }
  }
}

int CountTables::ValueOfSuited(const CardSums& final_sums) const {
  // When all five cards share a suit, their ranks settle the class, so one look-up is enough.
  if (final_size_ == 5) {
    return ValueOfClass(
        RankClassesByNumber()[numbers_->Number(final_sums.rank_key)].of_suited_five);
  }
  // With six cards, the card left out decides whether the other five are a flush, so ranks alone
  // are not enough. When a class is counted, the comparison gives 1 or 0.
  return counted_ ? BestClassOfSix(final_sums, pay_) == *counted_ : BestPayOfSix(final_sums, pay_);
}

void CountTables::Store(int count, std::uint32_t index, std::int64_t total,
                        std::vector<ApartTotal>& apart) {
  if (count < kFirstNarrow) {
    wide_[static_cast<std::size_t>(count)][index] = total;
  } else if (count < kFirstShort) {
    narrow_[index] = static_cast<std::int32_t>(total);
  } else {
    std::int16_t& kept = short_[static_cast<std::size_t>(count - kFirstShort)].totals[index];
    // The lower bound is strict because INT16_MIN is the mark itself. A total of 32767 is kept
    // here, while 32768 and -32768 both go to the list.
    if (total > kListedApart && total <= INT16_MAX) {
      kept = static_cast<std::int16_t>(total);
    } else {
      kept = kListedApart;
      apart.push_back({index, static_cast<std::int32_t>(total)});
    }
  }
}

std::int64_t CountTables::TotalListedApart(const ShortLevel& level, std::uint32_t index) {
  // The set must be listed: the entry found is used without comparing its number. Total keeps to
  // this by coming here only when it reads the mark.
  const auto found =
      std::lower_bound(level.apart.begin(), level.apart.end(), index,
                       [](const ApartTotal& apart, std::uint32_t at) { return apart.index < at; });
  return found->total;
}

std::size_t CountTables::Bytes() const {
  // Counts elements in use, not reserved room, and leaves out the rank numbering that all tables
  // share.
  std::size_t bytes = sizeof(*this);
  for (const auto& level : wide_) bytes += level.size() * sizeof(std::int64_t);
  bytes += narrow_.size() * sizeof(std::int32_t);
  for (const auto& level : short_) {
    bytes += level.totals.size() * sizeof(std::int16_t) + level.apart.size() * sizeof(ApartTotal);
  }
  return bytes + unsuited_value_.size() * sizeof(std::int32_t);
}

namespace {

// The first line of a copy of the tables; the number goes up whenever their form changes.
constexpr std::string_view kCopyHeading = "tabrill count tables 1\n";

template <typename T>
void WriteVector(std::ostream& out, const std::vector<T>& values) {
  // The count goes first so that the reader can check it before making room. Values are written as
  // they lie in memory, so the reader needs the same byte order and layout of T.
  const std::uint64_t size = values.size();
  out.write(reinterpret_cast<const char*>(&size), sizeof size);
  out.write(reinterpret_cast<const char*>(values.data()),
            static_cast<std::streamsize>(values.size() * sizeof(T)));
}

// Reads a vector written by WriteVector of `least` to `most` values; false when the copy holds
// another number or ends first.
template <typename T>
bool ReadVector(std::istream& in, std::vector<T>& values, std::uint64_t least,
                std::uint64_t most) {
  std::uint64_t size = 0;
  if (!in.read(reinterpret_cast<char*>(&size), sizeof size)) return false;
  // Checked before the resize, so a damaged count cannot ask for a huge block of memory.
  if (size < least || size > most) return false;
  values.resize(size);
  return static_cast<bool>(in.read(reinterpret_cast<char*>(values.data()),
                                   static_cast<std::streamsize>(size * sizeof(T))));
}

}  // namespace

// ReadFrom takes the parts in exactly this order, so the two must change together, along with the
// heading. The values by rank multiset are left out because the constructor works them out again.
// The counted class is not written either, and ReadFrom makes tables without one.
void CountTables::WriteTo(std::ostream& out) const {
  out.write(kCopyHeading.data(), static_cast<std::streamsize>(kCopyHeading.size()));
  const std::int32_t final_size = final_size_;
  out.write(reinterpret_cast<const char*>(&final_size), sizeof final_size);
  out.write(reinterpret_cast<const char*>(pay_.net.data()), sizeof pay_.net);
  for (const auto& level : wide_) WriteVector(out, level);
  WriteVector(out, narrow_);
  for (const ShortLevel& level : short_) {
    WriteVector(out, level.totals);
    WriteVector(out, level.apart);
  }
}

std::unique_ptr<CountTables> CountTables::ReadFrom(std::istream& in, const PayTable& pay,
                                                   int final_size) {
  if (final_size != 5 && final_size != 6) return nullptr;
  std::string heading(kCopyHeading.size(), '\0');
  if (!in.read(heading.data(), static_cast<std::streamsize>(heading.size())) ||
      heading != kCopyHeading) {
    return nullptr;
  }
  std::int32_t size_read = 0;
  PayTable pay_read;
  // The copy's own final size and net wins must match those asked for, since totals for another
  // pay table would have the same sizes and could not be told apart later.
  if (!in.read(reinterpret_cast<char*>(&size_read), sizeof size_read) ||
      !in.read(reinterpret_cast<char*>(pay_read.net.data()), sizeof pay_read.net) ||
      size_read != final_size || pay_read != pay) {
    return nullptr;
  }
  auto tables = std::make_unique<CountTables>(Key{}, pay, final_size, std::nullopt);
  const auto sets = [](int count) { return static_cast<std::uint64_t>(Choose(kDeckSize, count)); };
  for (int count = 0; count < kFirstNarrow; ++count) {
    const std::uint64_t n = sets(count);
    // Passing the same number as least and most demands exactly that many totals.
    if (!ReadVector(in, tables->wide_[static_cast<std::size_t>(count)], n, n)) return nullptr;
  }
  const std::uint64_t narrow = sets(kFirstNarrow);
  if (!ReadVector(in, tables->narrow_, narrow, narrow)) return nullptr;
  // A five-card copy has no totals of five cards: its last level is empty.
  for (int count = kFirstShort; count < kFirstShort + 2; ++count) {
    ShortLevel& level = tables->short_[static_cast<std::size_t>(count - kFirstShort)];
    const std::uint64_t n = count < final_size ? sets(count) : 0;
    // The totals must be read first, as their number is the limit for the list. For five-card
    // tables the level for five cards has n = 0, so both must be empty.
    if (!ReadVector(in, level.totals, n, n) ||
        !ReadVector(in, level.apart, 0, level.totals.size())) {
      return nullptr;
    }
  }
  // Bytes left over mean the copy has another form, so it is refused even though every part was
  // read.
  if (in.peek() != std::istream::traits_type::eof()) return nullptr;
  return tables;
}

bool operator==(const CountTables& a, const CountTables& b) {
  // `numbers_` is not compared, since every table points to the same shared numbering.
  return a.pay_ == b.pay_ && a.final_size_ == b.final_size_ && a.counted_ == b.counted_ &&
         a.unsuited_value_ == b.unsuited_value_ && a.wide_ == b.wide_ && a.narrow_ == b.narrow_ &&
         a.short_ == b.short_;
}

namespace {

TablesSource& Source() {
  static TablesSource source;
  return source;
}

// One slot per pay table and final size; a slot is built once, by its first caller.
struct Slot {
  // Null until a build succeeds. Once set it is not replaced, so references handed out stay good.
  std::unique_ptr<CountTables> tables;
  // True while one caller works on the tables with the mutex released.
  bool building = false;
};

// Guards the cache, its slots and the tables source together.
std::mutex& CacheMutex() {
  static std::mutex mutex;
  return mutex;
}
std::condition_variable& CacheBuilt() {
  // Shared by all slots, so a finished build wakes every waiter and each checks its own slot
  // again.
  static std::condition_variable built;
  return built;
}
std::map<std::pair<PayTable, int>, Slot>& Cache() {
  // A map keeps its elements in place when others are added, so TablesFor can hold on to a slot
  // while the mutex is released.
  static std::map<std::pair<PayTable, int>, Slot> cache;
  return cache;
}

const CountTables& TablesFor(const PayTable& pay, int final_size, int threads) {
  std::unique_lock lock(CacheMutex());
  Slot& slot = Cache()[{pay, final_size}];
  if (slot.tables) return *slot.tables;
  if (slot.building) {
    // After a failed build the slot is free but still empty. The first waiter to get the mutex
    // then builds in its turn, and the others find `building` set again and go on waiting.
    CacheBuilt().wait(lock, [&] { return !slot.building; });
    if (slot.tables) return *slot.tables;
  }
  slot.building = true;
  // Copied under the mutex, so SetTablesSource can replace the source while this call still uses
  // its own copy.
  const TablesSource source = Source();
  // Released for the long work, so that Ready and callers for other tables are not held up by it.
  lock.unlock();
  std::unique_ptr<CountTables> built;
  try {
    if (source) built = source(pay, final_size);
    if (!built) built = CountTables::Build(pay, final_size, threads);
  } catch (...) {
    // Without this reset, a failure would leave the waiters asleep and the slot blocked for good.
    // The exception goes on to this caller alone.
    lock.lock();
    slot.building = false;
    CacheBuilt().notify_all();
    throw;
  }
  lock.lock();
  slot.tables = std::move(built);
  slot.building = false;
  CacheBuilt().notify_all();
  return *slot.tables;
}

bool Ready(const PayTable& pay, int final_size) {
  std::lock_guard lock(CacheMutex());
  // Looks up with find, since indexing would add an empty slot. A slot still being built has null
  // tables and counts as not ready.
  const auto found = Cache().find({pay, final_size});
  return found != Cache().end() && found->second.tables != nullptr;
}

}  // namespace

const CountTables& FiveCardTables(const PayTable& pay, int threads) {
  return TablesFor(pay, 5, threads);
}

const CountTables& SixCardTables(const PayTable& pay, int threads) {
  return TablesFor(pay, 6, threads);
}

void SetTablesSource(TablesSource source) {
  const std::lock_guard lock(CacheMutex());
  // Affects builds that begin later; tables already in the cache stay as they are.
  Source() = std::move(source);
}

bool TablesReady(const PayTable& pay, bool with_bonus) {
  return Ready(pay, 5) && (!with_bonus || Ready(pay, 6));
}

}  // namespace tabrill::strategy
