// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "advice.h"
#include "coming_cards.h"
#include "outcome.h"
#include "play_judgement.h"
#include "play_model.h"

namespace tabrill {

// A look at a coming card, with what it cost against best play with looks.
struct LookRecord {
  int place = 0;                           // 0: the next card
  std::int32_t price = 0;                  // the dollars it took
  std::optional<LookJudgement> judgement;  // empty when it was not judged
  // A paid look before the draw made before the counting tables were ready: what best play
  // with looks depended on just before it, kept until it is judged.
  std::optional<play::LookQuestion> asked;
};

// One hand of the run as it was played.
struct HandRecord {
  int number = 0;  // 1 for the first hand of the record
  bool cut_at_number = false;
  int cut_card = 0;
  std::int32_t bet = 0;  // the bet the hand was settled at
  strategy::DealtHand dealt{};
  std::uint8_t held = 0;
  strategy::ComingCards seen;
  std::vector<LookRecord> looks;
  bool drawn_yet = false;
  strategy::DealtHand drawn{};  // after the draw, before any bonus card
  std::optional<strategy::CardCode> bonus;
  std::optional<BonusJudgement> bonus_choice;  // Take or Discard
  std::optional<BonusJudgement> bonus_place;
  bool scored = false;
  Outcome outcome = Outcome::Nothing;
  std::int32_t amount = 0;
  std::optional<HoldJudgement> hold;  // empty while the odds were not yet worked out
  // The draw with no further look against best play with looks, once worked out by then.
  std::optional<LookJudgement> look_at_draw;
  // A draw before the counting tables were ready: what best play with looks depended on just
  // before it, kept until the draw is judged.
  std::optional<play::LookQuestion> asked_at_draw;
  std::int32_t hold_bet = 0;  // the bet at the draw

  // The cost in bets of the bonus choices made (0 without a bonus card).
  int BonusCost() const;
  // The cost in bets of the looks made and of a look left out, against best play with looks.
  double LookCost() const;
  // Whether any of them was judged.
  bool LooksJudged() const;
  // Whether a decision drawn before the counting tables were ready waits for them: the hold,
  // or a paid look or the draw kept with its question.
  bool JudgementsLeft() const;
};

// A line of the list of mistakes: a decision carried out against best play (a look left out
// among them), or a look that cost against best play with looks.
struct MistakeLine {
  int hand = 0;
  strategy::DealtHand dealt{};
  std::string play;
  std::string best;
  double cost_bets = 0;
  double cost_dollars = 0;
  bool look = false;
};

// Every hand of the run as played, with the decisions made and best play, the mistakes and
// their cost, and the looks that did not pay. The session's record tells it the hand as it
// goes (StartHand, Looked, Drawn, the bonus card, Scored); the trainer, which knows the odds,
// then judges each look and each draw (JudgeLatestLook, JudgeDraw), or leaves them to be
// judged once the counting tables are ready (JudgeLate). The bonus choices need no odds: they
// are judged as they are told. The decisions counted are those carried out, not a warning
// heeded.
class PlayRecord {
 public:
  // Forgets every finished hand; a hand in play goes on as the first of the new record.
  void Reset();

  void StartHand(bool cut_at_number, int cut_card, const strategy::DealtHand& dealt);
  // A look that showed `card` at `place` (0: the next card; -1 after the draw) and took
  // `price` dollars (0 for one paid for before).
  void Looked(int place, strategy::CardCode card, std::int32_t price);
  // The judgement of the latest look, once: a paid look below best play is counted among the
  // looks that did not pay. Without one, `asked` is what best play with looks depended on
  // before a paid look made before the counting tables were ready, to judge it once they are.
  void JudgeLatestLook(std::optional<LookJudgement> judgement,
                       std::optional<play::LookQuestion> asked = std::nullopt);
  // The draw to `held`, which brought `drawn`, at `bet`.
  void Drawn(std::uint8_t held, const strategy::DealtHand& drawn, std::int32_t bet);
  // The judgements of the draw, once: drawing with no further look against best play with
  // looks (a look that paid and was left out is a mistake), or the question to judge it on
  // once the counting tables are ready (`asked`); then the hold, empty while the odds were
  // not worked out.
  void JudgeDraw(std::optional<LookJudgement> look_at_draw, std::optional<play::LookQuestion> asked,
                 std::optional<HoldJudgement> hold);
  void BonusOffered(strategy::CardCode bonus);
  // Take or Discard pressed on the offer.
  void BonusChosen(BonusMove move, std::int32_t bet);
  // The taken card put in `slot` (1..5).
  void BonusPlaced(int slot, std::int32_t bet);
  void Scored(Outcome outcome, std::int32_t amount, std::int32_t bet);
  // Best play with looks on a question kept for a late judgement, once worked out; nothing
  // while it is not (it is then asked again at the next JudgeLate).
  using LateLooks = std::function<std::optional<play::LookAdvice>(const play::LookQuestion&)>;
  // Judges the decisions of the hands scored before the counting tables were ready, now that
  // `tables` gives them, as they would have been judged then: the hold with the cards the looks
  // showed, each paid look and the draw by best play with looks on the question kept for it
  // (the money and the bet then, the places paid, the cards seen, the cut), which `looks`
  // answers. A look whose answer is not there yet waits for the next call. Their mistakes go to
  // the end of the list. False when nothing was judged.
  bool JudgeLate(const std::function<
                     std::optional<strategy::AdviceTables>(const strategy::Situation&)>& tables,
                 const LateLooks& looks = {});

  // Every hand scored since the record began, in order.
  const std::vector<HandRecord>& Hands() const { return hands_; }
  // The hand now in play, if any.
  const HandRecord* InPlay() const { return in_play_ ? &current_ : nullptr; }

  int DecisionsJudged() const { return judged_; }
  int DecisionsBest() const { return judged_ - mistakes_; }
  int Mistakes() const { return mistakes_; }
  double MistakeBets() const { return mistake_bets_; }
  double MistakeDollars() const { return mistake_dollars_; }
  // The first hand whose decisions were judged, once one was.
  std::optional<int> FirstJudgedHand() const { return first_judged_; }
  int LooksBelowCost() const { return bad_looks_; }
  double LookLossBets() const { return look_loss_bets_; }
  double LookLossDollars() const { return look_loss_dollars_; }
  // The mistakes and the looks that did not pay, in the order they were made.
  const std::vector<MistakeLine>& Lines() const { return lines_; }

 private:
  void Judged(bool mistake, double cost_bets, double cost_dollars, std::string play,
              std::string best);
  // Records the judgement of `hand`'s hold.
  void JudgedHold(const HandRecord& hand);
  // Records the judgement of a paid look of `hand` that took `price` dollars: a look below
  // best play is counted among the looks that did not pay.
  void CountLook(const HandRecord& hand, const LookJudgement& judgement, std::int32_t price,
                 bool after_draw);
  // Records a judgement of `hand`'s decisions: counted, and listed when a mistake.
  void JudgedOf(const HandRecord& hand, bool mistake, double cost_bets, double cost_dollars,
                std::string play, std::string best);

  std::vector<HandRecord> hands_;
  HandRecord current_;
  bool in_play_ = false;
  int judged_ = 0;
  int mistakes_ = 0;
  double mistake_bets_ = 0;
  double mistake_dollars_ = 0;
  std::optional<int> first_judged_;
  int bad_looks_ = 0;
  double look_loss_bets_ = 0;
  double look_loss_dollars_ = 0;
  std::vector<MistakeLine> lines_;
};

}  // namespace tabrill
