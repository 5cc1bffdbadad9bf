// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainer_text.h"

#include "number_text.h"

namespace tabrill::trainer {

namespace {

// Turns hands, hold masks and judgements into the English the trainer shows, without keeping any
// state. Cards are spelled by CardSymbol, holds by KeptCards and amounts by the bets and dollars
// helpers; the warnings and the mistake list put their sentences together from these pieces. Slots
// count from 0 here, so a slot must be a valid index into the hand before it is spelled.
std::string SlotCard(const strategy::DealtHand& hand, int slot) {
  return CardSymbol(hand[static_cast<std::size_t>(slot)]);
}

}  // namespace

// The order of both arrays is part of the card code: rank 0 is the two and 12 the ace, suits run
// clubs, diamonds, hearts, spades. Rank 8 with suit 2 therefore gives the ten of hearts.
std::string CardSymbol(strategy::CardCode card) {
  static const char* const kRanks[] = {"2", "3",  "4", "5", "6", "7", "8",
                                       "9", "10", "J", "Q", "K", "A"};
  static const char* const kSuits[] = {"\u2663", "\u2666", "\u2665", "\u2660"};
  return std::string(kRanks[strategy::RankOf(card)]) + kSuits[strategy::SuitOf(card)];
}

// Bit 0 of the mask stands for the leftmost card, so a mask of 5 (binary 00101) keeps the first
// and third cards, with one space between them and none at the ends.
std::string KeptCards(const strategy::DealtHand& dealt, std::uint8_t held) {
  std::string kept;
  for (int slot = 0; slot < strategy::kHandSize; ++slot) {
    if (((held >> slot) & 1) == 0) continue;
    if (!kept.empty()) kept += ' ';
    kept += SlotCard(dealt, slot);
  }
  return kept.empty() ? "nothing" : kept;
}

std::string HandCards(const strategy::DealtHand& hand) {
  // All five low bits set: the whole hand counts as kept.
  return KeptCards(hand, 0x1f);
}

std::string SignedBets(double bets) {
  return BetsNumberText(bets, 4, Sign::kGainToo);
}

std::string Bets(double bets) {
  return BetsNumberText(bets, 4, Sign::kLossOnly);
}

// Both 1 and -1 take the singular; zero reads "0 bets".
std::string WholeBets(int bets) {
  return BetsNumberText(bets, Sign::kLossOnly) + (bets == 1 || bets == -1 ? " bet" : " bets");
}

std::string Dollars(double dollars) {
  return MoneyText(dollars, 2, Sign::kLossOnly);
}

std::string HandInWords(strategy::HandClass hand_class) {
  switch (hand_class) {
    case strategy::HandClass::kRoyalFlush:
      return "a royal flush";
    case strategy::HandClass::kStraightFlush:
      return "a straight flush";
    case strategy::HandClass::kFourOfAKind:
      return "four of a kind";
    case strategy::HandClass::kFullHouse:
      return "a full house";
    case strategy::HandClass::kFlush:
      return "a flush";
    case strategy::HandClass::kStraight:
      return "a straight";
    case strategy::HandClass::kThreeOfAKind:
      return "three of a kind";
    case strategy::HandClass::kTwoPairs:
      return "two pairs";
    case strategy::HandClass::kUpperPair:
      return "jacks or better";
    case strategy::HandClass::kLowerPair:
      return "a lower pair";
    case strategy::HandClass::kNothing:
      return "nothing";
  }
  // Reached just for a value outside the enumeration, since each listed class returns above.
  return "nothing";
}

std::string HoldWarning(const strategy::DealtHand& dealt, const HoldJudgement& judgement,
                        std::int32_t bet) {
  // The cost is in bets and the dollars come from it before rounding: 0.12344 at a bet of $1000
  // reads 0.1234 bets but $123.44.
  const double cost = judgement.cost.ToDouble();
  return "Holding " + KeptCards(dealt, judgement.held) + " gives up " + Bets(cost) + " bets (" +
         Dollars(cost * bet) + "). Best play holds " + KeptCards(dealt, judgement.best_held) +
         " (" + SignedBets(judgement.best.ToDouble()) + " bets); yours is worth " +
         SignedBets(judgement.value.ToDouble()) + ".";
}

std::string BonusWarning(const strategy::DealtHand& drawn, strategy::CardCode bonus,
                         const BonusJudgement& judgement, std::int32_t bet) {
  const std::string card = CardSymbol(bonus);
  std::string choice;
  // The slot is read for a placement alone; a discard or a take names no card of the hand.
  switch (judgement.move) {
    case BonusMove::kDiscard:
      choice = "Discarding the bonus card " + card;
      break;
    case BonusMove::kTake:
      choice = "Taking the bonus card " + card;
      break;
    case BonusMove::kPlace:
      choice = "Putting the bonus card " + card + " in place of " + SlotCard(drawn, judgement.slot);
      break;
  }
  // A negative best slot means that discarding is best, so it must be tested before the slot is
  // used as an index.
  const std::string best =
      judgement.best_slot < 0
          ? "Best play discards it and keeps " + HandInWords(judgement.best_result)
          : "Best play puts it in place of " + SlotCard(drawn, judgement.best_slot) + " for " +
                HandInWords(judgement.best_result);
  // A take is judged before its slot is chosen, so its result is worded as the most the card can
  // make, not as a finished hand.
  const std::string yours = judgement.move == BonusMove::kTake      ? "taken, the most it makes is "
                            : judgement.move == BonusMove::kDiscard ? "yours keeps "
                                                                    : "yours makes ";
  // WholeBets writes no sign for a gain, so the plus is added here for values above zero: 3 reads
  // "+3 bets", 0 reads "0 bets". The cast comes before the product so that it is worked out in
  // floating point: a cost of 2 at $100 gives $200.00.
  return choice + " gives up " + WholeBets(judgement.Cost()) + " (" +
         Dollars(static_cast<double>(judgement.Cost()) * bet) + "). " + best + " (" +
         (judgement.best > 0 ? "+" : "") + WholeBets(judgement.best) + "); " + yours +
         HandInWords(judgement.result) + " (" + (judgement.value > 0 ? "+" : "") +
         WholeBets(judgement.value) + ").";
}

std::string HoldPlay(const strategy::DealtHand& dealt, std::uint8_t held) {
  // An empty hold has its own wording, as KeptCards would make it "held nothing".
  return held == 0 ? "drew five cards" : "held " + KeptCards(dealt, held);
}

std::string BonusPlay(const strategy::DealtHand& drawn, strategy::CardCode bonus,
                      const BonusJudgement& judgement) {
  const std::string card = CardSymbol(bonus);
  switch (judgement.move) {
    case BonusMove::kDiscard:
      return "discarded the bonus card " + card;
    case BonusMove::kTake:
      return "took the bonus card " + card;
    case BonusMove::kPlace:
      return "put the bonus card " + card + " in place of " + SlotCard(drawn, judgement.slot);
  }
  return {};
}

std::string BestBonusPlay(const strategy::DealtHand& drawn, strategy::CardCode /*bonus*/,
                          const BonusJudgement& judgement) {
  // As in the warning, a negative slot stands for a discard and must not reach SlotCard.
  if (judgement.best_slot < 0) return "discard it: " + HandInWords(judgement.best_result);
  return "put it in place of " + SlotCard(drawn, judgement.best_slot) + ": " +
         HandInWords(judgement.best_result);
}

}  // namespace tabrill::trainer
