// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording_listener.h"

namespace tabrill::testing {

namespace {

// Turns each listener call into a line of text appended to steps in order of arrival, so a test
// can compare a whole course of play with plain strings. The calls only read the game state.
// Outcome names are looked up by the enum's numeric value, so this array must keep the order of
// Outcome, from RoyalFlush at 0 to Nothing at 10.
const char* const kOutcomeNames[] = {"RoyalFlush", "StraightFlush", "FourOfAKind",  "FullHouse",
                                     "Flush",      "Straight",      "ThreeOfAKind", "TwoPairs",
                                     "UpperPair",  "LowerPair",     "Nothing"};

const char* ChargeName(LookCharge charge) {
  switch (charge) {
    case LookCharge::Charged:
      return "charged";
    case LookCharge::Free:
      return "free";
    case LookCharge::Refused:
      return "refused";
  }
  return "?";
}

}  // namespace

void RecordingListener::NewGameStarted(const GameState&) {
  steps.push_back("new game");
}

void RecordingListener::HandDealt(const GameState&) {
  steps.push_back("dealt");
}

void RecordingListener::HoldToggled(const GameState& state, int slot) {
  // Reads Held as it stands at the call; only the value 1 is written as on.
  steps.push_back("hold " + std::to_string(slot) + (state.Held[slot] == 1 ? " on" : " off"));
}

void RecordingListener::CardLookedAt(const GameState&, int position, LookCharge charge,
                                     std::int32_t cost) {
  steps.push_back("look " + std::to_string(position) + " " + ChargeName(charge) + " " +
                  std::to_string(cost));
}

void RecordingListener::SettingsChanged(const GameState& state) {
  // The card number appears only for a numbered cut: "settings bet 100 cut 1" against "settings
  // bet 100 cut random".
  steps.push_back("settings bet " + std::to_string(state.Bet) + " cut " +
                  (state.CutAtNumber == 1 ? std::to_string(state.CutCard) : "random"));
}

void RecordingListener::HandDrawn(const GameState&) {
  steps.push_back("drawn");
}

void RecordingListener::BonusOffered(const GameState& state) {
  // Picture is the index PictureNamed returns, so a test can build the expected line from a short
  // card name.
  steps.push_back("bonus offered " + std::to_string(state.BonusCard.Picture));
}

void RecordingListener::BonusTaken(const GameState&) {
  steps.push_back("bonus taken");
}

void RecordingListener::BonusPlaced(const GameState&, int slot) {
  steps.push_back("bonus placed " + std::to_string(slot));
}

void RecordingListener::BonusDiscarded(const GameState&) {
  steps.push_back("bonus discarded");
}

void RecordingListener::HandScored(const GameState&, Outcome outcome, std::int32_t amount) {
  // Starts from a std::string because two character pointers cannot be joined with +.
  steps.push_back(std::string("scored ") + kOutcomeNames[static_cast<int>(outcome)] + " " +
                  std::to_string(amount));
}

void RecordingListener::GameOver(const GameState&) {
  steps.push_back("game over");
}

}  // namespace tabrill::testing
