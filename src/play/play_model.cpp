// SPDX-License-Identifier: GPL-3.0-or-later
#include "play_model.h"

#include <algorithm>

#include "paid_look.h"

namespace tabrill::play {

namespace {

// Keeps the state of play that the windows share and tells its watchers of each change. Game
// events update the hand record, drop what no longer holds and end in Changed, which refreshes the
// look question, discards outdated look advice and notifies. Results worked out elsewhere come
// back through KeepLooks and KeepShares. Hold advice is counted when first asked for and kept
// until a deal, a look or newly built tables reset it.
bool SameSituation(const strategy::Situation& a, const strategy::Situation& b) {
  for (int draws = 0; draws <= kHandSize; ++draws) {
    // Compares the bonus chance after 0 to 5 cards drawn, so two cuts with equal chances count as
    // the same.
    if (a.BonusChanceIn52(draws) != b.BonusChanceIn52(draws)) return false;
  }
  return a.CutUnknown() == b.CutUnknown();
}

}  // namespace

bool SameQuestion(const LookQuestion& a, const LookQuestion& b) {
  // The holds are not part of a question, so toggling one keeps the look advice, while a change of
  // money or bet drops it.
  return a.dealt == b.dealt && a.stage.paid_up_to == b.stage.paid_up_to &&
         a.stage.seen.at == b.stage.seen.at && a.money.money == b.money.money &&
         a.money.bet == b.money.bet && SameSituation(a.situation, b.situation);
}

LookAdvice WorkOutLooks(const LookQuestion& question) {
  const strategy::PayTable& pay = GamePay();
  strategy::PrepareLookTables(pay, question.situation);
  LookAdvice advice;
  advice.next = strategy::BestNextLook(question.dealt, question.stage, question.money,
                                       question.situation, pay);
  // `policy` stays at its default for kLookBack, so read `next.step` before using it.
  if (advice.next.step != strategy::NextLook::Step::kLookBack) {
    advice.policy = strategy::BestLooks(question.dealt, question.stage, question.money,
                                        question.situation, pay);
  }
  return advice;
}

PlayModel::PlayModel(const GameState& state) : state_(state), told_cut_(CutInForce(state)) {}

// Only the pointer is stored: a watcher has to call Unwatch before it is destroyed.
void PlayModel::Watch(PlayWatcher& watcher) const {
  watchers_.push_back(&watcher);
}

void PlayModel::Unwatch(PlayWatcher& watcher) const {
  watchers_.erase(std::remove(watchers_.begin(), watchers_.end(), &watcher), watchers_.end());
}

const std::optional<strategy::Advice>& PlayModel::Advice() const {
  // Kept only once counted: the tables may be built on their worker before the model hears it.
  if (!advice_) advice_ = AdviceFor(hand_);
  return advice_;
}

// The hand supplies the cards, places and cut, but money and bet come from the live state, so a
// payment changes the question at once.
std::optional<LookQuestion> PlayModel::QuestionOfHand() const {
  if (!hand_.HasHand() || hand_.Drawn()) return std::nullopt;
  LookQuestion question;
  question.dealt = hand_.Dealt();
  question.stage.paid_up_to = hand_.PlacesPaid();
  question.stage.seen = hand_.Coming();
  question.money = {state_.Money, state_.Bet};
  question.situation = hand_.Situation();
  return question;
}

std::optional<LookQuestion> PlayModel::LookQuestionNow() const {
  if (!HoldsOpen()) return std::nullopt;
  return QuestionOfHand();
}

void PlayModel::KeepLooks(const LookQuestion& question, const LookAdvice& advice) {
  const auto now = LookQuestionNow();
  // An answer can arrive after the hand has moved on; it is kept only if its question still
  // matches the current one.
  if (!now || !SameQuestion(*now, question)) return;
  looks_question_ = question;
  looks_ = advice;
  Changed();
}

bool PlayModel::LookRefusedNow() const {
  return LookRefused(state_);
}

std::optional<HoldFlags> PlayModel::BestHold() const {
  if (!HoldsOpen()) return std::nullopt;
  const auto advice = Advice();
  if (!advice) return std::nullopt;
  return FlagsOf(advice->Best().held);
}

void PlayModel::TablesBuilt() {
  // The next call to Advice counts afresh from the finished tables.
  advice_.reset();
  Changed();
}

std::optional<OutcomeShares> PlayModel::SharesNow() const {
  const auto found = shares_.find(ShareKeyOf(CutNow()));
  if (found == shares_.end()) return std::nullopt;
  return found->second;
}

void PlayModel::KeepShares(const Cut& cut, const OutcomeShares& shares) {
  // Stored by bonus chances and not by the cut itself, so one count serves all cuts with the same
  // key.
  shares_[ShareKeyOf(cut)] = shares;
  Changed();
}

void PlayModel::Changed() {
  // Until the next call this holds the question as last told; CardLookedAt and HandDrawn rely on
  // that to save the state from before their event.
  question_told_ = LookQuestionNow();
  if (looks_) {
    // `looks_question_` is set and reset together with `looks_`, so it can be read here without
    // its own test.
    if (!question_told_ || !SameQuestion(*question_told_, *looks_question_)) {
      looks_.reset();
      looks_question_.reset();
    }
  }
  // Loops over a copy, because a watcher may call Watch or Unwatch while it is being told, which
  // would invalidate iterators of `watchers_`.
  const std::vector<PlayWatcher*> now = watchers_;
  const Cut cut = CutNow();
  if (cut != told_cut_) {
    // Updated before the calls, so a nested Changed does not announce the same cut again.
    told_cut_ = cut;
    for (PlayWatcher* watcher : now) watcher->CutChanged(*this);
  }
  for (PlayWatcher* watcher : now) {
    // One told earlier may have taken another away.
    if (std::find(watchers_.begin(), watchers_.end(), watcher) != watchers_.end()) {
      watcher->PlayChanged(*this);
    }
  }
}

void PlayModel::NewGameStarted(const GameState& state) {
  hand_.Follow(state);
  Changed();
}

void PlayModel::HandDealt(const GameState& state) {
  hand_.Deal(state);
  // Before any look, the hand before the look is simply the hand as dealt.
  before_look_ = hand_;
  advice_.reset();
  question_before_look_.reset();
  looks_before_look_.reset();
  question_at_draw_.reset();
  looks_at_draw_.reset();
  Changed();
}

void PlayModel::HoldToggled(const GameState& state, int /*slot*/) {
  // Advice covers the dealt cards, coming cards and situation but not the holds, so it needs no
  // reset here.
  hand_.Follow(state);
  Changed();
}

void PlayModel::CardLookedAt(const GameState& state, int position, LookCharge charge,
                             std::int32_t /*cost*/) {
  // A refused look showed nothing and took nothing.
  if (charge == LookCharge::Refused) return;
  if (HoldsOpen()) {
    // The looks kept so far were worked out for the hand as it stood before this look (the
    // money it took is already off the state).
    question_before_look_ = question_told_;
    looks_before_look_ = looks_;
    // Copied before Look adds the new card, so that it matches the question and looks saved above.
    before_look_ = hand_;
    hand_.Look(state, position);
    advice_.reset();
  }
  // Run even when the holds are closed, so that a changed bet is still picked up until the hand is
  // scored.
  hand_.Follow(state);
  Changed();
}

void PlayModel::SettingsChanged(const GameState& state) {
  hand_.Follow(state);
  Changed();
}

void PlayModel::HandDrawn(const GameState& state) {
  // Saved before Draw: a drawn hand has no look question, so Changed then clears `looks_`.
  question_at_draw_ = question_told_;
  looks_at_draw_ = looks_;
  hand_.Draw(state);
  Changed();
}

void PlayModel::BonusOffered(const GameState& state) {
  hand_.OfferBonus(state);
  Changed();
}

void PlayModel::BonusTaken(const GameState& state) {
  hand_.Follow(state);
  Changed();
}

void PlayModel::BonusPlaced(const GameState& state, int /*slot*/) {
  hand_.PlaceBonus(state);
  Changed();
}

void PlayModel::BonusDiscarded(const GameState& state) {
  hand_.Follow(state);
  Changed();
}

void PlayModel::HandScored(const GameState& state, Outcome outcome, std::int32_t /*amount*/) {
  hand_.Score(state, outcome);
  Changed();
}

void PlayModel::GameOver(const GameState& /*state*/) {
  Changed();
}

}  // namespace tabrill::play
