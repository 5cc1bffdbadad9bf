// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainer.h"

#include <QtConcurrent/QtConcurrentRun>

#include "best_play.h"
#include "judgement_text.h"
#include "mistake_box.h"
#include "pay_table.h"
#include "play_judgement.h"
#include "qt_text.h"

namespace tabrill::trainer {

Trainer::Trainer(const play::PlayModel& model, OddsLoader& loader, SessionRecord& record,
                 QWidget& table)
    : QObject(&table), model_(model), loader_(loader), record_(record), table_(table) {
  model_.Watch(*this);
  connect(&late_watcher_, &QFutureWatcher<std::vector<play::LookAdvice>>::finished, this,
          &Trainer::LateLooksWorkedOut);
}

Trainer::~Trainer() {
  model_.Unwatch(*this);
  late_watcher_.disconnect(this);
  late_watcher_.waitForFinished();
}

void Trainer::PlayChanged(const play::PlayModel& /*model*/) {
  JudgeLate();
}

namespace {

// The late questions worked out on the worker at a time: a few tenths of a second, so that the
// trainer waits no longer than that when it goes.
constexpr std::size_t kLateQuestionsAtATime = 4;

}  // namespace

void Trainer::JudgeLate() {
  std::vector<play::LookQuestion> missing;
  const bool judged = record_.Played().JudgeLate(
      tables_source_, [&](const play::LookQuestion& question) -> std::optional<play::LookAdvice> {
        for (const auto& [asked, advice] : late_answers_) {
          if (play::SameQuestion(asked, question)) return advice;
        }
        missing.push_back(question);
        return std::nullopt;
      });
  late_answers_.clear();
  if (judged) record_.PlayedChanged();
  if (missing.empty() || late_watcher_.isRunning()) return;
  if (missing.size() > kLateQuestionsAtATime) missing.resize(kLateQuestionsAtATime);
  late_asked_ = missing;
  late_watcher_.setFuture(QtConcurrent::run([work = loader_.LooksWork(), missing] {
    std::vector<play::LookAdvice> answers;
    answers.reserve(missing.size());
    for (const play::LookQuestion& question : missing) answers.push_back(work(question));
    return answers;
  }));
}

void Trainer::LateLooksWorkedOut() {
  const std::vector<play::LookAdvice> answers = late_watcher_.result();
  for (std::size_t i = 0; i < answers.size() && i < late_asked_.size(); ++i) {
    late_answers_.emplace_back(late_asked_[i], answers[i]);
  }
  late_asked_.clear();
  JudgeLate();
}

// Asks for the tables at once, so they may be ready by the first draw. Switching off stops the
// warnings but not the record.
void Trainer::SetOn(bool on) {
  on_ = on;
  if (on_) StartTables();
}

void Trainer::StartTables() {
  // The tables, then best play with looks for every change of the hand.
  loader_.StartLooks();
}

const strategy::Advice* Trainer::ReadyAdvice() const {
  const play::HandKnowledge& hand = model_.Hand();
  if (!hand.HasHand() || !tables_source_(hand.Situation())) return nullptr;
  const std::optional<strategy::Advice>& advice = model_.Advice();
  return advice ? &*advice : nullptr;
}

bool Trainer::ConfirmDraw() {
  if (!on_ || !model_.HoldsOpen()) return true;
  const play::HandKnowledge& hand = model_.Hand();
  const strategy::Situation& situation = hand.Situation();
  StartTables();
  if (!OddsWait::Run(&table_, [&] {
        return tables_source_(situation).has_value() && model_.Looks().has_value();
      })) {
    return false;
  }
  const strategy::Advice* advice = ReadyAdvice();
  if (advice == nullptr) return false;
  // A look that pays and is left out comes first: Change Hold goes back to the hand, where
  // View Cards is open to the player.
  if (const auto& looks = model_.Looks();
      looks && looks->policy && looks->policy->best_place != 0) {
    const LookJudgement left_out = JudgeLook(*looks->policy, hand.PlacesPaid() == 0, 0);
    if (left_out.Mistake() &&
        !MistakeBox::Ask(&table_, ToQString(LookLeftOutWarning(left_out, hand.Bet())),
                         "Draw Anyway", "Change Hold")) {
      return false;
    }
  }
  const HoldJudgement judgement = JudgeHold(*advice, hand.Held());
  if (!judgement.Mistake()) return true;
  return MistakeBox::Ask(&table_, ToQString(HoldWarning(hand.Dealt(), judgement, hand.Bet())),
                         "Draw Anyway", "Change Hold");
}

bool Trainer::AskAboutBonus(BonusMove move, int slot) {
  const play::HandKnowledge& hand = model_.Hand();
  if (!hand.BonusCard()) return true;
  const strategy::DealtHand& drawn = hand.Final();
  const BonusJudgement judgement =
      JudgeBonus(drawn, *hand.BonusCard(), play::GamePay(), move, slot);
  if (!judgement.Mistake()) return true;
  return MistakeBox::Ask(&table_,
                         ToQString(BonusWarning(drawn, *hand.BonusCard(), judgement, hand.Bet())),
                         "Keep My Choice", "Choose Again");
}

bool Trainer::ConfirmBonus(BonusChoice choice) {
  if (!on_ || choice == BonusChoice::Close) return true;
  return AskAboutBonus(choice == BonusChoice::Take ? BonusMove::kTake : BonusMove::kDiscard);
}

bool Trainer::ConfirmPlace(int slot) {
  if (!on_ || model_.Phase() != HandPhase::BonusTaken || slot < 1 || slot > kHandSize) return true;
  return AskAboutBonus(BonusMove::kPlace, slot);
}

void Trainer::BonusAnswered(BonusChoice choice) {
  // Closing the offer by its frame chooses nothing: the card waits for its slot.
  if (choice == BonusChoice::Close) return;
  record_.Played().BonusChosen(choice == BonusChoice::Take ? BonusMove::kTake : BonusMove::kDiscard,
                               model_.HandBet());
  record_.PlayedChanged();
}

void Trainer::CardLookedAt(const GameState& /*state*/, int /*position*/, LookCharge charge,
                           std::int32_t /*cost*/) {
  // A refused look showed no card and took nothing; a look paid for before is not judged.
  if (charge != LookCharge::Charged) return;
  const auto& look = model_.Hand().LatestLook();
  if (!model_.HoldsOpen() || !look) {
    // After the draw a look can change nothing the player decides.
    record_.Played().JudgeLatestLook(LookAfterDraw());
    record_.PlayedChanged();
    return;
  }
  // A paid move judged by best play with looks as it stood before it, as the Advisor showed
  // it: the move went to the place it showed.
  const auto& before = model_.LooksBeforeLook();
  const auto& question = model_.QuestionBeforeLook();
  if (before && before->policy && question) {
    record_.Played().JudgeLatestLook(
        JudgeLook(*before->policy, question->stage.paid_up_to == 0, look->place + 1));
  } else if (question && !tables_source_(question->situation)) {
    // Judged once the counting tables are ready, on the question as it stood.
    record_.Played().JudgeLatestLook(std::nullopt, question);
  } else {
    return;
  }
  record_.PlayedChanged();
}

void Trainer::HandDrawn(const GameState& /*state*/) {
  const play::HandKnowledge& hand = model_.Hand();
  if (!hand.HasHand()) return;
  // The draw with no further look, when best play with looks was worked out by then and some
  // look was open to the player; while the tables are not ready, the question to judge it on.
  std::optional<LookJudgement> look_at_draw;
  std::optional<play::LookQuestion> asked;
  const auto& looks = model_.LooksAtDraw();
  if (looks && looks->policy && AnyMove(*looks->policy)) {
    look_at_draw = JudgeLook(*looks->policy, hand.PlacesPaid() == 0, 0);
  } else if (const auto& question = model_.QuestionAtDraw();
             !looks && question && !tables_source_(question->situation)) {
    asked = question;
  }
  std::optional<HoldJudgement> hold;
  if (const strategy::Advice* advice = ReadyAdvice()) hold = JudgeHold(*advice, hand.Held());
  record_.Played().JudgeDraw(look_at_draw, asked, hold);
  record_.PlayedChanged();
}

}  // namespace tabrill::trainer
