// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "advice.h"
#include "card_code.h"
#include "coming_cards.h"
#include "cut.h"
#include "fraction.h"
#include "hand_class.h"
#include "play_text.h"
#include "situation.h"
#include "strategy_chart.h"

namespace tabrill::review {

// A hand as the player sets it in the Hand Analyzer: the five cards as typed ("7h Ad 7d 7s 4c"),
// the cut, the coming cards seen by place ("Qh - 3d", "-" for a place not looked at), the bonus
// card offered after the draw (empty before it: the five cards are then the dealt hand; set:
// they are the final five), and the bet in dollars.
struct HandInput {
  std::string hand;
  play::Cut cut;
  std::string seen;
  std::string bonus;
  std::int32_t bet = 1;
  friend bool operator==(const HandInput&, const HandInput&) = default;
};

// Which field of the input is wrong.
enum class InputField { kHand, kSeen, kBonus };

struct InputError {
  InputField field = InputField::kHand;
  std::string message;  // one short line, e.g. "unknown card \"Xs\""
};

// The input read and checked: the cards as codes, and the situation the cut makes.
struct HandSetup {
  strategy::DealtHand cards{};
  strategy::ComingCards seen;
  std::optional<strategy::CardCode> bonus;
  play::Cut cut;
  std::int32_t bet = 1;

  // What the cut says of the bonus card: a fixed cut none of whose draws brings one is the plain
  // game.
  strategy::Situation Situation() const;
};

// Either the setup or the first thing wrong with the input, the hand first: an unknown card, a
// card named twice, fewer or more than five cards, a seen card that is in the hand, more than
// five places seen, a bonus card that is not one card or is in the hand.
struct ReadHand {
  std::optional<HandSetup> setup;
  std::optional<InputError> error;
};
ReadHand Read(const HandInput& input);

// One hold of the hand and what it is worth.
struct HoldLine {
  std::uint8_t held = 0;  // bit i keeps slot i + 1
  strategy::Fraction bets;
  bool brings_bonus = false;  // a fixed cut: this hold's draw ends where a bonus card is offered
  bool best = false;          // worth as much as the best hold
};

// One use of an offered bonus card: a slot to put it in, or the discard.
struct BonusLine {
  int slot = -1;  // 0..4, or -1 for the discard
  strategy::HandClass makes = strategy::HandClass::kNothing;
  int bets = 0;  // the net win in bets of the hand so made
  bool best = false;
};

// The line of a strategy chart that decides the hand, and the hold it keeps.
struct ChartFit {
  int line = 0;  // 0 for the first line
  std::string words;
  std::uint8_t held = 0;
};

// What the Advisor would show for the setup: before the draw the 32 holds, best first, the value
// of a look at the first place not looked at (nothing once five are seen), and the chart's line;
// after the draw with a bonus card, the six uses of the card, the discard first then slot by slot.
struct HandAnalysis {
  bool after_draw = false;
  std::vector<HoldLine> holds;
  std::optional<strategy::Fraction> look;
  std::optional<ChartFit> chart;
  std::vector<BonusLine> bonus_uses;
};

// Needs the counting tables of the setup's situation before the draw (none after it); `chart`
// may be null while the chart of the situation is not built. A few milliseconds.
HandAnalysis Analyze(const HandSetup& setup, const strategy::AdviceTables& tables,
                     const strategy::StrategyChart* chart);

// The one place the value of a look is asked for: the worth in bets of seeing the coming card
// at `place` (0..4) before choosing the hold, nothing when that place is seen.
std::optional<strategy::Fraction> LookWorth(const strategy::DealtHand& dealt,
                                            const strategy::ComingCards& coming,
                                            const strategy::Situation& situation,
                                            const strategy::AdviceTables& tables, int place);

}  // namespace tabrill::review
