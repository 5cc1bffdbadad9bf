// SPDX-License-Identifier: GPL-3.0-or-later
#include "hand_query.h"

#include <algorithm>

#include "best_play.h"
#include "bonus_use.h"
#include "card_text.h"
#include "exact_dollars.h"
#include "look.h"
#include "wide_int.h"

namespace tabrill::review {

namespace {

// Turns typed hand input into a checked setup, then works out what each choice on that hand is
// worth. Read stops at the first wrong field and gives either an error or a setup, which Analyze
// takes. A bonus card in the setup sends Analyze to compare the uses of that card; without one it
// lists the holds, the worth of a look at the next unseen place and, given a chart, the chart's
// choice. LookWorth asks the strategy library about the first unseen place and averages over the
// possible cards itself for a later one.
bool InHand(const strategy::DealtHand& hand, strategy::CardCode card) {
  return std::find(hand.begin(), hand.end(), card) != hand.end();
}

InputError Wrong(InputField field, std::string message) {
  return {field, std::move(message)};
}

// The value of seeing the card at a place past one not looked at: best play knowing it,
// averaged over every card it can be (each leaves as many cards unseen, so their advice shares
// one denominator), less best play without it.
strategy::Fraction LookFurtherOn(const strategy::DealtHand& dealt,
                                 const strategy::ComingCards& coming,
                                 const strategy::Situation& situation,
                                 const strategy::AdviceTables& tables, int place) {
  const strategy::Advice now = strategy::AdviseAt(dealt, coming, situation, tables);
  // One bit for each card in the hand or already seen; the loop below skips these, as they can't
  // come at the place.
  std::uint64_t known = 0;
  for (const strategy::CardCode card : dealt) known |= strategy::CardBit(card);
  for (const strategy::CardCode card : coming.Seen()) known |= strategy::CardBit(card);
  strategy::ComingCards more = coming;
  strategy::Int128 sum_of_best = 0;
  std::int64_t shown = 0;
  std::int64_t after = 1;
  for (int card = 0; card < strategy::kDeckSize; ++card) {
    const auto code = static_cast<strategy::CardCode>(card);
    if (known & strategy::CardBit(code)) continue;
    // Only this place is overwritten from one round to the next; the cards seen before stay, and
    // other unseen places stay unseen.
    more.at[static_cast<std::size_t>(place)] = code;
    const strategy::Advice next = strategy::AdviseAt(dealt, more, situation, tables);
    sum_of_best += next.Best().numerator;
    after = next.denominator;
    ++shown;
  }
  // The average sum_of_best / (shown * after) less now's best, over one denominator. With a sum of
  // 30, 10 cards, after 4 and a best of 1/2, this is 60 - 40 = 20 over 80, reduced to 1/4.
  strategy::Int128 numerator =
      sum_of_best * now.denominator - strategy::Int128{now.Best().numerator} * shown * after;
  strategy::Int128 denominator = strategy::Int128{shown} * after * now.denominator;
  const strategy::Int128 divisor = GreatestDivisor(numerator, denominator);
  if (divisor != 0) {
    numerator /= divisor;
    denominator /= divisor;
  }
  // Only an extreme pay table leaves a fraction beyond 64 bits; it is then rounded.
  const strategy::Int128 limit = strategy::Int128{1} << 62;
  // Halving both parts keeps their ratio but for the bits dropped, until each fits the 64-bit
  // casts below.
  while (denominator >= limit || numerator >= limit || numerator <= -limit) {
    numerator /= 2;
    denominator /= 2;
  }
  return {static_cast<std::int64_t>(numerator), static_cast<std::int64_t>(denominator)};
}

}  // namespace

// Worked out from the cut at each call, so it can't fall out of step with a changed cut.
strategy::Situation HandSetup::Situation() const {
  return cut.Situation();
}

ReadHand Read(const HandInput& input) {
  ReadHand read;
  const strategy::CardList hand = strategy::ParseCardList(input.hand);
  if (!hand.error.empty()) {
    read.error = Wrong(InputField::kHand, hand.error);
    return read;
  }
  // The count must be checked before the copy below, which writes one slot of the fixed-size hand
  // for each card parsed.
  if (hand.cards.size() != static_cast<std::size_t>(strategy::kHandSize)) {
    read.error = Wrong(InputField::kHand, "five cards, not " + std::to_string(hand.cards.size()));
    return read;
  }
  HandSetup setup;
  std::copy(hand.cards.begin(), hand.cards.end(), setup.cards.begin());
  setup.cut = input.cut;
  setup.bet = input.bet;

  const strategy::CardList bonus = strategy::ParseCardList(input.bonus);
  if (!bonus.error.empty()) {
    read.error = Wrong(InputField::kBonus, bonus.error);
    return read;
  }
  if (bonus.cards.size() > 1) {
    read.error =
        Wrong(InputField::kBonus, "one bonus card, not " + std::to_string(bonus.cards.size()));
    return read;
  }
  // An empty field leaves setup.bonus unset, and that is what makes Analyze treat the five cards
  // as the dealt hand.
  if (!bonus.cards.empty()) {
    if (InHand(setup.cards, bonus.cards[0])) {
      read.error =
          Wrong(InputField::kBonus,
                "the bonus card " + strategy::CardName(bonus.cards[0]) + " is in the hand");
      return read;
    }
    setup.bonus = bonus.cards[0];
  }

  const strategy::ComingList seen = strategy::ParseComingCards(input.seen);
  if (!seen.error.empty()) {
    read.error = Wrong(InputField::kSeen, seen.error);
    return read;
  }
  for (const strategy::CardCode card : seen.coming.Seen()) {
    if (InHand(setup.cards, card)) {
      read.error =
          Wrong(InputField::kSeen, "the seen card " + strategy::CardName(card) + " is in the hand");
      return read;
    }
  }
  setup.seen = seen.coming;
  // Stored only once all checks have passed, so an early return leaves the setup empty beside its
  // error.
  read.setup = setup;
  return read;
}

HandAnalysis Analyze(const HandSetup& setup, const strategy::AdviceTables& tables,
                     const strategy::StrategyChart* chart) {
  HandAnalysis analysis;
  const strategy::PayTable& pay = tables.five ? tables.five->Pay() : play::GamePay();
  if (setup.bonus) {
    analysis.after_draw = true;
    const strategy::BonusUse best = strategy::BestBonusUse(setup.cards, *setup.bonus, pay);
    // Slot -1 is the discard and leaves the five cards as they are. Each round starts from a fresh
    // copy, so the bonus card replaces one card at a time.
    for (int slot = -1; slot < strategy::kHandSize; ++slot) {
      strategy::DealtHand hand = setup.cards;
      if (slot >= 0) hand[static_cast<std::size_t>(slot)] = *setup.bonus;
      BonusLine line;
      line.slot = slot;
      line.makes = strategy::ClassOfFive(hand.data());
      line.bets = pay.Of(line.makes);
      // Compared by net win, so uses that tie are all marked best.
      line.best = line.bets == best.net;
      analysis.bonus_uses.push_back(line);
    }
    // Returning here leaves holds, look and chart empty; they belong to the choice before the
    // draw.
    return analysis;
  }
  const strategy::Situation situation = setup.Situation();
  const strategy::Advice advice = strategy::AdviseAt(setup.cards, setup.seen, situation, tables);
  // The lines keep the order of the advice. Numerators alone are compared because the holds share
  // the advice's denominator, and holds that tie with the first are marked best too.
  for (const strategy::HoldValue& hold : advice.holds) {
    analysis.holds.push_back({hold.held, advice.ValueOf(hold), hold.brings_bonus,
                              hold.numerator == advice.Best().numerator});
  }
  const int place = setup.seen.FirstUnseen();
  // With all five places seen there is no place to ask about, and the look stays empty.
  if (place < strategy::ComingCards::kPlaces) {
    analysis.look = LookWorth(setup.cards, setup.seen, situation, tables, place);
  }
  if (chart) {
    // The chart is given the five cards alone, so its hold takes no account of coming cards
    // already seen and may differ from the best hold above.
    const strategy::ChartChoice choice = chart->Choose(setup.cards);
    analysis.chart = ChartFit{
        choice.line, chart->Lines()[static_cast<std::size_t>(choice.line)].hold, choice.held};
  }
  return analysis;
}

std::optional<strategy::Fraction> LookWorth(const strategy::DealtHand& dealt,
                                            const strategy::ComingCards& coming,
                                            const strategy::Situation& situation,
                                            const strategy::AdviceTables& tables, int place) {
  // Must come before the place is used as an index: a negative one would turn into a huge unsigned
  // value.
  if (place < 0 || place >= strategy::ComingCards::kPlaces) return std::nullopt;
  if (coming.at[static_cast<std::size_t>(place)]) return std::nullopt;
  // With only place 0 seen, place 1 goes to the library; place 3 goes to LookFurtherOn, which
  // leaves places 1 and 2 unknown while it tries each card.
  if (place == coming.FirstUnseen()) {
    return strategy::ValueOfLookAt(dealt, coming, situation, tables);
  }
  return LookFurtherOn(dealt, coming, situation, tables, place);
}

}  // namespace tabrill::review
