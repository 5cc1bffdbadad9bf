// SPDX-License-Identifier: GPL-3.0-or-later
#include "luck.h"

#include "best_play.h"
#include "bonus_use.h"
#include "hand_class.h"
#include "hand_query.h"

namespace tabrill::review {

namespace {

// Judges hands already played and adds them up into a run's luck figures. LuckOf passes each hand
// through JudgeHand, which prices the looks first, then the hold and then the bonus choice, and
// LuckSums adds up the results. Values recorded during play are used where they exist; the advice
// tables are asked for only when one is lacking. A hand whose hold or looks could not be judged is
// counted but adds nothing to the money sums, so net and expected totals cover the same hands.
int BonusNet(const PlayedHand& hand, const strategy::PayTable& pay) {
  strategy::DealtHand made = hand.drawn;
  switch (hand.bonus_end) {
    case BonusEnd::kPlaced:
      // Needs a bonus card and a slot of 0..4; the default slot of -1 would index outside the
      // hand.
      made[static_cast<std::size_t>(hand.bonus_slot)] = *hand.bonus;
      break;
    case BonusEnd::kTaken: {
      // Taken and not placed: the card at its best slot, the leftmost of equals.
      int best = pay.Of(strategy::ClassOfFive(made.data()));
      bool any = false;
      for (int slot = 0; slot < strategy::kHandSize; ++slot) {
        strategy::DealtHand with = hand.drawn;
        with[static_cast<std::size_t>(slot)] = *hand.bonus;
        const int net = pay.Of(strategy::ClassOfFive(with.data()));
        // The first slot replaces the starting net even when it is lower, because a taken card has
        // to go somewhere: slot nets of -1, -1, 2, -1, -1 give 2, whatever the hand was worth as
        // drawn.
        if (!any || net > best) best = net;
        any = true;
      }
      return best;
    }
    case BonusEnd::kDiscarded:
    case BonusEnd::kNone:
      break;
  }
  return pay.Of(strategy::ClassOfFive(made.data()));
}

}  // namespace

HandValues JudgeHand(const PlayedHand& hand, const TablesSource& tables) {
  HandValues values;
  const strategy::Situation situation = hand.cut.Situation();
  std::optional<strategy::AdviceTables> ready;
  // Fetches the tables on first need and keeps them for the rest of the hand. With an empty
  // source, or tables not ready, it gives null and the next call asks again.
  const auto need_tables = [&]() -> const strategy::AdviceTables* {
    if (!ready && tables) ready = tables(situation);
    return ready ? &*ready : nullptr;
  };

  values.net = hand.amount;
  // The looks, in order: each judged with the cards seen before it.
  strategy::ComingCards before;
  bool looks_judged = true;
  for (const PlayedLook& look : hand.looks) {
    // The price is charged to both sides; the best side gets it back below if the look was not
    // worth making.
    values.looks_played -= ExactDollars::Whole(look.price);
    values.looks_best -= ExactDollars::Whole(look.price);
    values.net -= look.price;
    const bool before_draw = look.place >= 0 && look.place < strategy::ComingCards::kPlaces;
    std::optional<strategy::Fraction> worth = look.worth;
    if (look.price > 0 && !worth) {
      if (!before_draw) {
        worth = strategy::Fraction{0, 1};
      } else if (const strategy::AdviceTables* ready_tables = need_tables()) {
        worth = LookWorth(hand.dealt, before, situation, *ready_tables, look.place);
        // A card seen before and shown again for a charge was worth nothing new.
        if (!worth) worth = strategy::Fraction{0, 1};
      } else {
        looks_judged = false;
      }
    }
    // A look that costs more than it is worth is best not made.
    if (look.price > 0 && worth && worth->numerator < worth->denominator) {
      // With a price of 5 and a worth of 2/5, looks_best goes from -5 to -2: the 5 is kept, but
      // the 2 the look added to the hold is given up.
      values.looks_best +=
          ExactDollars::Whole(look.price) - ExactDollars::AtBet(*worth, look.price);
    }
    // Recorded only after the look itself is judged, so that its own card does not count as known
    // beforehand.
    if (before_draw && hand.seen.at[static_cast<std::size_t>(look.place)]) {
      before.at[static_cast<std::size_t>(look.place)] =
          hand.seen.at[static_cast<std::size_t>(look.place)];
    }
  }

  std::optional<strategy::Fraction> value = hand.hold_value;
  std::optional<strategy::Fraction> best = hand.best_value;
  // One missing value has both counted again, so that the hold and the best hold are compared on
  // the same basis.
  if (!value || !best) {
    if (const strategy::AdviceTables* ready_tables = need_tables()) {
      const strategy::Advice advice =
          strategy::AdviseAt(hand.dealt, hand.seen, situation, *ready_tables);
      value = advice.ValueOf(advice.ForHold(hand.held));
      best = advice.ValueOf(advice.Best());
    }
  }
  if (value && best) {
    values.hold_played = ExactDollars::AtBet(*value, hand.hold_bet);
    values.hold_best = ExactDollars::AtBet(*best, hand.hold_bet);
  }

  if (hand.bonus && hand.bonus_end != BonusEnd::kNone) {
    const strategy::PayTable& pay = play::GamePay();
    // Widened to 64 bits before multiplying, so a large bet cannot overflow.
    values.bonus_played = ExactDollars::Whole(std::int64_t{BonusNet(hand, pay)} * hand.bet);
    values.bonus_best = ExactDollars::Whole(
        std::int64_t{strategy::BestBonusUse(hand.drawn, *hand.bonus, pay).net} * hand.bet);
  }
  values.judged = value && best && looks_judged;
  return values;
}

void LuckSums::Add(const HandValues& hand) {
  if (!hand.judged) {
    ++hands_not_judged;
    return;
  }
  ++hands_judged;
  net += hand.net;
  expected_played += hand.ExpectedPlayed();
  expected_best += hand.ExpectedBest();
}

LuckFigures LuckSums::Figures() const {
  LuckFigures figures;
  figures.hands_judged = hands_judged;
  figures.hands_not_judged = hands_not_judged;
  figures.net_cents = net * 100;
  // Rounding happens here, after summing, so fractions of a cent do not pile up hand by hand.
  figures.expected_played_cents = expected_played.Cents();
  figures.expected_best_cents = expected_best.Cents();
  return figures;
}

LuckFigures LuckOf(const std::vector<PlayedHand>& hands, const TablesSource& tables) {
  LuckSums sums;
  for (const PlayedHand& hand : hands) sums.Add(JudgeHand(hand, tables));
  return sums.Figures();
}

}  // namespace tabrill::review
