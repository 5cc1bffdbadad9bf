// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "best_play.h"
#include "game_state.h"
#include "hand_listener.h"
#include "odds_loader.h"
#include "play_model.h"

namespace tabrill {

// The table's hint: what best play does next in the hand as the player knows it (the cut, the
// cards seen, the money and the bet included), read from the model of play, so it works with
// the Advisor window closed: the cards to hold, or the look that comes first where best play
// with looks looks (open View Cards, move its slider, look at a place paid for). The first
// hint has the loader build the counting tables and work out best play with looks, and marks
// once they are ready; the marks go at the next toggle, look, deal, draw or new game.
class TableHint : public QObject, public HandListener, public play::PlayWatcher {
  Q_OBJECT

 public:
  // What the hint marks: the slots to hold, or the look best play takes first.
  struct Marks {
    play::HoldFlags hold{};
    std::string look;  // "open View Cards" and the like; empty when best play holds now
  };
  // `show` marks them; no slot and no look takes every mark away.
  using ShowMarks = std::function<void(const Marks&)>;
  // Watches `model`, which with `loader` must outlive the hint.
  TableHint(const play::PlayModel& model, OddsLoader& loader, ShowMarks show,
            QObject* parent = nullptr);
  ~TableHint() override;

  // Marks what best play does next in the hand in play: now, or as soon as it is worked out.
  // Does nothing unless the holds are open.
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
