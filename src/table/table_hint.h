// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <functional>

#include "best_hold.h"
#include "game_state.h"
#include "hand_knowledge.h"
#include "hand_listener.h"

namespace tabrill {

// The table's hint: which cards best play would hold in the hand as the player knows it (the
// cut and the cards seen included). It follows the hand through the listeners, so it works with
// the Advisor window closed. The first hint builds the counting tables on a worker thread and
// marks the cards once they are ready; the marks go at the next toggle, look, deal or draw.
class TableHint : public QObject, public HandListener {
  Q_OBJECT

 public:
  // `show` marks the slots to hold; all false takes every mark away.
  using ShowMarks = std::function<void(const advisor::HoldFlags&)>;
  explicit TableHint(ShowMarks show, QObject* parent = nullptr);

  // Marks the best hold of the hand in play: now, or as soon as the tables are built.
  void Request();
  // A hint was asked for and waits for the tables.
  bool Waiting() const { return wanted_; }
  bool Marked() const { return marked_; }

  void NewGameStarted(const GameState& state) override;
  void HandDealt(const GameState& state) override;
  void HoldToggled(const GameState& state, int slot) override;
  void CardLookedAt(const GameState& state, int position, LookCharge charge,
                    std::int32_t cost) override;
  void HandDrawn(const GameState& state) override;

 private:
  void MarkIfReady();
  void Clear();

  ShowMarks show_;
  advisor::HandKnowledge knowledge_;
  bool wanted_ = false;
  bool marked_ = false;
  QFutureWatcher<void> tables_;
};

}  // namespace tabrill
