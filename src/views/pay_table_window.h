// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QWidget>
#include <array>

#include "game_state.h"
#include "hand_listener.h"
#include "hand_names.h"

namespace tabrill {

// The pay table beside the game: each hand, what it pays in bets and in dollars at the bet in
// force, with the hand just scored marked until the next deal. Modeless; it hears the game
// through the listeners it joins for its whole life.
class PayTableWindow : public QWidget, public HandListener {
  Q_OBJECT

 public:
  // Joins the listeners, which must outlive the window: it leaves them when destroyed.
  PayTableWindow(const GameState& state, HandListeners& listeners, QWidget* parent = nullptr);
  ~PayTableWindow() override;

  void NewGameStarted(const GameState& state) override;
  void HandDealt(const GameState& state) override;
  void CardLookedAt(const GameState& state, int position, LookCharge charge,
                    std::int32_t cost) override;
  void SettingsChanged(const GameState& state) override;
  void HandScored(const GameState& state, Outcome outcome, std::int32_t amount) override;

 private:
  struct Line {
    QWidget* row;
    QLabel* hand;
    QLabel* bets;
    QLabel* dollars;
  };

  void ShowBet(std::int32_t bet);
  // Marks one line as the hand just scored; -1 marks none.
  void MarkLine(int line);

  HandListeners& listeners_;
  QLabel* dollarsHeader_;
  std::array<Line, kPayLines> lines_{};
};

}  // namespace tabrill
