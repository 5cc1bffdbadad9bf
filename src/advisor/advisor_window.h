// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QTableWidget>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

#include "advice.h"
#include "best_hold.h"
#include "game_state.h"
#include "hand_knowledge.h"
#include "hand_listener.h"
#include "odds_loader.h"

namespace tabrill::advisor {

// The modeless "Advisor" window. It follows the hand through the listeners and shows the exact
// value of every hold, best first, with the player's own hold and what it costs, whether a look
// at the next card pays, which card an offered bonus card should replace, and the return of the
// cut setting. It only reads the game: it never holds a card or changes a setting.
//
// Nothing is counted before the window is first shown; then the tables are built on a worker
// thread and the window says it is working out the odds until they are ready.
class AdvisorWindow : public QWidget, public HandListener {
  Q_OBJECT

 public:
  // Registers with `listeners` for its lifetime; `state` is the game's, read only.
  AdvisorWindow(const GameState& state, HandListeners& listeners, QWidget* parent = nullptr);
  ~AdvisorWindow() override;

  // For a window made between a deal and the draw: follows the hand on the table as dealt.
  void FollowDealtHand();

  // The best hold of the hand in play, for the table's hint; nothing before a deal, after the
  // draw, or while the odds are still being worked out. Never waits.
  std::optional<HoldFlags> BestHold() const;
  const HandKnowledge& Knowledge() const { return knowledge_; }

  void NewGameStarted(const GameState& state) override;
  void HandDealt(const GameState& state) override;
  void HoldToggled(const GameState& state, int slot) override;
  void CardLookedAt(const GameState& state, int position, LookCharge charge,
                    std::int32_t cost) override;
  void SettingsChanged(const GameState& state) override;
  void HandDrawn(const GameState& state) override;
  void BonusOffered(const GameState& state) override;
  void BonusTaken(const GameState& state) override;
  void BonusPlaced(const GameState& state, int slot) override;
  void BonusDiscarded(const GameState& state) override;
  void HandScored(const GameState& state, Outcome outcome, std::int32_t amount) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  enum class Stage { kNoHand, kDealt, kDrawn, kBonusOffered, kScored };

  void Refresh();
  void ShowHolds(const strategy::Advice* advice);
  void ShowSeen();
  void ShowChoice(const strategy::Advice* advice);
  void ShowLook();
  void ShowBonus();
  void ShowReturns();
  std::uint8_t PlayersHold() const;

  const GameState& state_;
  HandListeners& listeners_;
  OddsLoader loader_;
  HandKnowledge knowledge_;
  Stage stage_ = Stage::kNoHand;
  std::uint8_t drawn_held_ = 0;  // the hold the player drew to
  strategy::DealtHand final_hand_{};
  std::optional<strategy::CardCode> bonus_card_;

  QLabel* hand_label_;
  QLabel* status_label_;
  QLabel* cut_label_;
  QLabel* seen_label_;  // the coming cards seen through View Cards
  QTableWidget* holds_table_;
  QLabel* choice_label_;
  QLabel* look_label_;
  QLabel* bonus_label_;
  QLabel* returns_label_;
};

}  // namespace tabrill::advisor
