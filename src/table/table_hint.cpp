// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_hint.h"

#include "play_text.h"

namespace tabrill {

// Turns a request into marks once the model has the answer, and takes them away when the hand
// moves on. Request tries at once; while the looks or the best hold are not ready, wanted_ stays
// set and each PlayChanged tries again. Marking swaps wanted_ for marked_, so one request marks
// once.
TableHint::TableHint(const play::PlayModel& model, OddsLoader& loader, ShowMarks show,
                     QObject* parent)
    : QObject(parent), model_(model), loader_(loader), show_(std::move(show)) {
  model_.Watch(*this);
}

TableHint::~TableHint() {
  model_.Unwatch(*this);
}

void TableHint::Request() {
  if (!model_.HoldsOpen()) return;
  wanted_ = true;
  loader_.StartLooks();
  MarkIfReady();
}

void TableHint::PlayChanged(const play::PlayModel& /*model*/) {
  MarkIfReady();
}

void TableHint::MarkIfReady() {
  if (!wanted_ || !model_.HoldsOpen()) return;
  const auto& looks = model_.Looks();
  if (!looks) return;
  Marks marks;
  if (looks->next.step == strategy::NextLook::Step::kHold) {
    const auto best = model_.BestHold();
    if (!best) return;
    marks.hold = *best;
  } else {
    marks.look = play::NextLookText(model_.Hand().Dealt(), looks->next);
  }
  wanted_ = false;
  marked_ = true;
  show_(marks);
}

void TableHint::Clear() {
  // Dropped even when nothing is marked, so that an answer arriving late cannot mark a hand that
  // has changed.
  wanted_ = false;
  if (!marked_) return;
  marked_ = false;
  show_(Marks{});
}

void TableHint::NewGameStarted(const GameState& /*state*/) {
  Clear();
}

void TableHint::HandDealt(const GameState& /*state*/) {
  Clear();
}

void TableHint::HoldToggled(const GameState& /*state*/, int /*slot*/) {
  Clear();
}

void TableHint::CardLookedAt(const GameState& /*state*/, int /*position*/, LookCharge charge,
                             std::int32_t /*cost*/) {
  // A refused look leaves both the marks and a waiting request as they are.
  if (charge == LookCharge::Refused) return;
  // A seen card may change the best hold: the old mark would mislead.
  Clear();
}

void TableHint::HandDrawn(const GameState& /*state*/) {
  Clear();
}

}  // namespace tabrill
