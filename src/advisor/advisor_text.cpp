// SPDX-License-Identifier: GPL-3.0-or-later
#include "advisor_text.h"

#include <QStringList>

#include "number_text.h"
#include "qt_text.h"

namespace tabrill::advisor {

// The rank and suit numbers index these lists directly, so their order must match RankOf and
// SuitOf: rank 0 is the 2 and rank 12 the ace, suit 0 clubs and suit 3 spades. The ranks are plain
// Latin-1, while the suit signs need Unicode literals.
QString CardText(strategy::CardCode card) {
  static const char* const kRanks[] = {"2", "3",  "4", "5", "6", "7", "8",
                                       "9", "10", "J", "Q", "K", "A"};
  static const QString kSuits[] = {QStringLiteral("\u2663"), QStringLiteral("\u2666"),
                                   QStringLiteral("\u2665"), QStringLiteral("\u2660")};
  return QString::fromLatin1(kRanks[strategy::RankOf(card)]) + kSuits[strategy::SuitOf(card)];
}

// Bit n of the mask stands for slot n, so a mask of 5 shows the cards of slots 0 and 2 and a dash
// in the other three.
QString HoldText(const strategy::DealtHand& dealt, std::uint8_t held) {
  QStringList places;
  for (int slot = 0; slot < strategy::kHandSize; ++slot) {
    places << ((held >> slot) & 1 ? CardText(dealt[static_cast<std::size_t>(slot)])
                                  : QStringLiteral("\u2013"));
  }
  return places.join(QStringLiteral("  "));
}

QString KeptText(const strategy::DealtHand& dealt, std::uint8_t held) {
  QStringList kept;
  for (int slot = 0; slot < strategy::kHandSize; ++slot) {
    if ((held >> slot) & 1) kept << CardText(dealt[static_cast<std::size_t>(slot)]);
  }
  return kept.isEmpty() ? QStringLiteral("nothing") : kept.join(QLatin1Char(' '));
}

QString HandText(const strategy::DealtHand& hand) {
  // 0x1f sets all five slot bits, so every card is listed and the word for an empty hold cannot
  // appear.
  return KeptText(hand, 0x1f);
}

// The places seen may have gaps, so each card carries its own place word instead of relying on its
// position in the list.
QString SeenText(const strategy::ComingCards& coming) {
  static const char* const kPlaces[] = {"first", "second", "third", "fourth", "fifth"};
  QStringList seen;
  for (std::size_t place = 0; place < coming.at.size(); ++place) {
    if (coming.at[place]) {
      seen << CardText(*coming.at[place]) + QLatin1Char(' ') + QLatin1String(kPlaces[place]);
    }
  }
  return seen.isEmpty() ? QString() : "Seen coming: " + seen.join(", ") + ".";
}

QString BetsText(double bets) {
  return ToQString(BetsNumberText(bets, 4, Sign::kGainToo));
}

QString DollarsText(double bets, std::int32_t bet) {
  return ToQString(MoneyText(bets * bet, 2, Sign::kGainToo));
}

// A cost is written without a plus sign, unlike a value or a win.
QString CostText(double bets, std::int32_t bet) {
  return ToQString(BetsNumberText(bets, 4, Sign::kLossOnly) + " bets (" +
                   MoneyText(bets * bet, 2, Sign::kLossOnly) + ")");
}

}  // namespace tabrill::advisor
