// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules_cards.h"

namespace tabrill::strategy {

namespace {

// Converts cards between the rules' numbering and card codes, with ranks shifted so that the ace
// is highest. The two suit tables undo each other and must change together; slot 0 of the first
// only pads suits that count from 1.
constexpr int kSuitCodeOfRulesSuit[5] = {0, 2, 1, 0, 3};  // hearts, diamonds, clubs, spades
constexpr int kRulesSuitOfSuitCode[4] = {3, 2, 1, 4};     // clubs, diamonds, hearts, spades

}  // namespace

CardCode FromRulesCard(const Card& card) {
  // A two becomes 0, a king 11 and the ace 12.
  const int rank = card.Rank == 1 ? 12 : card.Rank - 2;
  return MakeCard(rank, kSuitCodeOfRulesSuit[card.Suit]);
}

Card ToRulesCard(CardCode card) {
  Card rec;
  rec.Rank = static_cast<std::int16_t>(RankOf(card) == 12 ? 1 : RankOf(card) + 2);
  rec.Suit = static_cast<std::int16_t>(kRulesSuitOfSuitCode[SuitOf(card)]);
  rec.Picture = PictureOf(rec);
  return rec;
}

}  // namespace tabrill::strategy
