// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <optional>

#include "game_returns.h"

namespace tabrill::advisor {

// Builds the counting tables of the game's pay table, the five-card ones first (they answer
// every draw that brings no bonus card), and keeps them for the run. Blocks: call it on a worker
// thread.
void BuildGameTables();

// Builds the game's counting tables and works out the return of every cut, on a worker thread,
// and tells the event thread when each is done. Nothing starts before Start(); the tables are
// kept for the run, so a later loader finds them ready.
class OddsLoader : public QObject {
  Q_OBJECT

 public:
  explicit OddsLoader(QObject* parent = nullptr);

  // Starts the work once; later calls do nothing. Returns at once.
  void Start();
  bool Started() const { return started_; }
  // Never waits: whether advice can be counted for any cut.
  bool TablesReady() const;
  // The returns of every cut setting, once worked out.
  const std::optional<strategy::GameReturns>& Returns() const { return returns_; }

 signals:
  void TablesBuilt();
  void ReturnsWorkedOut();

 private:
  void StartReturns();

  bool started_ = false;
  QFutureWatcher<void> tables_watcher_;
  QFutureWatcher<strategy::GameReturns> returns_watcher_;
  std::optional<strategy::GameReturns> returns_;
};

}  // namespace tabrill::advisor
