// SPDX-License-Identifier: GPL-3.0-or-later
#include "look_policy.h"

#include <algorithm>
#include <bit>
#include <map>
#include <memory>
#include <mutex>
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

// The tables best play with looks reads besides the advice tables, for one pay table.
struct LookTables {
  // By pay v: five-card tables whose finals are worth the larger of their pay and v. Summed at
  // four known cards they give the draw of the fifth card against a hold known to pay v.
  std::map<int, std::unique_ptr<CountTables>> at_least;
  // The most any five-card final holding a set of four (of three) cards pays, by SetIndex.
  std::vector<std::int16_t> most_of_four;
  std::vector<std::int16_t> most_of_three;
};

// A situation counted by the at-least tables: every draw's bonus card certain or ruled out, and
// none after a draw of four or five, so that every hold is worth a pay of the table at full
// sight and the fifth card is met only by the draw of five.
bool CountedAtFour(const Situation& situation) {
  for (int draws = 0; draws <= kHandSize; ++draws) {
    const int chance = situation.BonusChanceIn52(draws);
    if (chance != 0 && chance != 52) return false;
  }
  return situation.BonusChanceIn52(4) == 0 && situation.BonusChanceIn52(5) == 0;
}

void BuildMostTables(LookTables& tables, const PayTable& pay, int threads) {
  const CountTables& five = FiveCardTables(pay, threads);
  tables.most_of_four.assign(static_cast<std::size_t>(Choose(kDeckSize, 4)), 0);
  tables.most_of_three.assign(static_cast<std::size_t>(Choose(kDeckSize, 3)), 0);
  // Sets of four by their highest card, so that the threads fill disjoint entries.
  ParallelFor(kDeckSize, threads, [&](std::size_t begin, std::size_t end) {
    for (auto d = static_cast<int>(begin); d < static_cast<int>(end); ++d) {
      for (int c = 0; c < d; ++c) {
        for (int b = 0; b < c; ++b) {
          for (int a = 0; a < b; ++a) {
            const CardCode set[4] = {static_cast<CardCode>(a), static_cast<CardCode>(b),
                                     static_cast<CardCode>(c), static_cast<CardCode>(d)};
            const CardSums sums = SumsOf(set, 4);
            int most = -kLargestNetWin;
            for (int card = 0; card < kDeckSize; ++card) {
              if (card == a || card == b || card == c || card == d) continue;
              most = std::max(most, five.ValueOfSums(sums + SumsOf(static_cast<CardCode>(card))));
            }
            tables.most_of_four[SetIndex(set, 4)] = static_cast<std::int16_t>(most);
          }
        }
      }
    }
  });
  for (int c = 0; c < kDeckSize; ++c) {
    for (int b = 0; b < c; ++b) {
      for (int a = 0; a < b; ++a) {
        int most = -kLargestNetWin;
        for (int card = 0; card < kDeckSize; ++card) {
          if (card == a || card == b || card == c) continue;
          std::array<CardCode, 4> set = {static_cast<CardCode>(a), static_cast<CardCode>(b),
                                         static_cast<CardCode>(c), static_cast<CardCode>(card)};
          std::sort(set.begin(), set.end());
          most = std::max<int>(most, tables.most_of_four[SetIndex(set.data(), 4)]);
        }
        const CardCode three[3] = {static_cast<CardCode>(a), static_cast<CardCode>(b),
                                   static_cast<CardCode>(c)};
        tables.most_of_three[SetIndex(three, 3)] = static_cast<std::int16_t>(most);
      }
    }
  }
}

struct LookTableStore {
  std::mutex mutex;
  std::map<PayTable, std::unique_ptr<LookTables>> by_pay;
};

LookTableStore& Store() {
  static LookTableStore store;
  return store;
}

// The look tables a situation needs, built now if missing. Callers building the same tables
// wait on the store's lock.
const LookTables& LookTablesFor(const PayTable& pay, const Situation& situation, int threads) {
  LookTableStore& store = Store();
  const std::lock_guard lock(store.mutex);
  auto& slot = store.by_pay[pay];
  if (!slot) slot = std::make_unique<LookTables>();
  LookTables& tables = *slot;
  if (CountedAtFour(situation)) {
    if (tables.at_least.empty()) {
      for (const int floor : pay.net) {
        if (tables.at_least.count(floor)) continue;
        PayTable at_least = pay;
        for (int& net : at_least.net) net = std::max(net, floor);
        tables.at_least.emplace(floor, CountTables::Build(at_least, kHandSize, threads));
      }
    }
  }
  if (tables.most_of_four.empty()) BuildMostTables(tables, pay, threads);
  return tables;
}

bool Ready(const PayTable& pay, const Situation& situation) {
  LookTableStore& store = Store();
  const std::lock_guard lock(store.mutex);
  const auto found = store.by_pay.find(pay);
  if (found == store.by_pay.end()) return false;
  return (!CountedAtFour(situation) || !found->second->at_least.empty()) &&
         !found->second->most_of_four.empty();
}

std::uint32_t IndexOfSorted(std::array<CardCode, 4> cards, int count) {
  // Insertion sort of at most four cards.
  for (int i = 1; i < count; ++i) {
    for (int j = i;
         j > 0 && cards[static_cast<std::size_t>(j - 1)] > cards[static_cast<std::size_t>(j)];
         --j) {
      std::swap(cards[static_cast<std::size_t>(j - 1)], cards[static_cast<std::size_t>(j)]);
    }
  }
  return SetIndex(cards.data(), count);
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

// Best play at full sight summed over every order of the coming cards after a seen run: a hold
// drawing k cards is then certain, its final the kept cards and the first k coming cards, its
// bonus card (where the situation may bring one) the card at place k + 1, and only the bonus
// card after a draw of five is unseen. Walks the coming cards place by place: the holds drawing
// k are settled as soon as the place they need is dealt, so a subtree carries the best value
// settled so far. The fifth place is summed from the at-least tables where the situation
// allows, and elsewhere skipped when bounds show that nothing it can bring beats that value.
class FullSight {
 public:
  FullSight(const DealtHand& dealt, const Situation& situation, const AdviceTables& tables,
            const LookTables& look)
      : five_(*tables.five), six_(tables.six), look_(look) {
    for (int draws = 0; draws <= kHandSize; ++draws) {
      chance_[static_cast<std::size_t>(draws)] = situation.BonusChanceIn52(draws);
    }
    for (int slot = 0; slot < kHandSize; ++slot) {
      dealt_sums_[static_cast<std::size_t>(slot)] = SumsOf(dealt[static_cast<std::size_t>(slot)]);
      dealt_cards_ |= CardBit(dealt[static_cast<std::size_t>(slot)]);
    }
    dealt_ = dealt;
    for (int held = 0; held < kHoldCount; ++held) {
      CardSums kept;
      for (int slot = 0; slot < kHandSize; ++slot) {
        if ((held >> slot) & 1) kept = kept + dealt_sums_[static_cast<std::size_t>(slot)];
      }
      const int draws = kHandSize - CardsKept(held);
      if (draws != 4) kept_[static_cast<std::size_t>(draws)].push_back(kept);
    }
    // The holds keeping one card, in slot order: their pays are the fifth card's dealt cards.
    for (const CardSums& one : dealt_sums_) kept_[4].push_back(one);
    counted_at_four_ = CountedAtFour(situation);
    if (counted_at_four_) {
      for (const auto& [pay, tables] : look.at_least) at_least_.emplace_back(pay, tables.get());
    }
    if ((chance_[4] > 0 || chance_[5] > 0) && !six_) {
      throw std::invalid_argument("the tables for this situation are missing");
    }
  }

  // The sum over every order of the unseen coming cards after `run`, over kLeafUnit.
  std::int64_t Sum(std::span<const CardCode> run) {
    used_ = dealt_cards_;
    const int length = static_cast<int>(run.size());
    for (int place = 0; place < length; ++place) {
      const CardCode card = run[static_cast<std::size_t>(place)];
      run_[static_cast<std::size_t>(place)] = card;
      sums_[static_cast<std::size_t>(place + 1)] =
          sums_[static_cast<std::size_t>(place)] + SumsOf(card);
      used_ |= CardBit(card);
    }
    std::int64_t best = kNone;
    for (int depth = 0; depth <= length; ++depth) best = std::max(best, Settled(depth));
    return Node(length, best);
  }

 private:
  static constexpr std::int64_t kNone = INT64_MIN / 4;

  int DoneAt(int draws) const {
    return draws == kHandSize ? kHandSize : draws + (chance_[static_cast<std::size_t>(draws)] > 0);
  }

  // The best of the holds drawing `draws` cards, their places dealt.
  std::int64_t GroupBest(int draws) {
    const int chance = chance_[static_cast<std::size_t>(draws)];
    const CardSums& drawn = sums_[static_cast<std::size_t>(draws)];
    std::int64_t best = kNone;
    if (draws == kHandSize) {
      std::int64_t value = 42 * (52 - chance) * std::int64_t{five_.ValueOfSums(drawn)};
      if (chance > 0) {
        // Every sixth card not dealt nor among the five: the six-card total less the dealt.
        std::int64_t sixes =
            six_->Total(kPlaces, fifth_index_ ? *fifth_index_ : IndexOfMask(used_ & ~dealt_cards_));
        for (const std::int64_t with_dealt : six_of_dealt_) sixes -= with_dealt;
        value += chance * sixes;
      }
      return value;
    }
    const CardSums& with_bonus = sums_[static_cast<std::size_t>(draws + 1)];
    std::size_t i = 0;
    for (const CardSums& kept : kept_[static_cast<std::size_t>(draws)]) {
      const int pay = five_.ValueOfSums(kept + drawn);
      if (draws == 4) keep_one_pay_[i++] = pay;
      std::int64_t value = 42 * (52 - chance) * std::int64_t{pay};
      if (chance > 0) {
        const int bonus = draws == 4 ? static_cast<int>(six_of_dealt_[i - 1])
                                     : six_->ValueOfSums(kept + with_bonus);
        value += 42 * chance * std::int64_t{bonus};
      }
      best = std::max(best, value);
    }
    return best;
  }

  // The best of the holds settled once `depth` places are dealt.
  std::int64_t Settled(int depth) {
    if (depth == kPlaces && (chance_[4] > 0 || chance_[5] > 0)) {
      for (std::size_t slot = 0; slot < dealt_sums_.size(); ++slot) {
        six_of_dealt_[slot] = six_->ValueOfSums(dealt_sums_[slot] + sums_[kPlaces]);
      }
    }
    std::int64_t best = kNone;
    for (int draws = 0; draws <= kHandSize; ++draws) {
      if (DoneAt(draws) == depth) best = std::max(best, GroupBest(draws));
    }
    return best;
  }

  std::int64_t Node(int depth, std::int64_t best) {
    if (depth == kPlaces) return best;
    if (depth == kPlaces - 2 && counted_at_four_) {
      if (chance_[3] == 0) {
        if (const auto sum = LastTwoAtLeast(best)) return *sum;
      }
      return FourthThenAtLeast(best);
    }
    if (depth == kPlaces - 1) {
      if (counted_at_four_) return FifthAtLeast(best);
      if (FifthCannotBeat(best)) return best * (kDeckSize - kHandSize - 4);
      if (chance_[5] > 0) return FifthWithSixes(best);
    }
    std::int64_t total = 0;
    for (int card = 0; card < kDeckSize; ++card) {
      const std::uint64_t bit = CardBit(static_cast<CardCode>(card));
      if (used_ & bit) continue;
      run_[static_cast<std::size_t>(depth)] = static_cast<CardCode>(card);
      sums_[static_cast<std::size_t>(depth + 1)] =
          sums_[static_cast<std::size_t>(depth)] + SumsOf(static_cast<CardCode>(card));
      used_ |= bit;
      total += Node(depth + 1, std::max(best, Settled(depth + 1)));
      used_ &= ~bit;
    }
    return total;
  }

  // Three places dealt: each fourth card summed by FifthAtLeast, the totals of all of them
  // fetched from memory together before any is read.
  std::int64_t FourthThenAtLeast(std::int64_t best) {
    struct Fourth {
      const CountTables* at_least;
      std::uint32_t index;
      int floor;
      std::array<int, kHandSize> keep_one_pay;
    };
    std::array<Fourth, kDeckSize> fourths;
    std::size_t count = 0;
    for (int card = 0; card < kDeckSize; ++card) {
      const std::uint64_t bit = CardBit(static_cast<CardCode>(card));
      if (used_ & bit) continue;
      run_[3] = static_cast<CardCode>(card);
      sums_[4] = sums_[3] + SumsOf(static_cast<CardCode>(card));
      used_ |= bit;
      Fourth& fourth = fourths[count++];
      fourth.floor = static_cast<int>(std::max(best, Settled(4)) / kLeafUnit);
      fourth.at_least = AtLeast(fourth.floor);
      fourth.index = IndexOfMask(used_ & ~dealt_cards_);
      fourth.keep_one_pay = keep_one_pay_;
      fourth.at_least->Prefetch(4, fourth.index);
      used_ &= ~bit;
    }
    std::int64_t total = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const Fourth& fourth = fourths[i];
      total += fourth.at_least->Total(4, fourth.index);
      for (const int pay : fourth.keep_one_pay) total -= std::max(pay, fourth.floor);
    }
    return kLeafUnit * total;
  }

  // Four places dealt, the draw of five bringing a bonus card: every fifth card's six-card
  // total fetched from memory together before any is read.
  std::int64_t FifthWithSixes(std::int64_t best) {
    std::array<CardCode, kDeckSize> fifths{};
    std::array<std::uint32_t, kDeckSize> indexes{};
    std::size_t count = 0;
    for (int card = 0; card < kDeckSize; ++card) {
      const std::uint64_t bit = CardBit(static_cast<CardCode>(card));
      if (used_ & bit) continue;
      fifths[count] = static_cast<CardCode>(card);
      indexes[count] = IndexOfMask((used_ | bit) & ~dealt_cards_);
      six_->Prefetch(kPlaces, indexes[count]);
      ++count;
    }
    std::int64_t total = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const CardCode card = fifths[i];
      run_[4] = card;
      sums_[5] = sums_[4] + SumsOf(card);
      used_ |= CardBit(card);
      fifth_index_ = indexes[i];
      total += std::max(best, Settled(kPlaces));
      used_ &= ~CardBit(card);
    }
    fifth_index_.reset();
    return total;
  }

  const CountTables* AtLeast(int floor) const {
    for (const auto& [pay, tables] : at_least_) {
      if (pay == floor) return tables;
    }
    return nullptr;
  }

  // Four places dealt, every hold but the draw of five settled at `best`, a pay v of the table:
  // the fifth card over the 43 left is worth max(v, pay of the five), the at-least total of
  // the four known cards less its finals with a dealt card, which are the holds keeping one.
  std::int64_t FifthAtLeast(std::int64_t best) const {
    const int floor = static_cast<int>(best / kLeafUnit);
    const CountTables* at_least = nullptr;
    for (const auto& [pay, tables] : at_least_) {
      if (pay == floor) at_least = tables;
    }
    std::int64_t total = at_least->Total(4, IndexOfMask(used_ & ~dealt_cards_));
    for (const int pay : keep_one_pay_) total -= std::max(pay, floor);
    return kLeafUnit * total;
  }

  // Three places dealt, every hold but those keeping one card and the draw of five settled at
  // `best`, a pay v of the table. When no fourth card can make a hold keeping one card pay more
  // than v, every order of the last two cards is worth max(v, pay of the five): twice the
  // at-least total of pairs after the three known cards, less the orders whose fourth card is
  // dealt, less v for each order whose fifth card is.
  std::optional<std::int64_t> LastTwoAtLeast(std::int64_t best) const {
    const int floor = static_cast<int>(best / kLeafUnit);
    const std::uint64_t three = used_ & ~dealt_cards_;
    std::array<std::uint32_t, kHandSize> with_dealt{};
    for (std::size_t slot = 0; slot < with_dealt.size(); ++slot) {
      with_dealt[slot] = IndexOfMask(three | CardBit(dealt_[slot]));
      if (look_.most_of_four[with_dealt[slot]] > floor) return std::nullopt;
    }
    const CountTables* at_least = nullptr;
    for (const auto& [pay, tables] : at_least_) {
      if (pay == floor) at_least = tables;
    }
    std::int64_t total = 2 * at_least->Total(3, IndexOfMask(three));
    for (const std::uint32_t index : with_dealt) total -= at_least->Total(4, index);
    total -= std::int64_t{kDeckSize - kHandSize - 3} * kHandSize * floor;
    return kLeafUnit * total;
  }

  // Four places dealt: whether no fifth card can make a hold settled at the fifth place worth
  // more than `best`. A final of five from the four known cards and others pays at most
  // most_of_four; a best five of six that holds at most three of them pays at most
  // most_of_three of those three.
  bool FifthCannotBeat(std::int64_t best) {
    const std::array<CardCode, 4> four = {run_[0], run_[1], run_[2], run_[3]};
    const int of_four = look_.most_of_four[IndexOfSorted(four, 4)];
    int of_three = -kLargestNetWin;
    for (std::size_t left_out = 0; left_out < 4; ++left_out) {
      std::array<CardCode, 4> three{};
      std::size_t n = 0;
      for (std::size_t i = 0; i < 4; ++i) {
        if (i != left_out) three[n++] = four[i];
      }
      of_three = std::max<int>(of_three, look_.most_of_three[IndexOfSorted(three, 3)]);
    }
    const std::int64_t six_bound = std::max(of_four, of_three);
    const std::int64_t chance5 = chance_[5];
    std::int64_t bound = 42 * (52 - chance5) * of_four + 42 * chance5 * six_bound;
    const std::int64_t chance4 = chance_[4];
    if (chance4 > 0) {
      for (const CardSums& one : dealt_sums_) {
        const std::int64_t pay = five_.ValueOfSums(one + sums_[4]);
        bound =
            std::max(bound, 42 * (52 - chance4) * pay + 42 * chance4 * std::max(pay, six_bound));
      }
    }
    return bound <= best;
  }

  const CountTables& five_;
  const CountTables* six_;
  const LookTables& look_;
  std::array<int, kHandSize + 1> chance_{};
  std::array<CardSums, kHandSize> dealt_sums_{};
  std::uint64_t dealt_cards_ = 0;
  DealtHand dealt_{};
  // The kept cards of each hold, by the number of cards it draws.
  std::array<std::vector<CardSums>, kHandSize + 1> kept_;
  bool counted_at_four_ = false;
  std::vector<std::pair<int, const CountTables*>> at_least_;

  std::array<CardCode, kPlaces> run_{};
  std::array<CardSums, kPlaces + 1> sums_{};
  std::uint64_t used_ = 0;
  std::array<int, kHandSize> keep_one_pay_{};
  std::optional<std::uint32_t> fifth_index_;  // the six-card index of the five coming cards
  std::array<std::int64_t, kHandSize> six_of_dealt_{};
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
  const LookTables& look;
  const MoneyPlan& plan;
  int threads;
};

// Best play knowing the run of coming cards from place 1 (a prefix seen from the next card).
Exact StopAfter(const Inputs& in, std::span<const CardCode> run) {
  return OfAdvice(Advise(in.dealt, run, in.situation, in.tables));
}

// Best play at full sight averaged over the coming cards after `run`, in bets of its own bet.
Exact FullSightAfter(const Inputs& in, std::span<const CardCode> run, bool parallel) {
  const auto seen = static_cast<int>(run.size());
  const Int128 denominator = Int128{kLeafUnit} * OrdersAfter(seen);
  if (!parallel || seen >= kPlaces) {
    FullSight sight(in.dealt, in.situation, in.tables, in.look);
    return Reduced(sight.Sum(run), denominator);
  }
  // By the card at the next place, each on its own thread's walker.
  std::array<std::int64_t, kDeckSize> sums{};
  std::vector<CardCode> known(run.begin(), run.end());
  known.insert(known.end(), in.dealt.begin(), in.dealt.end());
  ParallelFor(kDeckSize, in.threads, [&](std::size_t begin, std::size_t end) {
    FullSight sight(in.dealt, in.situation, in.tables, in.look);
    std::vector<CardCode> longer(run.begin(), run.end());
    longer.push_back(0);
    for (std::size_t card = begin; card < end; ++card) {
      if (std::find(known.begin(), known.end(), card) != known.end()) continue;
      longer.back() = static_cast<CardCode>(card);
      sums[card] = sight.Sum(longer);
    }
  });
  Int128 total = 0;
  for (const std::int64_t sum : sums) total += sum;
  return Reduced(total, denominator);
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
    const auto worth_from = [&](CardCode first) {
      const std::array<CardCode, 1> one = {first};
      Exact best = in.plan.Scaled(StopAfter(in, one), look);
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
    moves[kPlaces] =
        Plus(in.plan.Cost(look), in.plan.Scaled(FullSightAfter(in, run, parallel), look));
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
  const LookTables& look = LookTablesFor(pay, situation, threads);
  const Inputs in{dealt, situation, tables, look, plan, threads};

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
  look_policy::LookTablesFor(pay, situation, threads);
}

bool LookTablesReady(const PayTable& pay, const Situation& situation) {
  return TablesReady(pay, situation.MayBringBonus()) && look_policy::Ready(pay, situation);
}

}  // namespace tabrill::strategy
