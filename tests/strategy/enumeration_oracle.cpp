// SPDX-License-Identifier: GPL-3.0-or-later
#include "enumeration_oracle.h"

#include <algorithm>
#include <array>
#include <functional>

#include "card_text.h"
#include "rules_cards.h"
#include "scoring.h"

namespace tabrill::strategy::testing {

// Works out the worth of a hold by brute force: it builds every final hand the unseen cards allow,
// ranks each by the game's own rules and adds up the pay. EnumerateHoldAt returns the average as
// an exact fraction and can take coming cards already looked at, while EnumerateOutcomes counts
// how often each outcome occurs. Both handle the bonus card as well when the situation gives it a
// chance. A ranking of all five-card hands, built on first use, is shared by them for the large
// counts.
DealtHand Dealt(std::string_view text) {
  const CardList list = ParseCardList(text);
  DealtHand dealt{};
  std::copy(list.cards.begin(), list.cards.end(), dealt.begin());
  return dealt;
}

namespace {

// Declared early because RankingMemo's constructor calls it.
int RulesOutcome(const CardCode* five);

// Euclid's method. The sign of a is dropped first, since pay can be negative, and b is expected to
// be positive. For a = 0 the result is b, so a value of zero reduces to 0/1.
Int128 Gcd(Int128 a, Int128 b) {
  if (a < 0) a = -a;
  while (b != 0) {
    const Int128 rest = a % b;
    a = b;
    b = rest;
  }
  return a;
}

// The rules' ranking of every five-card hand, worked out once, by the oracle's own numbering.
class RankingMemo {
 public:
  // 2598960 is the number of ways to choose 5 cards from 52. The loops keep five[0] < five[1] <
  // ... < five[4], so each hand comes up once and in the order Number needs.
  RankingMemo() : outcome_(2598960) {
    std::array<CardCode, 5> five{};
    for (five[4] = 4; five[4] < 52; ++five[4])
      for (five[3] = 3; five[3] < five[4]; ++five[3])
        for (five[2] = 2; five[2] < five[3]; ++five[2])
          for (five[1] = 1; five[1] < five[2]; ++five[1])
            for (five[0] = 0; five[0] < five[1]; ++five[0]) {
              outcome_[Number(five.data())] = static_cast<std::uint8_t>(RulesOutcome(five.data()));
            }
  }
  int Outcome(const CardCode* ascending) const { return outcome_[Number(ascending)]; }

 private:
  // Gives each set of five its own index by adding C(card, i + 1) for place i. 0 1 2 3 4 gives 0,
  // 0 1 2 3 5 gives C(5,5) = 1, and 47 48 49 50 51 gives 2598959, the last index. The cards must
  // be distinct and ascending, or the index is another hand's.
  static std::size_t Number(const CardCode* ascending) {
    std::size_t number = 0;
    for (int i = 0; i < 5; ++i) {
      // After each round choose is itself a binomial, so the division leaves no remainder. For
      // card 5 at i = 4 it runs 5, 10, 10, 5, 1.
      std::size_t choose = 1;
      for (int j = 0; j <= i; ++j)
        choose = choose * (ascending[i] - static_cast<std::size_t>(j)) / (j + 1);
      number += ascending[i] > i ? choose : 0;
    }
    return number;
  }
  std::vector<std::uint8_t> outcome_;
};

const RankingMemo& Memo() {
  // A local static is built at the first call and once only, so runs that never need the table do
  // not pay for it.
  static const RankingMemo memo;
  return memo;
}

int MemoPayOfFive(const CardCode* ascending, const PayTable& pay) {
  return pay.net[static_cast<std::size_t>(Memo().Outcome(ascending))];
}

long Choices(int n, int k) {
  if (k < 0 || k > n) return 0;
  long result = 1;
  // Multiplying before dividing keeps each step whole: for 47 over 2 the result goes 46, then 46 x
  // 47 / 2 = 1081.
  for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}

int RulesOutcome(const CardCode* five) {
  std::array<Card, 5> hand{};
  for (std::size_t i = 0; i < hand.size(); ++i) hand[i] = ToRulesCard(five[i]);
  // RankSortedHand expects ascending ranks, which card codes in ascending order need not give.
  std::sort(hand.begin(), hand.end(), [](const Card& a, const Card& b) { return a.Rank < b.Rank; });
  // The rules' outcomes and the pay table's classes come in the same order.
  return static_cast<int>(RankSortedHand(hand));
}

}  // namespace

// The denominator must not be 0. For example 6/4 becomes 3/2.
ExactValue Reduce(Int128 numerator, Int128 denominator) {
  const Int128 divisor = Gcd(numerator, denominator);
  return {numerator / divisor, denominator / divisor};
}

int RulesOutcomeOfFive(const CardCode* five) {
  return RulesOutcome(five);
}

// Counts finals when the cards looked at may leave gaps. With two draws and only the second place
// known, 46 cards are unseen: one open place gives 46 plain finals, and two give C(46,2) = 1035
// with a bonus card, 1081 together.
long FinalsToEnumerateAt(int draws, const ComingCards& coming, const Situation& situation) {
  // 47 is the deck without the five cards dealt.
  const int unseen = 47 - coming.Count();
  const auto open = [&](int reach) {
    int known = 0;
    for (int place = 0; place < std::min(reach, ComingCards::kPlaces); ++place) {
      known += coming.at[static_cast<std::size_t>(place)].has_value();
    }
    return reach - known;
  };
  const long plain = Choices(unseen, open(draws));
  const long bonus = situation.BonusChanceIn52(draws) == 0 ? 0 : Choices(unseen, open(draws + 1));
  return plain + bonus;
}

// Here the seen cards are a run from the first place on, so a draw that stays within the run has
// exactly one final.
long FinalsToEnumerate(int draws, int seen, const Situation& situation) {
  const int unseen = 47 - seen;
  const long plain = draws <= seen ? 1 : Choices(unseen, draws - seen);
  const long bonus = situation.BonusChanceIn52(draws) == 0 ? 0
                     : draws + 1 <= seen                   ? 1
                                                           : Choices(unseen, draws + 1 - seen);
  return plain + bonus;
}

EnumeratedHold EnumerateHold(const std::vector<CardCode>& dealt, int held,
                             std::span<const CardCode> seen, const Situation& situation,
                             const PayTable& pay) {
  return EnumerateHoldAt(dealt, held, ComingCards::FromRun(seen), situation, pay);
}

EnumeratedHold EnumerateHoldAt(const std::vector<CardCode>& dealt, int held,
                               const ComingCards& coming, const Situation& situation,
                               const PayTable& pay) {
  const std::vector<CardCode> seen = coming.Seen();
  std::vector<CardCode> kept;
  // Bit 0 of held is the first card: held = 5 keeps slots 0 and 2.
  for (int slot = 0; slot < 5; ++slot) {
    if (held & (1 << slot)) kept.push_back(dealt[static_cast<std::size_t>(slot)]);
  }
  const int draws = 5 - static_cast<int>(kept.size());
  std::vector<CardCode> unseen;
  // Leaves out the whole dealt hand, as cards thrown away cannot come back.
  for (int card = 0; card < 52; ++card) {
    const auto code = static_cast<CardCode>(card);
    if (std::find(dealt.begin(), dealt.end(), code) == dealt.end() &&
        std::find(seen.begin(), seen.end(), code) == seen.end()) {
      unseen.push_back(code);
    }
  }
  EnumeratedHold result;
  // Ranking every hand once pays only for holds with millions of finals.
  const bool memo = FinalsToEnumerate(draws, static_cast<int>(seen.size()), situation) > 200000;
  const auto pay_of_five = [&](const CardCode* ascending) {
    return memo ? MemoPayOfFive(ascending, pay)
                : pay.net[static_cast<std::size_t>(RulesOutcome(ascending))];
  };
  const auto best_pay_of_six = [&](const CardCode* ascending) {
    // Starts with the first card left out, and the loop leaves out the other five in turn.
    // Starting from a real pay and not from 0 matters, because the best may be a loss. Leaving out
    // one card keeps the rest ascending, as the memo requires.
    int best = pay_of_five(ascending + 1);
    for (int left_out = 1; left_out < 6; ++left_out) {
      CardCode five[5];
      std::copy(ascending, ascending + left_out, five);
      std::copy(ascending + left_out + 1, ascending + 6, five + left_out);
      best = std::max(best, pay_of_five(five));
    }
    return best;
  };
  // The coming cards a draw reaches: the seen ones, then every choice of the unseen for the
  // places not looked at.
  const auto sum_over = [&](int reach, bool six, Int128& total, Int128& finals) {
    std::array<CardCode, 6> hand{};
    int size = 0;
    for (const CardCode card : kept) hand[static_cast<std::size_t>(size++)] = card;
    int known = 0;
    for (int place = 0; place < std::min(reach, ComingCards::kPlaces); ++place) {
      const auto& card = coming.at[static_cast<std::size_t>(place)];
      if (!card) continue;
      hand[static_cast<std::size_t>(size++)] = *card;
      ++known;
    }
    const int base = size;
    // Kept cards plus reach. With three kept, a reach of 2 and one place known, base is 4 and the
    // final size 5.
    const int final_size = base + reach - known;
    // A std::function, so that the lambda can call itself by name.
    std::function<void(std::size_t, int)> choose = [&](std::size_t first, int at) {
      if (at == final_size) {
        // Sorts a copy: hand still holds the cards chosen so far, and the callers go on filling it
        // by place.
        std::array<CardCode, 6> sorted = hand;
        for (int i = 1; i < final_size; ++i) {
          for (int j = i; j > 0 && sorted[static_cast<std::size_t>(j - 1)] >
                                       sorted[static_cast<std::size_t>(j)];
               --j) {
            std::swap(sorted[static_cast<std::size_t>(j - 1)], sorted[static_cast<std::size_t>(j)]);
          }
        }
        total += six ? best_pay_of_six(sorted.data()) : pay_of_five(sorted.data());
        ++finals;
        return;
      }
      // Starting at first makes each set of cards come up once instead of once for each order.
      for (std::size_t i = first; i < unseen.size(); ++i) {
        hand[static_cast<std::size_t>(at)] = unseen[i];
        choose(i + 1, at + 1);
      }
    };
    choose(0, base);
  };
  Int128 plain_total = 0;
  Int128 plain_finals = 0;
  sum_over(draws, false, plain_total, plain_finals);
  const Int128 chance = situation.BonusChanceIn52(draws);
  Int128 bonus_total = 0;
  // Stays 1 when there is no bonus chance, so that the formula below comes down to plain_total /
  // plain_finals and never divides by 0.
  Int128 bonus_finals = 1;
  if (chance > 0) {
    bonus_finals = 0;
    sum_over(draws + 1, true, bonus_total, bonus_finals);
  }
  result.finals = static_cast<long>(plain_finals + (chance > 0 ? bonus_finals : 0));
  // Weighs the two averages by the chance in 52, over one denominator. With chance 13, plain 2/4
  // and bonus 6/3 it is (39 x 2 x 3 + 13 x 6 x 4) / (52 x 4 x 3) = 546/624 = 7/8.
  result.value =
      Reduce((52 - chance) * plain_total * bonus_finals + chance * bonus_total * plain_finals,
             52 * plain_finals * bonus_finals);
  return result;
}

// Counts ways for each outcome and takes no account of cards looked at. With four cards held there
// are 47 plain ways and 47 x 46 = 2162 bonus ways.
EnumeratedOutcomes EnumerateOutcomes(const std::vector<CardCode>& dealt, int held,
                                     const Situation& situation, const PayTable& pay) {
  std::array<CardCode, 5> hand{};
  std::size_t size = 0;
  for (int slot = 0; slot < 5; ++slot) {
    if (held & (1 << slot)) hand[size++] = dealt[static_cast<std::size_t>(slot)];
  }
  std::vector<CardCode> unseen;
  for (int card = 0; card < 52; ++card) {
    const auto code = static_cast<CardCode>(card);
    if (std::find(dealt.begin(), dealt.end(), code) == dealt.end()) unseen.push_back(code);
  }
  const bool with_bonus = situation.BonusChanceIn52(static_cast<int>(5 - size)) > 0;
  // Takes the hand by value, because sorting the caller's array would break the draw in progress.
  const auto outcome_of_five = [](std::array<CardCode, 5> five) {
    std::sort(five.begin(), five.end());
    return Memo().Outcome(five.data());
  };
  EnumeratedOutcomes result;
  std::vector<bool> drawn(unseen.size());
  const std::function<void(std::size_t)> draw = [&](std::size_t first) {
    if (size == 5) {
      const int dealt_out = outcome_of_five(hand);
      ++result.plain[static_cast<std::size_t>(dealt_out)];
      ++result.plain_ways;
      if (!with_bonus) return;
      // A bonus way is a final hand together with one further card, so a set of six turns up once
      // for each drawn card that could have been the bonus card instead.
      for (std::size_t b = 0; b < unseen.size(); ++b) {
        if (drawn[b]) continue;
        // The bonus card in place of each card in turn, or discarded.
        int best = dealt_out;
        for (std::size_t replaced = 0; replaced < 5; ++replaced) {
          std::array<CardCode, 5> five = hand;
          five[replaced] = unseen[b];
          const int outcome = outcome_of_five(five);
          const int pays = pay.net[static_cast<std::size_t>(outcome)];
          const int best_pays = pay.net[static_cast<std::size_t>(best)];
          // At equal pay the lower outcome number wins, so the count does not depend on which slot
          // was tried first.
          if (pays > best_pays || (pays == best_pays && outcome < best)) best = outcome;
        }
        ++result.bonus[static_cast<std::size_t>(best)];
        ++result.bonus_ways;
      }
      return;
    }
    for (std::size_t i = first; i < unseen.size(); ++i) {
      // hand, size and drawn are shared by all levels of the recursion, so size and the mark are
      // put back after each card.
      hand[size++] = unseen[i];
      drawn[i] = true;
      draw(i + 1);
      drawn[i] = false;
      --size;
    }
  };
  // When all five cards are held size is already 5, and this call counts the single plain way at
  // once.
  draw(0);
  return result;
}

}  // namespace tabrill::strategy::testing
