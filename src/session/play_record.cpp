// SPDX-License-Identifier: GPL-3.0-or-later
#include "play_record.h"

#include "judgement_text.h"
#include "pay_table.h"
#include "play_text.h"

namespace tabrill {

// Builds one hand at a time in current_ from the events of play, and copies it to hands_ when it
// is scored. Judgements reach a hand on time, while it is current_, or through JudgeLate, once it
// is in hands_. Both ways end in JudgedOf for decisions and CountLook for paid looks, so these two
// keep the totals and lines_ in step. Most calls do nothing without a hand in play or when their
// step was already recorded, so the order StartHand, Drawn, judgements, Scored matters.
int HandRecord::BonusCost() const {
  return (bonus_choice ? bonus_choice->Cost() : 0) + (bonus_place ? bonus_place->Cost() : 0);
}

double HandRecord::LookCost() const {
  double cost = look_at_draw ? look_at_draw->cost.ToDouble() : 0.0;
  for (const LookRecord& look : looks) {
    if (look.judgement) cost += look.judgement->cost.ToDouble();
  }
  return cost;
}

bool HandRecord::LooksJudged() const {
  if (look_at_draw) return true;
  for (const LookRecord& look : looks) {
    if (look.judgement) return true;
  }
  return false;
}

// A missing hold counts only once the hand is drawn. The looks are searched one by one because
// each keeps its own question until it is settled.
bool HandRecord::JudgementsLeft() const {
  if ((drawn_yet && !hold) || asked_at_draw) return true;
  for (const LookRecord& look : looks) {
    if (look.asked) return true;
  }
  return false;
}

void PlayRecord::Reset() {
  PlayRecord fresh;
  // The hand in play becomes number 1 because hands_ starts empty again, which is the number
  // StartHand would give it.
  if (in_play_) {
    fresh.current_ = current_;
    fresh.current_.number = 1;
    fresh.in_play_ = true;
  }
  *this = std::move(fresh);
}

// A hand still unscored is overwritten here and leaves no entry, since only Scored adds to hands_.
// With two hands finished, the new one is number 3.
void PlayRecord::StartHand(bool cut_at_number, int cut_card, const strategy::DealtHand& dealt) {
  current_ = HandRecord{};
  current_.number = static_cast<int>(hands_.size()) + 1;
  current_.cut_at_number = cut_at_number;
  current_.cut_card = cut_card;
  current_.dealt = dealt;
  in_play_ = true;
}

void PlayRecord::Looked(int place, strategy::CardCode card, std::int32_t price) {
  if (!in_play_) return;
  // The range check guards the index into seen. A look outside it, or after the draw, is stored
  // with place -1, which JudgeLatestLook reads as a look after the draw.
  const bool before_draw =
      !current_.drawn_yet && place >= 0 && place < strategy::ComingCards::kPlaces;
  if (before_draw) current_.seen.at[static_cast<std::size_t>(place)] = card;
  current_.looks.push_back({before_draw ? place : -1, price, std::nullopt, std::nullopt});
}

void PlayRecord::JudgeLatestLook(std::optional<LookJudgement> judgement,
                                 std::optional<play::LookQuestion> asked) {
  if (!in_play_ || current_.looks.empty()) return;
  LookRecord& look = current_.looks.back();
  if (look.judgement || look.asked) return;
  const bool after_draw = look.place < 0;
  if (judgement) {
    look.judgement = judgement;
    CountLook(current_, *judgement, look.price, after_draw);
  } else if (!after_draw) {
    // A question is kept only for a look before the draw, so JudgeLate can rely on a real place.
    look.asked = std::move(asked);
  }
}

void PlayRecord::CountLook(const HandRecord& hand, const LookJudgement& judgement,
                           std::int32_t price, bool after_draw) {
  if (!judgement.Mistake()) return;
  // The loss in bets is turned into dollars at the look's own price: 0.25 bets on a look that took
  // 20 dollars adds 5 dollars. judged_ and mistakes_ stay as they are, since looks are counted
  // apart from decisions.
  const double loss_bets = judgement.cost.ToDouble();
  ++bad_looks_;
  look_loss_bets_ += loss_bets;
  look_loss_dollars_ += loss_bets * price;
  lines_.push_back({hand.number, hand.dealt,
                    after_draw ? "looked at a card after the draw" : LookPlay(judgement),
                    after_draw ? "no look after the draw" : BestLookPlay(judgement), loss_bets,
                    loss_bets * price, true});
}

void PlayRecord::JudgeDraw(std::optional<LookJudgement> look_at_draw,
                           std::optional<play::LookQuestion> asked,
                           std::optional<HoldJudgement> hold) {
  // Drawn must come first, as it sets the hold_bet that prices the costs below. Any one result
  // already stored, even a waiting question, closes the draw to a second call.
  if (!in_play_ || !current_.drawn_yet || current_.hold || current_.look_at_draw ||
      current_.asked_at_draw) {
    return;
  }
  if (look_at_draw) {
    current_.look_at_draw = look_at_draw;
    const double cost = look_at_draw->cost.ToDouble();
    Judged(look_at_draw->Mistake(), cost, cost * current_.hold_bet, LookPlay(*look_at_draw),
           BestLookPlay(*look_at_draw));
  } else {
    current_.asked_at_draw = std::move(asked);
  }
  if (hold) {
    current_.hold = hold;
    JudgedHold(current_);
  }
}

void PlayRecord::Judged(bool mistake, double cost_bets, double cost_dollars, std::string play,
                        std::string best) {
  JudgedOf(current_, mistake, cost_bets, cost_dollars, std::move(play), std::move(best));
}

void PlayRecord::JudgedOf(const HandRecord& hand, bool mistake, double cost_bets,
                          double cost_dollars, std::string play, std::string best) {
  ++judged_;
  // The lowest number is kept, not the first to arrive, because late judgements go back to earlier
  // hands: if hand 5 was judged on time and hand 2 later, the answer becomes 2.
  if (!first_judged_ || hand.number < *first_judged_) first_judged_ = hand.number;
  if (!mistake) return;
  ++mistakes_;
  mistake_bets_ += cost_bets;
  mistake_dollars_ += cost_dollars;
  lines_.push_back(
      {hand.number, hand.dealt, std::move(play), std::move(best), cost_bets, cost_dollars, false});
}

void PlayRecord::Drawn(std::uint8_t held, const strategy::DealtHand& drawn, std::int32_t bet) {
  if (!in_play_ || current_.drawn_yet) return;
  current_.held = held;
  current_.drawn = drawn;
  current_.drawn_yet = true;
  // Kept apart from the bet stored at scoring, so that a hold judged late is still priced at the
  // bet of the draw.
  current_.hold_bet = bet;
}

void PlayRecord::BonusOffered(strategy::CardCode bonus) {
  if (in_play_) current_.bonus = bonus;
}

void PlayRecord::BonusChosen(BonusMove move, std::int32_t bet) {
  if (!in_play_ || !current_.bonus || current_.bonus_choice) return;
  const BonusJudgement judgement =
      JudgeBonus(current_.drawn, *current_.bonus, strategy::GamePayTable(), move);
  current_.bonus_choice = judgement;
  // With best play at 9 bets and a choice worth 4, the cost is 5 bets, or 25 dollars at a bet of
  // 5. The cast comes before the product so that it is worked out in double and cannot overflow an
  // int.
  Judged(judgement.Mistake(), judgement.Cost(), static_cast<double>(judgement.Cost()) * bet,
         BonusPlay(current_.drawn, *current_.bonus, judgement),
         BestBonusPlay(current_.drawn, *current_.bonus, judgement));
}

// Judged apart from the choice to take the card, so a card taken and then placed counts as two
// decisions.
void PlayRecord::BonusPlaced(int slot, std::int32_t bet) {
  if (!in_play_ || !current_.bonus || current_.bonus_place) return;
  const BonusJudgement judgement = JudgeBonus(current_.drawn, *current_.bonus,
                                              strategy::GamePayTable(), BonusMove::kPlace, slot);
  current_.bonus_place = judgement;
  Judged(judgement.Mistake(), judgement.Cost(), static_cast<double>(judgement.Cost()) * bet,
         BonusPlay(current_.drawn, *current_.bonus, judgement),
         BestBonusPlay(current_.drawn, *current_.bonus, judgement));
}

void PlayRecord::Scored(Outcome outcome, std::int32_t amount, std::int32_t bet) {
  if (!in_play_) return;
  current_.scored = true;
  current_.outcome = outcome;
  current_.amount = amount;
  current_.bet = bet;
  // The copy is made after the result is filled in, and takes along any question still waiting,
  // where JudgeLate finds it.
  hands_.push_back(current_);
  in_play_ = false;
}

// The caller must have set hand.hold, which is read here without a check.
void PlayRecord::JudgedHold(const HandRecord& hand) {
  const double cost = hand.hold->cost.ToDouble();
  JudgedOf(hand, hand.hold->Mistake(), cost, cost * hand.hold_bet, HoldPlay(hand.dealt, hand.held),
           "hold " + play::KeptText(hand.dealt, hand.hold->best_held) + " (" +
               play::SignedBetsText(hand.hold->best.ToDouble()) + ")");
}

bool PlayRecord::JudgeLate(
    const std::function<std::optional<strategy::AdviceTables>(const strategy::Situation&)>& tables,
    const LateLooks& looks) {
  bool judged = false;
  for (HandRecord& hand : hands_) {
    if (!hand.JudgementsLeft()) continue;
    const bool hold_left = hand.drawn_yet && !hand.hold;
    // A cut number outside 1 to kDeckSize is treated as a random cut.
    const strategy::Situation situation =
        hand.cut_at_number && hand.cut_card >= 1 && hand.cut_card <= strategy::kDeckSize
            ? strategy::Situation::FixedCut(hand.cut_card)
            : strategy::Situation::RandomCut();
    const auto ready = tables ? tables(situation) : std::nullopt;
    // Stops at the first hand whose tables are not there; it and the hands after it keep their
    // questions for another call.
    if (!ready) return judged;
    if (hold_left) {
      // With every card the looks showed.
      hand.hold =
          JudgeHold(strategy::AdviseAt(hand.dealt, hand.seen, situation, *ready), hand.held);
      JudgedHold(hand);
      judged = true;
    }
    // The hold needs only the tables, so it is settled even when no source of look advice was
    // given.
    if (!looks) continue;
    // Each paid look and the draw as the trainer judges them on time, from best play with
    // looks on the question just before it.
    for (LookRecord& look : hand.looks) {
      if (!look.asked) continue;
      const std::optional<play::LookAdvice> advice = looks(*look.asked);
      if (!advice) continue;
      if (advice->policy) {
        // Places are stored from 0 but judged from 1, where 0 would mean drawing: the next card,
        // stored as 0, is passed as 1.
        look.judgement =
            JudgeLook(*advice->policy, look.asked->stage.paid_up_to == 0, look.place + 1);
        CountLook(hand, *look.judgement, look.price, false);
      }
      // An answer without a policy also closes the question, leaving the look unjudged, so that it
      // is not asked again.
      look.asked.reset();
      judged = true;
    }
    if (!hand.asked_at_draw) continue;
    const std::optional<play::LookAdvice> advice = looks(*hand.asked_at_draw);
    if (!advice) continue;
    // When no paid move was open, the draw left nothing out, so it is not counted as a decision.
    if (advice->policy && AnyMove(*advice->policy)) {
      hand.look_at_draw = JudgeLook(*advice->policy, hand.asked_at_draw->stage.paid_up_to == 0, 0);
      const double cost = hand.look_at_draw->cost.ToDouble();
      JudgedOf(hand, hand.look_at_draw->Mistake(), cost, cost * hand.hold_bet,
               LookPlay(*hand.look_at_draw), BestLookPlay(*hand.look_at_draw));
    }
    hand.asked_at_draw.reset();
    judged = true;
  }
  return judged;
}

}  // namespace tabrill
