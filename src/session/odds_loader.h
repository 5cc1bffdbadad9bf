// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <optional>

#include "game_returns.h"
#include "play_model.h"

namespace tabrill {

// The one place where the counting tables of the game's pay table are built, and the return
// of every cut worked out, each on a worker thread; the session of play owns it. It tells the
// model when the tables are ready, and its watchers hear it from there; the returns come by
// ReturnsWorkedOut. Nothing starts before it is asked; the tables are kept for the run.
class OddsLoader : public QObject {
  Q_OBJECT

 public:
  explicit OddsLoader(play::PlayModel& model, QObject* parent = nullptr);

  // Starts building the tables once; later calls do nothing. Returns at once.
  void StartTables();
  // The tables, then the returns of every cut. Returns at once.
  void Start();
  // Never waits: whether advice can be counted for any cut.
  bool TablesReady() const { return play::GameTablesReady(); }
  // The tables are being built on a worker thread.
  bool Building() const { return tables_watcher_.isRunning(); }
  // The returns of every cut setting, once worked out.
  const std::optional<strategy::GameReturns>& Returns() const { return returns_; }

 signals:
  void ReturnsWorkedOut();

 private:
  void StartReturns();

  play::PlayModel& model_;
  bool returns_wanted_ = false;
  QFutureWatcher<void> tables_watcher_;
  QFutureWatcher<strategy::GameReturns> returns_watcher_;
  std::optional<strategy::GameReturns> returns_;
};

}  // namespace tabrill
