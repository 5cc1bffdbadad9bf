// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QWidget>
#include <array>

#include "pay_lines.h"
#include "play_model.h"

namespace tabrill {

class PayTableAccess;

// The pay table beside the game: each hand, what it pays in bets and in dollars at the bet in
// force, with the hand just scored marked until the next deal, whenever the window is opened.
// Modeless; it reads the model of play, which it watches for its whole life.
class PayTableWindow : public QWidget, public play::PlayWatcher {
  Q_OBJECT

 public:
  // Watches `model`, which must outlive the window.
  explicit PayTableWindow(const play::PlayModel& model, QWidget* parent = nullptr);
  ~PayTableWindow() override;

  void PlayChanged(const play::PlayModel& model) override;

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

  const play::PlayModel& model_;
  QLabel* dollarsHeader_;
  PayTableAccess* access_ = nullptr;  // the lines as a screen reader reads them
  std::array<Line, kPayLines> lines_{};
};

}  // namespace tabrill
