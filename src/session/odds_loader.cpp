// SPDX-License-Identifier: GPL-3.0-or-later
#include "odds_loader.h"

#include <QtConcurrent/QtConcurrentRun>

#include "stored_charts.h"

namespace tabrill {

OddsLoader::OddsLoader(play::PlayModel& model, QObject* parent) : QObject(parent), model_(model) {
  connect(&tables_watcher_, &QFutureWatcher<void>::finished, this, [this] {
    model_.TablesBuilt();
    if (returns_wanted_) StartReturns();
    WorkOutLooksIfWanted();
  });
  connect(&looks_watcher_, &QFutureWatcher<play::LookAdvice>::finished, this,
          &OddsLoader::LooksWorkedOut);
  model_.Watch(*this);
  connect(&returns_watcher_, &QFutureWatcher<strategy::GameReturns>::finished, this, [this] {
    returns_ = returns_watcher_.result();
    emit ReturnsWorkedOut();
  });
}

OddsLoader::~OddsLoader() {
  model_.Unwatch(*this);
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
  // The returns of the game's pay table are stored with its charts, where counting them took a
  // tenth of a second of every core; they come by the watcher all the same.
  returns_watcher_.setFuture(QtConcurrent::run([] { return strategy::kStoredGameReturns; }));
}

}  // namespace tabrill

namespace tabrill {

void OddsLoader::StartLooks() {
  looks_wanted_ = true;
  StartTables();
  WorkOutLooksIfWanted();
}

void OddsLoader::PlayChanged(const play::PlayModel& /*model*/) {
  WorkOutLooksIfWanted();
}

void OddsLoader::WorkOutLooksIfWanted() {
  if (!looks_wanted_ || !TablesReady() || looks_watcher_.isRunning()) return;
  const auto question = model_.LookQuestionNow();
  if (!question || model_.Looks()) return;
  working_on_ = question;
  looks_watcher_.setFuture(
      QtConcurrent::run([work = look_work_, asked = *question] { return work(asked); }));
}

void OddsLoader::LooksWorkedOut() {
  if (working_on_) {
    const play::LookQuestion asked = *working_on_;
    working_on_.reset();
    // Kept only while it is still the question; the model then tells its watchers, and this
    // loader looks at the question then in force.
    model_.KeepLooks(asked, looks_watcher_.result());
  }
  WorkOutLooksIfWanted();
}

}  // namespace tabrill
