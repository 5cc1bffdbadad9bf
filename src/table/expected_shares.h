// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "game_state.h"
#include "hand_listener.h"
#include "hand_names.h"
#include "pay_table.h"

namespace tabrill {

// How often each outcome comes under best play at the cut in force, for the statistics. The
// count takes about half a second on every core, so it runs on a worker thread, only while the
// shares are wanted (the window is shown), and once for each cut setting; a change of the cut
// brings that cut's shares.
class ExpectedShares : public QObject, public HandListener {
  Q_OBJECT

 public:
  using Shares = std::array<double, kOutcomes>;
  // `give` receives the shares of the cut in force whenever they are ready.
  ExpectedShares(const GameState& state, std::function<void(const Shares&)> give,
                 QObject* parent = nullptr);
  // A count still running stops at its next stage, so that the program ends without waiting.
  ~ExpectedShares() override;

  // While wanted, the shares follow the cut in force.
  void SetWanted(bool wanted);
  bool Counting() const { return counting_.isRunning(); }

  void SettingsChanged(const GameState& state) override;

 private:
  // 0 for the random cut, else the card number of the fixed cut.
  int SettingInForce() const;
  void GiveOrCount();
  void Counted();

  const GameState& state_;
  std::function<void(const Shares&)> give_;
  bool wanted_ = false;
  int counting_for_ = -1;
  std::optional<int> given_for_;
  std::map<int, Shares> counted_;
  std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
  QFutureWatcher<std::optional<std::array<double, strategy::kHandClassCount>>> counting_;
};

}  // namespace tabrill
