// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainer.h"

#include "best_play.h"
#include "hand_codes.h"
#include "mistake_box.h"
#include "pay_table.h"
#include "play_judgement.h"
#include "qt_text.h"
#include "trainer_text.h"

namespace tabrill::trainer {

Trainer::Trainer(const play::PlayModel& model, advisor::OddsLoader& loader, QWidget& table)
    : QObject(&table), model_(model), state_(model.State()), loader_(loader), table_(table) {}

Trainer::~Trainer() = default;

strategy::Advice Trainer::AdviceOf(const play::HandKnowledge& hand,
                                   const strategy::AdviceTables& tables) {
  return strategy::AdviseAt(hand.Dealt(), hand.Coming(), hand.Situation(), tables);
}

void Trainer::SetOn(bool on) {
  on_ = on;
  if (on_) StartTables();
}

void Trainer::StartTables() {
  loader_.StartTables();
}

bool Trainer::ConfirmDraw() {
  if (!on_ || !model_.HoldsOpen()) return true;
  const play::HandKnowledge& hand = model_.Hand();
  const strategy::Situation& situation = hand.Situation();
  StartTables();
  if (!OddsWait::Run(&table_, [&] { return tables_source_(situation).has_value(); })) {
    return false;
  }
  const auto tables = tables_source_(situation);
  if (!tables) return false;
  const HoldJudgement judgement = JudgeHold(AdviceOf(hand, *tables), hand.Held());
  if (!judgement.Mistake()) return true;
  return MistakeBox::Ask(&table_, ToQString(HoldWarning(hand.Dealt(), judgement, hand.Bet())),
                         "Draw Anyway", "Change Hold");
}

bool Trainer::ConfirmBonus(BonusChoice choice) {
  if (!on_ || choice == BonusChoice::Close) return true;
  const auto bonus = play::BonusCardCode(state_);
  if (!bonus) return true;
  const strategy::DealtHand drawn = play::HandCodes(state_);
  const BonusJudgement judgement =
      JudgeBonus(drawn, *bonus, play::GamePay(),
                 choice == BonusChoice::Take ? BonusMove::kTake : BonusMove::kDiscard);
  if (!judgement.Mistake()) return true;
  return MistakeBox::Ask(&table_, ToQString(BonusWarning(drawn, *bonus, judgement, state_.Bet)),
                         "Keep My Choice", "Choose Again");
}

bool Trainer::ConfirmPlace(int slot) {
  if (!on_ || model_.Phase() != HandPhase::BonusTaken || slot < 1 || slot > kHandSize) return true;
  const auto bonus = play::BonusCardCode(state_);
  if (!bonus) return true;
  const strategy::DealtHand drawn = play::HandCodes(state_);
  const BonusJudgement judgement =
      JudgeBonus(drawn, *bonus, play::GamePay(), BonusMove::kPlace, slot - 1);
  if (!judgement.Mistake()) return true;
  return MistakeBox::Ask(&table_, ToQString(BonusWarning(drawn, *bonus, judgement, state_.Bet)),
                         "Keep My Choice", "Choose Again");
}

void Trainer::BonusAnswered(BonusChoice choice) {
  // Closing the offer by its frame chooses nothing: the card waits for its slot.
  if (choice == BonusChoice::Close) return;
  record_.BonusChosen(choice == BonusChoice::Take ? BonusMove::kTake : BonusMove::kDiscard,
                      state_.Bet);
  emit RecordChanged();
}

void Trainer::ResetRecord() {
  record_.Reset();
  emit RecordChanged();
}

void Trainer::HandDealt(const GameState& state) {
  // The hands drawn before the odds were ready are judged as soon as they are.
  record_.JudgeLate(tables_source_);
  before_look_ = model_.Hand();
  record_.StartHand(state.CutAtNumber == 1, state.CutCard, before_look_.Dealt());
  emit RecordChanged();
}

void Trainer::CardLookedAt(const GameState& state, int position, LookCharge charge,
                           std::int32_t cost) {
  if (charge == LookCharge::Refused) return;
  if (state.phase != HandPhase::Dealt) {
    // After the draw a look can change nothing the player decides.
    if (charge == LookCharge::Charged) {
      record_.Looked(-1, 0, cost, strategy::Fraction{0, 1});
      emit RecordChanged();
    }
    return;
  }
  // The place from the next card on; the deck position stays that of the deal until the draw.
  const int distance = ((position - state.DeckPos) % kDeckSize + kDeckSize) % kDeckSize;
  const int place = distance < strategy::ComingCards::kPlaces ? distance : -1;
  const play::HandKnowledge& before = before_look_;
  std::optional<strategy::Fraction> worth;
  if (charge == LookCharge::Charged && place >= 0) {
    if (const auto tables = tables_source_(before.Situation())) {
      worth = WorthOfLook(before.Dealt(), before.Coming(), before.Situation(), *tables, place);
      // A card seen before and shown again for a charge was worth nothing new.
      if (!worth) worth = strategy::Fraction{0, 1};
    }
  }
  before_look_ = model_.Hand();
  const auto card = play::CardCodeAt(state, (position - 1 + kDeckSize) % kDeckSize + 1);
  if (charge == LookCharge::Charged && card) {
    record_.Looked(place, *card, cost, worth);
  } else if (card && place >= 0) {
    record_.Looked(place, *card, 0, std::nullopt);
  }
  emit RecordChanged();
}

void Trainer::HandDrawn(const GameState& state) {
  const play::HandKnowledge& hand = model_.Hand();
  if (!hand.HasHand()) return;
  std::optional<HoldJudgement> judgement;
  if (const auto tables = tables_source_(hand.Situation())) {
    judgement = JudgeHold(AdviceOf(hand, *tables), hand.Held());
  }
  record_.Drawn(hand.Held(), play::HandCodes(state), judgement, hand.Bet());
  emit RecordChanged();
}

void Trainer::BonusOffered(const GameState& state) {
  if (const auto bonus = play::BonusCardCode(state)) record_.BonusOffered(*bonus);
}

void Trainer::BonusPlaced(const GameState& state, int slot) {
  record_.BonusPlaced(slot - 1, state.Bet);
  emit RecordChanged();
}

void Trainer::HandScored(const GameState& state, Outcome outcome, std::int32_t amount) {
  record_.Scored(outcome, amount, state.Bet);
  emit RecordChanged();
}

}  // namespace tabrill::trainer
