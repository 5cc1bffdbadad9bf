// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "advice.h"
#include "card_code.h"
#include "coming_cards.h"
#include "cut.h"
#include "game_state.h"
#include "outcome.h"
#include "situation.h"

namespace tabrill::play {

// What the player knows of the hand in play, from the deal until the next one: the dealt
// cards, the holds, the cut it was dealt with, the coming cards seen through the view window
// at their places, the bet it is played at, and once drawn the final cards, the bonus card and
// the outcome. The steps are told in the order of the hand; each keeps what the table shows.
class HandKnowledge {
 public:
  // The view window reaches the five cards a draw can deal.
  static constexpr int kLookReach = strategy::ComingCards::kPlaces;

  // A new deal: the hand on the table, dealt with the cut in force, nothing held or seen.
  void Deal(const GameState& state);
  // The holds and the bet as they stand: the holds until the draw, the bet until the score.
  void Follow(const GameState& state);
  // The card at deck `position` was shown before the draw (a look charged or already paid
  // for). Positions past 52, as the view window's slider counts them, go on at 1.
  void Look(const GameState& state, int position);
  // The draw: the hold drawn to and the cards it brought, in the table's order.
  void Draw(const GameState& state);
  void OfferBonus(const GameState& state);
  // The bonus card went into its slot: the final cards as the table shows them.
  void PlaceBonus(const GameState& state);
  // The hand settled at the bet on the table; that bet stays the hand's.
  void Score(const GameState& state, Outcome outcome);

  bool HasHand() const { return has_hand_; }
  const strategy::DealtHand& Dealt() const { return dealt_; }
  // The player's hold: as it stands before the draw, the one drawn to after it.
  std::uint8_t Held() const { return held_; }
  bool Drawn() const { return drawn_; }
  // The cards on the table after the draw, slot 1 first (the bonus card in its slot once placed).
  const strategy::DealtHand& Final() const { return final_; }
  const std::optional<strategy::CardCode>& BonusCard() const { return bonus_card_; }
  const std::optional<Outcome>& Scored() const { return scored_; }
  // The bet the hand is played at: the table's until the hand is scored, then the one it
  // was scored at.
  std::int32_t Bet() const { return bet_; }

  // The cut the hand was dealt with, and what it says of the bonus card.
  Cut CutAtDeal() const { return cut_; }
  const strategy::Situation& Situation() const { return situation_; }
  // The coming cards seen, by place from the next card on; a place not looked at is empty.
  const strategy::ComingCards& Coming() const { return seen_; }
  // What the next look, at the first place not looked at, costs in bets (0 when paid for).
  int NextLookCostInBets() const;
  // The places paid for this deal, counted from the next card: 0 before View Cards is opened,
  // 5 once the fifth coming card was paid for.
  int PlacesPaid() const { return paid_through_ + 1; }

  // The latest look before the draw: the place it showed from the next card on (0..4) and the
  // card there. Nothing before the first look of the hand.
  struct SeenCard {
    int place = 0;
    strategy::CardCode card = 0;
  };
  const std::optional<SeenCard>& LatestLook() const { return latest_look_; }

 private:
  bool has_hand_ = false;
  bool drawn_ = false;
  strategy::DealtHand dealt_{};
  std::uint8_t held_ = 0;
  strategy::DealtHand final_{};
  std::optional<strategy::CardCode> bonus_card_;
  std::optional<Outcome> scored_;
  std::int32_t bet_ = 0;
  Cut cut_;
  strategy::Situation situation_ = strategy::Situation::NoBonus();
  int deck_pos_ = 1;
  // seen_.at[k]: the card k places after the next one, once shown.
  strategy::ComingCards seen_;
  // The furthest place past the next card paid for this deal; -1 for none.
  int paid_through_ = -1;
  std::optional<SeenCard> latest_look_;
};

}  // namespace tabrill::play
