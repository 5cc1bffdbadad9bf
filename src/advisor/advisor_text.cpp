// SPDX-License-Identifier: GPL-3.0-or-later
#include "advisor_text.h"

#include <QStringList>
#include <cmath>

namespace tabrill::advisor {

namespace {

const QString kMinus = QStringLiteral("\u2212");

QString Signed(double value, int decimals, const QString& unit) {
  // A value that rounds to nothing shows no sign.
  const QString digits = QString::number(std::fabs(value), 'f', decimals);
  const bool zero = digits.toDouble() == 0.0;
  const QString sign = zero ? QString() : value < 0 ? kMinus : QStringLiteral("+");
  return sign + unit + digits;
}

}  // namespace

QString CardText(strategy::CardCode card) {
  static const char* const kRanks[] = {"2", "3",  "4", "5", "6", "7", "8",
                                       "9", "10", "J", "Q", "K", "A"};
  static const QString kSuits[] = {QStringLiteral("\u2663"), QStringLiteral("\u2666"),
                                   QStringLiteral("\u2665"), QStringLiteral("\u2660")};
  return QString::fromLatin1(kRanks[strategy::RankOf(card)]) + kSuits[strategy::SuitOf(card)];
}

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
  return KeptText(hand, 0x1f);
}

QString BetsText(double bets) {
  return Signed(bets, 4, QString());
}

QString DollarsText(double bets, std::int32_t bet) {
  return Signed(bets * bet, 2, QStringLiteral("$"));
}

}  // namespace tabrill::advisor
