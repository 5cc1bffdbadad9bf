// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

#include "best_play.h"
#include "game_state.h"
#include "hand_listener.h"
#include "odds_loader.h"
#include "play_model.h"

namespace tabrill {

// The table's hint: which cards best play would hold in the hand as the player knows it (the
// cut and the cards seen included), read from the model of play, so it works with the Advisor
// window closed. The first hint has the loader build the counting tables and marks the cards
// once they are ready; the marks go at the next toggle, look, deal, draw or new game.
class TableHint : public QObject, public HandListener, public play::PlayWatcher {
  Q_OBJECT

 public:
  // `show` marks the slots to hold; all false takes every mark away.
  using ShowMarks = std::function<void(const play::HoldFlags&)>;
  // Watches `model`, which with `loader` must outlive the hint.
  TableHint(const play::PlayModel& model, OddsLoader& loader, ShowMarks show,
            QObject* parent = nullptr);
  ~TableHint() override;

  // Marks the best hold of the hand in play: now, or as soon as the tables are built. Does
  // nothing unless the holds are open.
  void Request();
  // Whether the cards of a hint are marked (none of them when the hint holds no card).
  bool Marked() const { return marked_; }

  void NewGameStarted(const GameState& state) override;
  void HandDealt(const GameState& state) override;
  void HoldToggled(const GameState& state, int slot) override;
  void CardLookedAt(const GameState& state, int position, LookCharge charge,
                    std::int32_t cost) override;
  void HandDrawn(const GameState& state) override;
  void PlayChanged(const play::PlayModel& model) override;

 private:
  void MarkIfReady();
  void Clear();

  const play::PlayModel& model_;
  OddsLoader& loader_;
  ShowMarks show_;
  bool wanted_ = false;
  bool marked_ = false;
};

}  // namespace tabrill
