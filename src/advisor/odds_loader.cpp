// SPDX-License-Identifier: GPL-3.0-or-later
#include "odds_loader.h"

#include <QtConcurrent/QtConcurrentRun>

#include "count_tables.h"
#include "pay_table.h"

namespace tabrill::advisor {

// Prepares the odds in two background jobs: the counting tables first, then the returns of the
// game. The second job is started from the first one's finished handler, so they run in sequence.
// Future watchers bring each ending back to the loader's thread, where it becomes a signal.
void BuildGameTables() {
  const strategy::PayTable pay = strategy::GamePayTable();
  strategy::FiveCardTables(pay);
  strategy::SixCardTables(pay);
}

OddsLoader::OddsLoader(QObject* parent) : QObject(parent) {
  connect(&tables_watcher_, &QFutureWatcher<void>::finished, this, [this] {
    emit TablesBuilt();
    StartReturns();
  });
  connect(&returns_watcher_, &QFutureWatcher<strategy::GameReturns>::finished, this, [this] {
    // Stored before the signal, so a slot that reads Returns() finds the value.
    returns_ = returns_watcher_.result();
    emit ReturnsWorkedOut();
  });
}

void OddsLoader::Start() {
  if (started_) return;
  started_ = true;
  tables_watcher_.setFuture(QtConcurrent::run(BuildGameTables));
}

bool OddsLoader::TablesReady() const {
  return strategy::TablesReady(strategy::GamePayTable(), true);
}

void OddsLoader::StartReturns() {
  returns_watcher_.setFuture(
      QtConcurrent::run([] { return strategy::ComputeGameReturns(strategy::GamePayTable()); }));
}

}  // namespace tabrill::advisor
