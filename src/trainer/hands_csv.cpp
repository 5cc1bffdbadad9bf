// SPDX-License-Identifier: GPL-3.0-or-later
#include "hands_csv.h"

#include "best_play.h"
#include "card_text.h"
#include "hand_class.h"
#include "number_text.h"
#include "play_text.h"
#include "played_hand.h"
#include "played_hands_csv.h"
#include "scoring.h"

namespace tabrill::trainer {

namespace {

// Bets and dollars to six places, as the command line writes them: "-0.250000".
std::string Decimals(double value) {
  return BetsNumberText(value, 6, Sign::kLossOnly, TextForm::kCommandLine);
}

// The cards held, empty for a draw of five.
std::string Held(const strategy::DealtHand& hand, std::uint8_t held) {
  return held == 0 ? std::string() : play::KeptText(hand, held, TextForm::kCommandLine);
}

std::string BonusUse(const HandRecord& hand) {
  if (!hand.bonus) return {};
  // A placement is looked at first, so it decides the text even when a choice is recorded as well.
  // Slots count from 1 and `drawn` from 0: slot 3 names `drawn[2]`, the card the bonus card
  // replaced.
  if (hand.bonus_place) {
    return "in place of " +
           strategy::CardName(hand.drawn[static_cast<std::size_t>(hand.bonus_place->slot - 1)]);
  }
  // Anything but a recorded discard ends as "not placed", including a bonus card with no choice
  // recorded yet.
  if (hand.bonus_choice && hand.bonus_choice->move == BonusMove::kDiscard) return "discarded";
  return "not placed";
}

// The hand's name as the pay table gives it.
std::string OutcomeName(Outcome outcome) {
  return std::string(HandName(outcome));
}

}  // namespace

std::string CsvField(std::string_view text) {
  // Text without a comma, quote or line break goes out unchanged. For example, a,"b has both a
  // comma and a quote and becomes "a,""b".
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    // Writes the extra quote; the line after adds the character itself, so each quote comes out
    // twice.
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string HandsCsv(const std::vector<HandRecord>& hands) {
  return HandsCsv(hands, play::ReadyTables);
}

std::string HandsCsv(const std::vector<HandRecord>& hands, const review::TablesSource& tables) {
  // These 23 names and the entries of `fields` below are matched by position alone: a column
  // added, moved or removed in one must be changed in the other at the same place.
  std::string csv =
      "hand,cut,bet,dealt,held,seen,drawn,bonus card,bonus use,outcome,amount,"
      "value of the play made,best value,cost,bonus cost,looks,"
      "hold expected at best,hold expected as played,looks expected at best,"
      "looks expected as played,bonus expected at best,bonus expected as played,look cost\r\n";
  for (const HandRecord& hand : hands) {
    const review::PlayedHand played = PlayedHandOf(hand);
    const review::HandValues values = review::JudgeHand(played, tables);
    // Wraps the expected dollar values: when this hand could not be judged they all come out
    // empty, so that a missing value is not read as a zero.
    const auto judged = [&](const review::ExactDollars& dollars) {
      return values.judged ? Decimals(dollars.ToDouble()) : std::string();
    };
    // A hand without a bonus ending leaves both bonus columns empty even when its hold and looks
    // were judged.
    const bool bonus = played.bonus_end != review::BonusEnd::kNone;
    // An empty entry means the step has not happened or was not judged, while a number, zero
    // included, is a real result. A hand still in play therefore has its cards filled in but no
    // outcome or amount.
    const std::vector<std::string> fields = {
        std::to_string(hand.number),
        hand.cut_at_number ? "card " + std::to_string(hand.cut_card) : "random",
        std::to_string(hand.bet),
        play::HandText(hand.dealt, TextForm::kCommandLine),
        Held(hand.dealt, hand.held),
        play::ComingText(hand.seen),
        hand.drawn_yet ? play::HandText(hand.drawn, TextForm::kCommandLine) : std::string(),
        hand.bonus ? strategy::CardName(*hand.bonus) : std::string(),
        BonusUse(hand),
        hand.scored ? OutcomeName(hand.outcome) : std::string(),
        hand.scored ? std::to_string(hand.amount) : std::string(),
        hand.hold ? Decimals(hand.hold->value.ToDouble()) : std::string(),
        hand.hold ? Decimals(hand.hold->best.ToDouble()) : std::string(),
        hand.hold ? Decimals(hand.hold->cost.ToDouble()) : std::string(),
        hand.bonus_choice || hand.bonus_place ? std::to_string(hand.BonusCost()) : std::string(),
        review::LooksText(played.looks),
        judged(values.hold_best),
        judged(values.hold_played),
        judged(values.looks_best),
        judged(values.looks_played),
        bonus ? judged(values.bonus_best) : std::string(),
        bonus ? judged(values.bonus_played) : std::string(),
        hand.LooksJudged() ? Decimals(hand.LookCost()) : std::string(),
    };
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) csv += ',';
      // Every field goes through CsvField, so a text that holds a comma cannot shift the columns
      // after it.
      csv += CsvField(fields[i]);
    }
    // The last row ends with a line break too, so the text always closes on a complete line.
    csv += "\r\n";
  }
  return csv;
}

}  // namespace tabrill::trainer
