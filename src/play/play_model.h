// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one model of play, between the rules and the windows beside the table.
//
// The rules say what happens, through the listeners, and where a hand stands, in the phase
// their steps set (GameState::phase). The model keeps, once for the whole program:
//  - what the player knows of the hand in play (HandKnowledge): the dealt cards, the holds, the
//    cut it was dealt with, the coming cards seen at their places, the bet it is played at,
//    and after the draw its final cards, the bonus card and the outcome;
//  - the cut in force for the coming deals (CutInForce, the one reading of the cut), and the
//    shares of each outcome under best play at that cut once they are counted;
//  - best play on the hand as the player knows it, from the strategy library, on the pay
//    table the rules own.
// The table's windows own one model and add it to the table's listeners before any window; the
// Advisor, the hint, the Statistics and the Pay Table read it, and watch it to hear when it
// changed. It never waits: advice comes once the counting tables are built and shares once
// they are counted, both on worker threads of the windows, which tell the model when done.
// Like every listener, it never changes the game.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "advice.h"
#include "best_play.h"
#include "cut.h"
#include "expected_shares.h"
#include "game_state.h"
#include "hand_knowledge.h"
#include "hand_listener.h"
#include "look_policy.h"

namespace tabrill::play {

// What best play with looks depends on: the hand as dealt, the places paid for and the cards
// seen, the money and the bet in force, and what the cut says of the bonus card.
struct LookQuestion {
  strategy::DealtHand dealt{};
  strategy::LookStage stage;
  strategy::LookMoney money;
  strategy::Situation situation = strategy::Situation::NoBonus();
};
bool SameQuestion(const LookQuestion& a, const LookQuestion& b);

// Best play with looks on a question: the values of stopping and of each paid move (empty when
// a place already paid for is still to be seen, which costs nothing and comes first), and what
// best play does next.
struct LookAdvice {
  std::optional<strategy::LookPolicy> policy;
  strategy::NextLook next;
};

// Works out best play with looks; blocks, up to seconds at some cuts (look_policy.h). The
// session's loader runs it on a worker thread.
LookAdvice WorkOutLooks(const LookQuestion& question);

class PlayModel;

// Hears that the model changed. Every method has an empty default.
class PlayWatcher {
 public:
  virtual ~PlayWatcher() = default;
  // The hand, its holds, the cards seen, the bet, the phase, the advice or the shares changed.
  virtual void PlayChanged(const PlayModel& /*model*/) {}
  // The cut in force changed (the options, a new game); its shares may not be counted yet.
  virtual void CutChanged(const PlayModel& /*model*/) {}
};

class PlayModel : public HandListener {
 public:
  // `state` is the game's, read only; it must outlive the model.
  explicit PlayModel(const GameState& state);

  // Watchers are told in the order they were added; one may leave while being told. Watching
  // changes nothing the model says, so a reader that may not change it can watch it.
  void Watch(PlayWatcher& watcher) const;
  void Unwatch(PlayWatcher& watcher) const;
  std::size_t WatcherCount() const { return watchers_.size(); }

  const GameState& State() const { return state_; }
  // Where the hand stands, as the rule steps left it.
  HandPhase Phase() const { return state_.phase; }
  // Between the deal and the draw: the holds are open and a look may still change them.
  bool HoldsOpen() const { return state_.phase == HandPhase::Dealt; }

  // What the player knows of the hand in play, or of the last hand until the next deal.
  const HandKnowledge& Hand() const { return hand_; }
  // The bet of the hand: the one it was played at once scored, whatever the bet is now.
  std::int32_t HandBet() const { return hand_.Bet(); }
  // The outcome of the hand just scored, until the next deal.
  const std::optional<Outcome>& JustScored() const { return hand_.Scored(); }

  // The hand as the player knew it before the latest look that showed a card, until the next
  // deal: what that look was worth is judged against it.
  const HandKnowledge& HandBeforeLook() const { return before_look_; }

  // The 32 holds of the hand as the player knows it, best first; nothing before the first
  // deal or while the counting tables are built. Counted once for each deal and each card seen
  // (what it depends on) and kept: a hold, the draw or the score leave it as it was.
  const std::optional<strategy::Advice>& Advice() const;
  // The best hold while the holds are open, else nothing.
  std::optional<HoldFlags> BestHold() const;
  // The counting tables were built: advice can now be given.
  void TablesBuilt();

  // What best play with looks depends on now, while the holds are open; else nothing.
  std::optional<LookQuestion> LookQuestionNow() const;
  // Best play with looks for the question now, once worked out; kept until the question
  // changes (a deal, a look, the money, the bet).
  const std::optional<LookAdvice>& Looks() const { return looks_; }
  // The looks worked out for `question`; kept only while it is still the question now.
  void KeepLooks(const LookQuestion& question, const LookAdvice& advice);
  // Best play with looks as it stood just before the latest charged or free look, and just
  // before the draw, when it was worked out by then; until the next deal.
  const std::optional<LookAdvice>& LooksBeforeLook() const { return looks_before_look_; }
  const std::optional<LookAdvice>& LooksAtDraw() const { return looks_at_draw_; }
  // What best play with looks depended on just before the latest look and just before the
  // draw, worked out or not: the money and the bet then, the places paid and the cards seen.
  // Until the next deal.
  const std::optional<LookQuestion>& QuestionBeforeLook() const { return question_before_look_; }
  const std::optional<LookQuestion>& QuestionAtDraw() const { return question_at_draw_; }

  // The cut of the coming deals.
  Cut CutNow() const { return CutInForce(state_); }
  // Whether a look at the coming cards would be refused now (LookRefused).
  bool LookRefusedNow() const;
  // The shares of each outcome at the cut now, once counted.
  std::optional<OutcomeShares> SharesNow() const;
  // The shares counted for `cut`; they serve every cut with the same bonus chances.
  void KeepShares(const Cut& cut, const OutcomeShares& shares);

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
  void GameOver(const GameState& state) override;

 private:
  // Tells the watchers, and of the cut first when it changed.
  void Changed();
  // The question of the hand in play whatever the phase; nothing once drawn.
  std::optional<LookQuestion> QuestionOfHand() const;

  const GameState& state_;
  HandKnowledge hand_;
  HandKnowledge before_look_;
  // The advice on hand_ once counted; empty until asked for after a deal or a card seen, and
  // while the counting tables are built.
  mutable std::optional<strategy::Advice> advice_;
  // The looks worked out for looks_question_, dropped as soon as it is no more the question.
  std::optional<LookQuestion> looks_question_;
  std::optional<LookAdvice> looks_;
  // The question as the watchers were last told it: a look has already taken its money off
  // the state when the model hears of it.
  std::optional<LookQuestion> question_told_;
  std::optional<LookQuestion> question_before_look_;
  std::optional<LookAdvice> looks_before_look_;
  std::optional<LookQuestion> question_at_draw_;
  std::optional<LookAdvice> looks_at_draw_;
  Cut told_cut_;
  std::map<ShareKey, OutcomeShares> shares_;
  mutable std::vector<PlayWatcher*> watchers_;
};

}  // namespace tabrill::play
