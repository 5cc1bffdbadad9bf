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
#include "situation.h"

namespace tabrill {

// How often each outcome comes under best play at the cut in force, for the statistics. The
// count takes about half a second on every core, so it runs on a worker thread, only while the
// shares are wanted (the window is shown), and once for each way the cut brings bonus cards
// (cuts that bring them after the same draws share one count); a change of the cut brings that
// cut's shares.
class ExpectedShares : public QObject, public HandListener {
  Q_OBJECT

 public:
  using Shares = std::array<double, kOutcomes>;
  using ClassShares = std::array<double, strategy::kHandClassCount>;
  // Counts the shares of each hand class under a situation on a worker thread; gives nothing
  // once `stop` is set.
  using Count = std::function<std::optional<ClassShares>(const strategy::Situation& situation,
                                                         const std::atomic<bool>& stop)>;
  // `give` receives the shares of the cut in force whenever they are ready.
  ExpectedShares(const GameState& state, std::function<void(const Shares&)> give,
                 QObject* parent = nullptr);
  // A count still running stops at its next stage, so that the program ends without waiting.
  ~ExpectedShares() override;

  // While wanted, the shares follow the cut in force.
  void SetWanted(bool wanted);
  // How the shares are counted: under best play by default. Play tests that are not about the
  // shares give a quick count of their own.
  void CountWith(Count count) { count_ = std::move(count); }

  void SettingsChanged(const GameState& state) override;

 private:
  // The chance of a bonus card in 52 for each number of cards drawn: what the shares depend on.
  using BonusChances = std::array<int, 6>;
  strategy::Situation SituationInForce() const;
  static BonusChances ChancesOf(const strategy::Situation& situation);
  void GiveOrCount();
  void Counted();

  const GameState& state_;
  std::function<void(const Shares&)> give_;
  bool wanted_ = false;
  Count count_;
  BonusChances counting_for_{};
  std::optional<BonusChances> given_for_;
  std::map<BonusChances, Shares> counted_;
  std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
  QFutureWatcher<std::optional<ClassShares>> counting_;
};

}  // namespace tabrill
