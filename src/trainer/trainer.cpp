// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainer.h"

#include <QtConcurrent/QtConcurrentRun>

#include "mistake_box.h"
#include "pay_table.h"
#include "play_judgement.h"
#include "qt_text.h"
#include "trainer_text.h"

namespace tabrill::trainer {

Trainer::Trainer(const GameState& state, QWidget& table)
    : QObject(&table), state_(state), table_(table) {}

Trainer::~Trainer() {
  tables_.waitForFinished();
}

void Trainer::SetOn(bool on) {
  on_ = on;
  if (on_) StartTables();
}

void Trainer::StartTables() {
  if (tables_.isRunning() || TrainerKnowledge::ReadyTables(strategy::Situation::RandomCut())) {
    return;
  }
  tables_.setFuture(QtConcurrent::run(&TrainerKnowledge::BuildTables));
}

bool Trainer::ConfirmDraw() {
  if (!on_ || !before_draw_) return true;
  const strategy::Situation& situation = knowledge_.Situation();
  StartTables();
  if (!OddsWait::Run(&table_, [&] { return tables_source_(situation).has_value(); })) {
    return false;
  }
  const auto tables = tables_source_(situation);
  if (!tables) return false;
  const HoldJudgement judgement =
      JudgeHold(knowledge_.AdviceWith(*tables), TrainerKnowledge::HeldOf(state_));
  if (!judgement.Mistake()) return true;
  return MistakeBox::Ask(&table_, ToQString(HoldWarning(knowledge_.Dealt(), judgement, state_.Bet)),
                         "Draw Anyway", "Change Hold");
}

bool Trainer::ConfirmBonus(BonusChoice choice) {
  if (!on_ || choice == BonusChoice::Close) return true;
  const auto bonus = TrainerKnowledge::BonusOf(state_);
  if (!bonus) return true;
  const strategy::DealtHand drawn = TrainerKnowledge::HandOf(state_);
  const BonusJudgement judgement =
      JudgeBonus(drawn, *bonus, strategy::GamePayTable(),
                 choice == BonusChoice::Take ? BonusMove::kTake : BonusMove::kDiscard);
  if (!judgement.Mistake()) return true;
  return MistakeBox::Ask(&table_, ToQString(BonusWarning(drawn, *bonus, judgement, state_.Bet)),
                         "Keep My Choice", "Choose Again");
}

bool Trainer::ConfirmPlace(int slot) {
  if (!on_ || state_.BonusPending != -1 || slot < 1 || slot > kHandSize) return true;
  const auto bonus = TrainerKnowledge::BonusOf(state_);
  if (!bonus) return true;
  const strategy::DealtHand drawn = TrainerKnowledge::HandOf(state_);
  const BonusJudgement judgement =
      JudgeBonus(drawn, *bonus, strategy::GamePayTable(), BonusMove::kPlace, slot - 1);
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
  knowledge_.Deal(state);
  before_draw_ = true;
  record_.StartHand(state.CutAtNumber == 1, state.CutCard, knowledge_.Dealt());
  emit RecordChanged();
}

void Trainer::CardLookedAt(const GameState& state, int position, LookCharge charge,
                           std::int32_t cost) {
  if (charge == LookCharge::Refused) return;
  if (!before_draw_) {
    // After the draw a look can change nothing the player decides.
    if (charge == LookCharge::Charged) {
      record_.Looked(-1, 0, cost, strategy::Fraction{0, 1});
      emit RecordChanged();
    }
    return;
  }
  const int place = knowledge_.PlaceOf(position);
  std::optional<strategy::Fraction> worth;
  if (charge == LookCharge::Charged && place >= 0) {
    if (const auto tables = tables_source_(knowledge_.Situation())) {
      worth = WorthOfLook(knowledge_.Dealt(), knowledge_.Coming(), knowledge_.Situation(), *tables,
                          place);
      // A card seen before and shown again for a charge was worth nothing new.
      if (!worth) worth = strategy::Fraction{0, 1};
    }
  }
  knowledge_.Look(state, position);
  const auto card = TrainerKnowledge::CardAt(state, position);
  if (charge == LookCharge::Charged && card) {
    record_.Looked(place, *card, cost, worth);
  } else if (card && place >= 0) {
    record_.Looked(place, *card, 0, std::nullopt);
  }
  emit RecordChanged();
}

void Trainer::HandDrawn(const GameState& state) {
  if (!before_draw_) return;
  before_draw_ = false;
  std::optional<HoldJudgement> judgement;
  if (const auto tables = tables_source_(knowledge_.Situation())) {
    judgement = JudgeHold(knowledge_.AdviceWith(*tables), TrainerKnowledge::HeldOf(state));
  }
  record_.Drawn(TrainerKnowledge::HeldOf(state), TrainerKnowledge::HandOf(state), judgement,
                state.Bet);
  emit RecordChanged();
}

void Trainer::BonusOffered(const GameState& state) {
  if (const auto bonus = TrainerKnowledge::BonusOf(state)) record_.BonusOffered(*bonus);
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
