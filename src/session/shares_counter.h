// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "expected_shares.h"
#include "play_model.h"

namespace tabrill {

// Counts the shares of each outcome under best play at the model's cut in force, on a worker
// thread, and hands them to the model. The count takes about half a second on every core, so
// it runs only while the shares are wanted (the Statistics window is shown) and the model has
// none for that cut; cuts with the same bonus chances share one count.
class SharesCounter : public QObject, public play::PlayWatcher {
  Q_OBJECT

 public:
  // Counts the shares at a cut on a worker thread; gives nothing once `stop` is set.
  using Count = std::function<std::optional<play::OutcomeShares>(const play::Cut& cut,
                                                                 const std::atomic<bool>& stop)>;
  // Watches `model`, which must outlive the counter.
  explicit SharesCounter(play::PlayModel& model, QObject* parent = nullptr);
  // A count still running stops at its next stage, so that the program ends without waiting.
  ~SharesCounter() override;

  // While wanted, the shares follow the cut in force.
  void SetWanted(bool wanted);
  // A count is under way on a worker thread.
  bool Counting() const { return counting_.isRunning(); }
  // How the shares are counted: under best play by default. Play tests that are not about the
  // shares give a quick count of their own.
  void CountWith(Count count) { count_ = std::move(count); }

  void CutChanged(const play::PlayModel& model) override;

 private:
  void CountIfWanted();
  void Counted();

  play::PlayModel& model_;
  bool wanted_ = false;
  Count count_;
  play::Cut counting_for_;
  std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
  QFutureWatcher<std::optional<play::OutcomeShares>> counting_;
};

}  // namespace tabrill
