// SPDX-License-Identifier: GPL-3.0-or-later
#include "odds_loader.h"

#include <QtConcurrent/QtConcurrentRun>

namespace tabrill {

OddsLoader::OddsLoader(play::PlayModel& model, QObject* parent) : QObject(parent), model_(model) {
  connect(&tables_watcher_, &QFutureWatcher<void>::finished, this, [this] {
    model_.TablesBuilt();
    if (returns_wanted_) StartReturns();
  });
  connect(&returns_watcher_, &QFutureWatcher<strategy::GameReturns>::finished, this, [this] {
    returns_ = returns_watcher_.result();
    emit ReturnsWorkedOut();
  });
}

void OddsLoader::StartTables() {
  if (TablesReady() || tables_watcher_.isRunning()) return;
  tables_watcher_.setFuture(QtConcurrent::run(play::BuildGameTables));
}

void OddsLoader::Start() {
  if (returns_wanted_) return;
  returns_wanted_ = true;
  if (TablesReady()) {
    StartReturns();
  } else {
    StartTables();
  }
}

void OddsLoader::StartReturns() {
  if (returns_ || returns_watcher_.isRunning()) return;
  returns_watcher_.setFuture(
      QtConcurrent::run([] { return strategy::ComputeGameReturns(play::GamePay()); }));
}

}  // namespace tabrill
