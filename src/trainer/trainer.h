// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "advice.h"
#include "bonus.h"
#include "game_state.h"
#include "hand_knowledge.h"
#include "hand_listener.h"
#include "odds_loader.h"
#include "play_model.h"
#include "play_record.h"
#include "session_record.h"
#include "situation.h"

namespace tabrill::trainer {

// Warn on Mistakes: reads the hand, its advice and best play with looks from the model of play
// as the Advisor does, fills in the judgements of the hands in the session's record of the run
// (which keeps the hands as played itself): every decision carried out against best play (each
// paid look, and the draw where a look that pays was left out, by best play with looks, the
// bonus choice answered), and, while it is on, asks before a draw that leaves out a look that
// pays, a hold, a bonus choice or a slot that costs ("Mistake?"). It never changes the game:
// the table asks it before acting, and a choice taken back leaves everything as it was. It
// must be told of each step after the model and the record.
class Trainer : public QObject, public HandListener, public play::PlayWatcher {
  Q_OBJECT

 public:
  // The boxes open over `table`; the counting tables come from the table's one `loader`; the
  // hands go into the session's `record`. All three must outlive the trainer.
  Trainer(const play::PlayModel& model, OddsLoader& loader, SessionRecord& record, QWidget& table);
  ~Trainer() override;

  // The hands drawn before the counting tables were ready are judged the moment they are;
  // their looks once best play with looks is worked out for them on a worker thread.
  void PlayChanged(const play::PlayModel& model) override;

  // Turning it on starts working out the odds on a worker thread, if no one has yet.
  void SetOn(bool on);
  bool On() const { return on_; }

  // Before the draw: true to draw as held, false to go back to the hand. With the trainer on
  // and the odds not yet worked out, it waits for them first.
  bool ConfirmDraw();
  // Take or Discard pressed on the offer, before it closes: false to choose again.
  bool ConfirmBonus(BonusChoice choice);
  // A click on card `slot` (1..5) with a taken bonus card waiting: false to choose again.
  bool ConfirmPlace(int slot);
  // The offer answered as the dialog closes: a Take or Discard is a decision of the hand.
  void BonusAnswered(BonusChoice choice);


  // Where the counting tables come from; tests give tables that are not ready yet.
  using TablesSource =
      std::function<std::optional<strategy::AdviceTables>(const strategy::Situation&)>;
  void SetTablesSource(TablesSource source) { tables_source_ = std::move(source); }

  // The session's record hears the hand first; the trainer then judges the look and the draw.
  void CardLookedAt(const GameState& state, int position, LookCharge charge,
                    std::int32_t cost) override;
  void HandDrawn(const GameState& state) override;

 private:
  void StartTables();
  // Judges what the record left for the counting tables, and starts working out best play with
  // looks for the questions still to answer.
  void JudgeLate();
  void LateLooksWorkedOut();

  // The model's advice on the hand once the tables source says they are ready, else null.
  const strategy::Advice* ReadyAdvice() const;
  // Asks about a bonus choice that costs against best play; true when it is carried out.
  bool AskAboutBonus(BonusMove move, int slot = 0);

  const play::PlayModel& model_;
  OddsLoader& loader_;
  SessionRecord& record_;
  QWidget& table_;
  bool on_ = false;
  TablesSource tables_source_ = &play::ReadyTables;
  // Best play with looks for the record's late questions: those being worked out, and the
  // answers not yet handed to the record.
  std::vector<play::LookQuestion> late_asked_;
  std::vector<std::pair<play::LookQuestion, play::LookAdvice>> late_answers_;
  QFutureWatcher<std::vector<play::LookAdvice>> late_watcher_;
};

}  // namespace tabrill::trainer
