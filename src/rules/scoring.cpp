// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>
#include <utility>

#include "amount_text.h"
#include "new_game.h"

namespace tabrill {

namespace {

// PayRowOf indexes this table by the value of the Outcome, so the rows must stand in the order of
// the enumeration. With a bet of 100 the full house row names and pays 800, and the lower pair row
// takes 100.
constexpr PayRow kPayTable[] = {
    {"Royal Flush! You Win $", "You Win", 1000, "Royal flush"},
    {"Straigt Flush! You Win $", "You Win", 50, "Straight flush"},
    {"Four-Of-A-Kind! You Win $", "You Win", 25, "Four of a kind"},
    {"Full-House! You Win $", "You Win", 8, "Full house"},
    {"A Flush! You Win $", "You Win", 5, "Flush"},
    {"A Straight ! You Win $", "You Win", 4, "Straight"},
    {"Three-Of-A-Kind! You Win $", "You Win", 3, "Three of a kind"},
    {"Two Pairs! You Win $", "You Win", 2, "Two pairs"},
    {"An Upper Pair. Even Money", "Nobody Wins", 0, "Jacks or better"},
    {"A Lower Pair! You Lose $", "You Lose", -1, "Lower pair"},
    {"You Have Nothing! You Lose $", "You Lose", -1, "Nothing"},
};
// Catches a missing or extra row, but not two rows that changed places.
static_assert(std::size(kPayTable) == kOutcomes);

// Jack, queen and king are 11 to 13, and the ace is stored as 1.
bool IsUpper(int rank) {
  return rank > 10 || rank == 1;
}

}  // namespace

std::int32_t Saturate(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

const PayRow& PayRowOf(Outcome outcome) {
  return kPayTable[static_cast<int>(outcome)];
}

std::string_view HandName(Outcome outcome) {
  return PayRowOf(outcome).name;
}

Outcome RankSortedHand(const std::array<Card, kHandSize>& hand) {
  // The array counts from 0 and the slots from 1, so slot 1 reads element 0.
  const auto rank = [&](int slot) { return hand[static_cast<std::size_t>(slot - 1)].Rank; };
  const auto suit = [&](int slot) { return hand[static_cast<std::size_t>(slot - 1)].Suit; };

  // Compares each rank with the lowest one, which works only on a sorted hand: 5 6 7 8 9 passes as
  // 5 plus 0 to 4.
  bool straight = rank(2) == rank(1) + 1 && rank(3) == rank(1) + 2 && rank(4) == rank(1) + 3 &&
                  rank(5) == rank(1) + 4;
  // Ace, 10, jack, queen, king: the only place an ace counts high.
  const bool royal =
      rank(1) == 1 && rank(2) == 10 && rank(3) == 11 && rank(4) == 12 && rank(5) == 13;
  straight = straight || royal;
  int same_suit = 1;
  for (int slot = 2; slot <= kHandSize; ++slot) same_suit += suit(slot) == suit(1) ? 1 : 0;
  const bool flush = same_suit == kHandSize;

  // Straights and flushes can be settled before equal ranks are counted: a straight has five
  // different ranks, and five different cards of one suit do too, so no pair is passed over.
  if (straight && flush) return royal ? Outcome::RoyalFlush : Outcome::StraightFlush;
  if (straight) return Outcome::Straight;
  if (flush) return Outcome::Flush;

  // Each slot counts the cards of its rank, itself included: 7 7 7 13 13 gives 3 3 3 2 2, and a
  // lone card gives 1.
  int count[kHandSize + 1] = {};
  for (int i = 1; i <= kHandSize; ++i) {
    for (int j = 1; j <= kHandSize; ++j) count[i] += rank(i) == rank(j) ? 1 : 0;
  }
  bool three = false;
  bool full_house = false;
  for (int i = 1; i <= kHandSize; ++i) {
    if (count[i] != 3) continue;
    // A slot counted 2 beside a slot counted 3 means that the other two cards are a pair.
    for (int j = 1; j <= kHandSize; ++j) full_house = full_house || count[j] == 2;
    three = true;
  }
  if (full_house) return Outcome::FullHouse;
  // Sorted, four equal ranks always cover slot 1 or slot 2.
  if (count[1] == 4 || count[2] == 4) return Outcome::FourOfAKind;
  // Reached only when the full house has been ruled out, so the other two cards differ.
  if (three) return Outcome::ThreeOfAKind;

  // Counts slots, not pairs: 5 5 9 9 13 gives 4, and a single pair gives 2. With one pair, upper
  // therefore speaks of that pair alone.
  int pair_slots = 0;
  bool upper = false;
  for (int i = 1; i <= kHandSize; ++i) {
    if (count[i] != 2) continue;
    ++pair_slots;
    upper = upper || IsUpper(rank(i));
  }
  if (pair_slots == 4) return Outcome::TwoPairs;
  if (pair_slots == 2) return upper ? Outcome::UpperPair : Outcome::LowerPair;
  return Outcome::Nothing;
}

void SortHand(GameState& state) {
  // After pass i, slot i holds the lowest rank of the slots from i on. Whole cards are exchanged,
  // so suit and picture travel with the rank.
  for (int i = 1; i <= kHandSize; ++i) {
    for (int j = i + 1; j <= kHandSize; ++j) {
      if (state.Hand[i].Rank > state.Hand[j].Rank) std::swap(state.Hand[i], state.Hand[j]);
    }
  }
}

void ScoreHand(GameState& state, RunTimeServices& services) {
  // Holds unless the balance turns out to be gone, when it becomes GameOver below.
  state.phase = HandPhase::Scored;
  SortHand(state);
  std::array<Card, kHandSize> sorted;
  // Element 0 of Hand is unused, so the copy starts at slot 1 and takes exactly five cards.
  std::copy(std::begin(state.Hand) + 1, std::end(state.Hand), sorted.begin());
  const Outcome outcome = RankSortedHand(sorted);
  const PayRow& row = PayRowOf(outcome);

  // The box names the amount that then moves; the upper pair moves nothing and names none.
  const std::int32_t amount = Saturate(static_cast<std::int64_t>(std::abs(row.multiplier)) *
                                       static_cast<std::int64_t>(state.Bet));
  std::string text(row.text);
  if (row.multiplier != 0) text += FormatAmountSpaced(amount);
  services.boxes.Show(text, BoxStyle::Ok, row.title);
  // The amount was made positive for the box, so a losing row gets its sign back here, in 64 bits.
  const std::int64_t change = row.multiplier < 0 ? -static_cast<std::int64_t>(amount) : amount;
  // Lets the listeners be told what really moved, even where Saturate stopped the balance at its
  // limit.
  const std::int32_t before = state.Money;
  state.Money = Saturate(row.multiplier == 0 ? state.Money : state.Money + change);
  // What the hand won or lost, apart from the raise that may follow.
  const std::int32_t settled = Saturate(static_cast<std::int64_t>(state.Money) - before);
  // With Money 150 and Bet 100, a loss leaves 50, which is raised to 100, while the reported
  // change stays -100. A balance of exactly 0 is not raised and ends the game.
  if (state.Money < state.Bet && state.Money > 0) state.Money = state.Bet;
  const bool game_over = state.Money <= 0;
  if (game_over) state.phase = HandPhase::GameOver;
  // Told before the replay question, since a Yes lets NewGame overwrite Money and Bet and the
  // listeners would miss the final balance.
  services.listeners.TellAll(
      [&](HandListener& listener) { listener.HandScored(state, outcome, settled); });

  if (game_over) {
    services.listeners.TellAll([&](HandListener& listener) { listener.GameOver(state); });
    const BoxAnswer answer = services.boxes.Show("Games Over. Do You Want To Re-Play?",
                                                 BoxStyle::YesNoExclamation, "Games Over");
    if (answer == BoxAnswer::Yes) {
      // NewGame turns GameOver into BeforeDeal, so the phase must have been set before this call.
      NewGame(state, services);
    } else {
      // AskForNewGame enables the deal again when it starts a game.
      services.table.SetDealEnabled(false);
    }
  }
  // Runs on every path: after a Yes it shows the new game's 5000, after a No the balance that
  // ended the game.
  services.table.SetMoneyCaption(FormatAmount(state.Money));
}

}  // namespace tabrill
