// SPDX-License-Identifier: GPL-3.0-or-later
#include "play_text.h"

#include <cctype>

#include "card_text.h"
#include "pay_table.h"

namespace tabrill::play {

namespace {

// Builds UTF-8 strings from card codes, hold masks, coming cards and amounts; nothing is kept
// between calls but constant name tables. The card texts rest on one another: HandText calls
// KeptText, which calls CardText, and NextLookText joins MoveText, PlaceText and KeptText, so a
// change to a lower one shows in those above. The amount functions choose only the decimals, the
// sign and the words around a number, and leave its form to BetsNumberText and MoneyText.
const char* SuitSymbol(strategy::CardCode card) {
  static const char* const kSuits[] = {"\u2663", "\u2666", "\u2665", "\u2660"};
  return kSuits[strategy::SuitOf(card)];
}

}  // namespace

std::string CardText(strategy::CardCode card, TextForm form) {
  if (form == TextForm::kCommandLine) return strategy::CardName(card);
  // Indexed by RankOf, so the order from deuce to ace must match the rank codes. Ten is the one
  // rank here with two characters.
  static const char* const kRanks[] = {"2", "3",  "4", "5", "6", "7", "8",
                                       "9", "10", "J", "Q", "K", "A"};
  return kRanks[strategy::RankOf(card)] + std::string(SuitSymbol(card));
}

std::string CardFaceText(strategy::CardCode card) {
  return strategy::CardName(card).substr(0, 1) + SuitSymbol(card);
}

std::string HoldText(const strategy::DealtHand& dealt, std::uint8_t held) {
  std::string text;
  for (int slot = 0; slot < strategy::kHandSize; ++slot) {
    if (slot > 0) text += "  ";
    // Bit 0 of the mask is slot 1: a mask of 3 keeps the first two cards and leaves three dashes.
    text += (held >> slot) & 1 ? CardText(dealt[static_cast<std::size_t>(slot)]) : "\u2013";
  }
  return text;
}

std::string KeptText(const strategy::DealtHand& dealt, std::uint8_t held, TextForm form) {
  std::string kept;
  for (int slot = 0; slot < strategy::kHandSize; ++slot) {
    if (((held >> slot) & 1) == 0) continue;
    if (!kept.empty()) kept += ' ';
    kept += CardText(dealt[static_cast<std::size_t>(slot)], form);
  }
  if (!kept.empty()) return kept;
  return form == TextForm::kWindow ? "nothing" : "-";
}

std::string HandText(const strategy::DealtHand& hand, TextForm form) {
  // 0x1f sets all five slot bits, so KeptText skips no card and never falls back to its text for
  // an empty hold.
  return KeptText(hand, 0x1f, form);
}

std::string SeenText(const strategy::ComingCards& coming) {
  static const char* const kPlaces[] = {"first", "second", "third", "fourth", "fifth"};
  std::string seen;
  for (std::size_t place = 0; place < coming.at.size(); ++place) {
    // The ordinal follows the place, not the count of cards seen: with places 0 and 2 seen, the
    // second card listed is still "third".
    if (!coming.at[place]) continue;
    if (!seen.empty()) seen += ", ";
    seen += CardText(*coming.at[place]) + ' ' + kPlaces[place];
  }
  return seen.empty() ? seen : "Seen coming: " + seen + ".";
}

std::string ComingText(const strategy::ComingCards& coming) {
  // Unseen places are trimmed from the end only. With places 0 and 2 seen, the count falls from 5
  // to 3, and place 1 remains as "-" to hold the later card in position. With none seen it falls
  // to 0 and the text is empty.
  std::size_t places = coming.at.size();
  while (places > 0 && !coming.at[places - 1]) --places;
  std::string text;
  for (std::size_t place = 0; place < places; ++place) {
    if (place > 0) text += ' ';
    text += coming.at[place] ? CardText(*coming.at[place], TextForm::kCommandLine) : "-";
  }
  return text;
}

std::string PlaceText(int place) {
  static const char* const kNames[] = {"next", "2nd", "3rd", "4th", "5th"};
  // The range is tested before the table is read; a place outside it gives "a".
  return place >= 0 && place < strategy::ComingCards::kPlaces ? kNames[place] : "a";
}

std::string MoveText(int place, TextForm form) {
  // Moves count places from 1 while PlaceText counts from 0, hence the minus one below: place 3
  // asks for PlaceText(2), "3rd". Place 1 is answered before the form is looked at, so it reads
  // alike in both.
  if (place == 1) return "open View Cards";
  return form == TextForm::kWindow ? "move the slider to the " + PlaceText(place - 1) + " card"
                                   : "move to place " + std::to_string(place);
}

std::string NextLookText(const strategy::DealtHand& dealt, const strategy::NextLook& next) {
  switch (next.step) {
    case strategy::NextLook::Step::kOpen:
    case strategy::NextLook::Step::kMoveTo:
      return MoveText(next.place);
    case strategy::NextLook::Step::kLookBack:
      return "look at the " + PlaceText(next.place - 1) + " card, paid for";
    case strategy::NextLook::Step::kHold:
      break;
  }
  // Reached for kHold only, as the other steps return above. An empty mask keeps no card, so it is
  // worded as a full draw.
  return next.held == 0 ? "draw five cards" : "hold " + KeptText(dealt, next.held);
}

std::string HandInWords(strategy::HandClass hand_class) {
  std::string words(strategy::HandClassName(hand_class));
  // The cast to unsigned char is needed because std::tolower is undefined for negative char values
  // other than EOF.
  words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
  switch (hand_class) {
    case strategy::HandClass::kFourOfAKind:
    case strategy::HandClass::kThreeOfAKind:
    case strategy::HandClass::kTwoPairs:
    case strategy::HandClass::kUpperPair:
    case strategy::HandClass::kNothing:
      return words;
    default:
      // A hand counted one by one.
      return "a " + words;
  }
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
  // Minus one takes the singular as well; 0 reads "0 bets".
  return BetsNumberText(bets, Sign::kLossOnly) + (bets == 1 || bets == -1 ? " bet" : " bets");
}

std::string DollarsText(double dollars) {
  return MoneyText(dollars, 2, Sign::kLossOnly);
}

std::string SignedDollarsText(double dollars) {
  return MoneyText(dollars, 2, Sign::kGainToo);
}

// The two amounts are printed as given, with no check of one against the other, so the caller must
// work out both at the same bet.
std::string CostText(double bets, double dollars) {
  return BetsText(bets) + " bets (" + DollarsText(dollars) + ")";
}

std::string PercentText(double percent) {
  return BetsNumberText(percent, 1, Sign::kLossOnly) + "%";
}

std::string ShareText(double share) {
  const double percent = share * 100.0;
  // Three decimals are used strictly between 0 and 1 percent: a share of 0.00002 is 0.002 percent
  // and would show as zero with one decimal. A share of exactly 0 keeps one decimal.
  return BetsNumberText(percent, percent > 0 && percent < 1 ? 3 : 1, Sign::kLossOnly) + "%";
}

}  // namespace tabrill::play
