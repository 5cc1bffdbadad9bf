// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_hint.h"

#include <QtConcurrent/QtConcurrentRun>

#include "odds_loader.h"

namespace tabrill {

TableHint::TableHint(ShowMarks show, QObject* parent) : QObject(parent), show_(std::move(show)) {
  connect(&tables_, &QFutureWatcher<void>::finished, this, &TableHint::MarkIfReady);
}

void TableHint::Request() {
  if (!knowledge_.HasHand()) return;
  wanted_ = true;
  if (advisor::BestHold(knowledge_)) {
    MarkIfReady();
    return;
  }
  // The tables are built once for the whole run, whoever asks first; the advisor shares them.
  if (!tables_.isRunning()) {
    tables_.setFuture(QtConcurrent::run(advisor::BuildGameTables));
  }
}

void TableHint::MarkIfReady() {
  if (!wanted_) return;
  const auto best = advisor::BestHold(knowledge_);
  if (!best) return;
  wanted_ = false;
  marked_ = true;
  show_(*best);
}

void TableHint::Clear() {
  wanted_ = false;
  if (!marked_) return;
  marked_ = false;
  show_(advisor::HoldFlags{});
}

void TableHint::NewGameStarted(const GameState& /*state*/) {
  Clear();
}

void TableHint::HandDealt(const GameState& state) {
  Clear();
  knowledge_.Deal(state);
}

void TableHint::HoldToggled(const GameState& /*state*/, int /*slot*/) {
  Clear();
}

void TableHint::CardLookedAt(const GameState& state, int position, LookCharge charge,
                             std::int32_t /*cost*/) {
  if (charge == LookCharge::Refused) return;
  // A seen card may change the best hold: the old mark would mislead.
  Clear();
  knowledge_.Look(state, position);
}

void TableHint::HandDrawn(const GameState& /*state*/) {
  Clear();
}

}  // namespace tabrill
