// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QTableWidget>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

#include "advice.h"
#include "odds_loader.h"
#include "play_model.h"

namespace tabrill::advisor {

// The modeless "Advisor" window. It reads the model of play and shows the exact value of every
// hold, best first, with the player's own hold and what it costs at the bet of the hand,
// best play with looks (never looking, opening View Cards, each move of its slider, each against
// its one bet), which card an offered bonus card should replace, and
// the return of the cut in force. It only reads the game: it never holds a card or changes a
// setting.
//
// Nothing is counted before the window is first shown; then the loader builds the tables on a
// worker thread and the window says it is working out the odds until they are ready.
class AdvisorWindow : public QWidget, public play::PlayWatcher {
  Q_OBJECT

 public:
  // Watches `model` for its lifetime; the model and the loader must outlive the window.
  AdvisorWindow(const play::PlayModel& model, OddsLoader& loader, QWidget* parent = nullptr);
  ~AdvisorWindow() override;

  // The best hold of the hand in play, as the model gives it to the table's hint.
  std::optional<play::HoldFlags> BestHold() const;

  void PlayChanged(const play::PlayModel& model) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Refresh();
  void ShowHolds(const strategy::Advice* advice);
  void ShowSeen();
  void ShowChoice(const strategy::Advice* advice);
  void ShowLook();
  void ShowBonus();
  void ShowReturns();

  const play::PlayModel& model_;
  OddsLoader& loader_;
  bool shown_ = false;

  QLabel* hand_label_;
  QLabel* status_label_;
  QLabel* cut_label_;
  QLabel* seen_label_;  // the coming cards seen through View Cards
  QTableWidget* holds_table_;
  QLabel* choice_label_;
  QLabel* look_rule_label_;  // what a look costs, by the rule of the view-cards window
  QLabel* look_label_;       // best play with looks: never looking, opening, each move
  QLabel* bonus_label_;
  QLabel* returns_label_;
};

}  // namespace tabrill::advisor
