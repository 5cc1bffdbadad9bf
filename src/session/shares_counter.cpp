// SPDX-License-Identifier: GPL-3.0-or-later
#include "shares_counter.h"

#include <QtConcurrent/QtConcurrentRun>

namespace tabrill {

SharesCounter::SharesCounter(play::PlayModel& model, QObject* parent)
    : QObject(parent), model_(model), count_(play::CountExpectedShares) {
  connect(&counting_, &QFutureWatcherBase::finished, this, &SharesCounter::Counted);
  model_.Watch(*this);
}

SharesCounter::~SharesCounter() {
  *stop_ = true;
  model_.Unwatch(*this);
}

void SharesCounter::SetWanted(bool wanted) {
  wanted_ = wanted;
  CountIfWanted();
}

void SharesCounter::CutChanged(const play::PlayModel& /*model*/) {
  CountIfWanted();
}

void SharesCounter::CountIfWanted() {
  if (!wanted_ || model_.SharesNow()) return;
  // One count at a time; when it ends, the cut then in force is looked at again.
  if (counting_.isRunning()) return;
  counting_for_ = model_.CutNow();
  counting_.setFuture(QtConcurrent::run(
      [count = count_, cut = counting_for_, stop = stop_] { return count(cut, *stop); }));
}

void SharesCounter::Counted() {
  const auto counted = counting_.result();
  if (!counted) return;
  model_.KeepShares(counting_for_, *counted);
  CountIfWanted();
}

}  // namespace tabrill
