// SPDX-License-Identifier: GPL-3.0-or-later
#include "play_text.h"

#include "number_text.h"

namespace tabrill::play {

std::string CardText(strategy::CardCode card) {
  static const char* const kRanks[] = {"2", "3",  "4", "5", "6", "7", "8",
                                       "9", "10", "J", "Q", "K", "A"};
  static const char* const kSuits[] = {"\u2663", "\u2666", "\u2665", "\u2660"};
  return std::string(kRanks[strategy::RankOf(card)]) + kSuits[strategy::SuitOf(card)];
}

std::string HoldText(const strategy::DealtHand& dealt, std::uint8_t held) {
  std::string text;
  for (int slot = 0; slot < strategy::kHandSize; ++slot) {
    if (slot > 0) text += "  ";
    text += (held >> slot) & 1 ? CardText(dealt[static_cast<std::size_t>(slot)]) : "\u2013";
  }
  return text;
}

std::string KeptText(const strategy::DealtHand& dealt, std::uint8_t held) {
  std::string kept;
  for (int slot = 0; slot < strategy::kHandSize; ++slot) {
    if (((held >> slot) & 1) == 0) continue;
    if (!kept.empty()) kept += ' ';
    kept += CardText(dealt[static_cast<std::size_t>(slot)]);
  }
  return kept.empty() ? "nothing" : kept;
}

std::string HandText(const strategy::DealtHand& hand) {
  return KeptText(hand, 0x1f);
}

std::string SeenText(const strategy::ComingCards& coming) {
  static const char* const kPlaces[] = {"first", "second", "third", "fourth", "fifth"};
  std::string seen;
  for (std::size_t place = 0; place < coming.at.size(); ++place) {
    if (!coming.at[place]) continue;
    if (!seen.empty()) seen += ", ";
    seen += CardText(*coming.at[place]) + ' ' + kPlaces[place];
  }
  return seen.empty() ? seen : "Seen coming: " + seen + ".";
}

std::string PlaceText(int place) {
  static const char* const kNames[] = {"next", "2nd", "3rd", "4th", "5th"};
  return place >= 0 && place < strategy::ComingCards::kPlaces ? kNames[place] : "a";
}

std::string NextLookText(const strategy::DealtHand& dealt, const strategy::NextLook& next) {
  switch (next.step) {
    case strategy::NextLook::Step::kOpen:
      return "open View Cards";
    case strategy::NextLook::Step::kMoveTo:
      return "move the slider to the " + PlaceText(next.place - 1) + " card";
    case strategy::NextLook::Step::kLookBack:
      return "look at the " + PlaceText(next.place - 1) + " card, paid for";
    case strategy::NextLook::Step::kHold:
      break;
  }
  return next.held == 0 ? "draw five cards" : "hold " + KeptText(dealt, next.held);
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
  return "nothing";
}

std::string SignedBetsText(double bets) {
  return BetsNumberText(bets, 4, Sign::kGainToo);
}

std::string BetsText(double bets) {
  return BetsNumberText(bets, 4, Sign::kLossOnly);
}

std::string NetBetsText(int bets) {
  return BetsNumberText(std::int64_t{bets}, Sign::kGainToo);
}

std::string WholeBetsText(int bets) {
  return BetsNumberText(bets, Sign::kLossOnly) + (bets == 1 || bets == -1 ? " bet" : " bets");
}

std::string DollarsText(double dollars) {
  return MoneyText(dollars, 2, Sign::kLossOnly);
}

std::string SignedDollarsText(double dollars) {
  return MoneyText(dollars, 2, Sign::kGainToo);
}

std::string CostText(double bets, double dollars) {
  return BetsText(bets) + " bets (" + DollarsText(dollars) + ")";
}

}  // namespace tabrill::play
