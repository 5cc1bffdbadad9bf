// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <functional>
#include <optional>

#include "game_returns.h"
#include "play_model.h"

namespace tabrill {

// The one place where the counting tables of the game's pay table are built, and the return
// of every cut worked out, each on a worker thread; the session of play owns it. It tells the
// model when the tables are ready, and its watchers hear it from there; the returns come by
// ReturnsWorkedOut. Nothing starts before it is asked; the tables are kept for the run.
//
// Once best play with looks is wanted, it also works it out on a worker thread for every
// change of the hand in play that it depends on (a deal, a look, the money, the bet), once the
// tables are built, and hands it to the model, whose watchers hear it from there. One question
// at a time: one asked while another is worked out waits for it to end.
class OddsLoader : public QObject, public play::PlayWatcher {
  Q_OBJECT

 public:
  // Works out best play with looks on a worker thread.
  using LookWork = std::function<play::LookAdvice(const play::LookQuestion& question)>;

  // Watches `model`, which must outlive the loader.
  explicit OddsLoader(play::PlayModel& model, QObject* parent = nullptr);
  ~OddsLoader() override;

  // Starts building the tables once; later calls do nothing. Returns at once.
  void StartTables();
  // The tables, then the returns of every cut. Returns at once.
  void Start();
  // From now on, best play with looks follows the hand in play (and the tables are built).
  void StartLooks();
  // How best play with looks is worked out: exactly by default. Play tests that are not about
  // it give a quick one of their own.
  void LooksWith(LookWork work) { look_work_ = std::move(work); }
  const LookWork& LooksWork() const { return look_work_; }
  // Never waits: whether advice can be counted for any cut.
  bool TablesReady() const { return play::GameTablesReady(); }
  // The tables are being built on a worker thread.
  bool Building() const { return tables_watcher_.isRunning(); }
  void PlayChanged(const play::PlayModel& model) override;
  // The returns of every cut setting, once worked out.
  const std::optional<strategy::GameReturns>& Returns() const { return returns_; }

 signals:
  void ReturnsWorkedOut();

 private:
  void StartReturns();
  void WorkOutLooksIfWanted();
  void LooksWorkedOut();

  play::PlayModel& model_;
  bool looks_wanted_ = false;
  LookWork look_work_ = &play::WorkOutLooks;
  std::optional<play::LookQuestion> working_on_;
  QFutureWatcher<play::LookAdvice> looks_watcher_;
  bool returns_wanted_ = false;
  QFutureWatcher<void> tables_watcher_;
  QFutureWatcher<strategy::GameReturns> returns_watcher_;
  std::optional<strategy::GameReturns> returns_;
};

}  // namespace tabrill
