// SPDX-License-Identifier: GPL-3.0-or-later
#include "pay_table_window.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "design_style.h"
#include "number_text.h"
#include "pay_table_access.h"
#include "qt_text.h"
#include "table_palette.h"

namespace tabrill {

namespace {

// Builds a window of ten fixed lines under three headings, then keeps two things current: the
// dollar amounts for the bet in force and the mark on the scored line. The constructor makes the
// labels, hands them to a PayTableAccess, fills the window by calling PlayChanged itself and only
// then starts watching the model. PlayChanged runs ShowBet and then MarkLine, which passes the
// marked line on to the access, so screen and screen reader agree.
QString BetsText(int multiplier) {
  if (multiplier > 0) return QString("%1 \u00d7 bet").arg(multiplier);
  return multiplier == 0 ? QStringLiteral("bet back") : QStringLiteral("loses the bet");
}

// A label as wide as its text in bold, so that marking its line does not widen the table.
void ReserveBoldWidth(QLabel& label) {
  QFont bold = label.font();
  bold.setBold(true);
  const QMargins margins = label.contentsMargins();
  const int wanted =
      QFontMetrics(bold).horizontalAdvance(label.text()) + margins.left() + margins.right();
  // Only ever raises the minimum, so a column does not shrink again when a lower bet gives shorter
  // amounts.
  if (label.minimumWidth() < wanted) label.setMinimumWidth(wanted);
}

QLabel* MakeLabel(const QString& text, const QFont& font, Qt::Alignment alignment,
                  QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->setAlignment(alignment | Qt::AlignVCenter);
  return label;
}

}  // namespace

PayTableWindow::PayTableWindow(const play::PlayModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window), model_(model) {
  setObjectName("PayTableWindow");
  setWindowTitle("Pay Table");
  PaintOnFelt(*this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(18, 14, 18, 14);
  layout->setSpacing(8);

  const QFont headFont = SerifFont(13, true);
  const QFont rowFont = SerifFont(13, false);
  // The lines in a widget of their own, which a screen reader reads as a table.
  auto* lines = new QWidget(this);
  lines->setObjectName("PayLines");
  auto* grid = new QGridLayout(lines);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(0);
  grid->setVerticalSpacing(2);
  auto* handHeader = MakeLabel("Hand", headFont, Qt::AlignLeft, lines);
  auto* paysHeader = MakeLabel("Pays", headFont, Qt::AlignRight, lines);
  dollarsHeader_ = MakeLabel("", headFont, Qt::AlignRight, lines);
  dollarsHeader_->setObjectName("PayDollarsHeader");
  // The same margins as the lines below, so each heading stands over its column.
  handHeader->setContentsMargins(8, 3, 24, 6);
  paysHeader->setContentsMargins(0, 3, 24, 6);
  dollarsHeader_->setContentsMargins(0, 3, 8, 6);
  grid->addWidget(handHeader, 0, 0);
  grid->addWidget(paysHeader, 0, 1);
  grid->addWidget(dollarsHeader_, 0, 2);

  for (int i = 0; i < kPayLines; ++i) {
    const int gridRow = i + 1;
    // One strip behind the three cells, so the mark of a scored hand spans the whole line.
    auto* row = new QWidget(lines);
    row->setObjectName(QString("PayRow%1").arg(i + 1));
    // The strip is made before the labels, which are its siblings, and so is stacked beneath them;
    // made later, it would cover their text once filled.
    grid->addWidget(row, gridRow, 0, 1, 3);
    Line& line = lines_[static_cast<std::size_t>(i)];
    line.row = row;
    line.hand = MakeLabel(ToQString(PayLineName(i)), rowFont, Qt::AlignLeft, lines);
    line.bets =
        MakeLabel(BetsText(PayRowOf(PayLineOutcome(i)).multiplier), rowFont, Qt::AlignRight, lines);
    line.dollars = MakeLabel("", rowFont, Qt::AlignRight, lines);
    line.hand->setObjectName(QString("PayHand%1").arg(i + 1));
    line.bets->setObjectName(QString("PayBets%1").arg(i + 1));
    line.dollars->setObjectName(QString("PayDollars%1").arg(i + 1));
    line.hand->setContentsMargins(8, 3, 24, 3);
    line.bets->setContentsMargins(0, 3, 24, 3);
    line.dollars->setContentsMargins(0, 3, 8, 3);
    grid->addWidget(line.hand, gridRow, 0);
    grid->addWidget(line.bets, gridRow, 1);
    grid->addWidget(line.dollars, gridRow, 2);
    // Measured after font, text and margins are set, since the width comes from all three. The
    // dollars have no text yet and are measured in ShowBet.
    ReserveBoldWidth(*line.hand);
    ReserveBoldWidth(*line.bets);
  }
  grid->setColumnStretch(0, 1);
  layout->addWidget(lines);
  std::vector<PayTableAccess::Row> cells;
  // Pushed in line order, so a line number in MarkLine is also the row number in the access.
  for (const Line& line : lines_) cells.push_back({line.hand, line.bets, line.dollars});
  // Owned by the lines widget. It must exist before PlayChanged below, as MarkLine uses access_
  // without a check.
  access_ = new PayTableAccess(*lines, {handHeader, paysHeader, dollarsHeader_}, std::move(cells));

  auto* note = MakeLabel(
      "No money is taken at the deal. A win adds its amount to your money; jacks or better "
      "(a pair of jacks, queens, kings or aces) leaves it as it was; a lower pair or nothing "
      "takes one bet.",
      SerifFont(10, false), Qt::AlignLeft, this);
  note->setObjectName("PayNote");
  note->setWordWrap(true);
  layout->addWidget(note);

  PlayChanged(model_);
  model_.Watch(*this);
}

PayTableWindow::~PayTableWindow() {
  // The model outlives the window and must not go on calling it.
  model_.Unwatch(*this);
}

void PayTableWindow::PlayChanged(const play::PlayModel& model) {
  // The bet in force: the options, a look that lowered it, a new game.
  ShowBet(model.State().Bet);
  const std::optional<Outcome>& scored = model.JustScored();
  // No score and a score of Nothing differ: the first gives -1 and marks no line, the second marks
  // the last line, 9.
  MarkLine(scored ? PayLineOf(*scored) : -1);
}

void PayTableWindow::ShowBet(std::int32_t bet) {
  dollarsHeader_->setText(QString("At a %1 bet").arg(ToQString(MoneyText(bet))));
  for (int i = 0; i < kPayLines; ++i) {
    // Widened before multiplying: a bet of 50,000,000 at a multiplier of 50 would give
    // 2,500,000,000, more than 32 signed bits hold. A negative multiplier gives a loss, and 0
    // gives no change.
    const std::int64_t change =
        std::int64_t{PayRowOf(PayLineOutcome(i)).multiplier} * std::int64_t{bet};
    QLabel& dollars = *lines_[static_cast<std::size_t>(i)].dollars;
    dollars.setText(ToQString(MoneyText(change, Sign::kGainToo)));
    ReserveBoldWidth(dollars);
  }
}

// Goes over every line rather than just the new one, which clears the earlier mark without having
// to remember it; -1 matches no line and clears them all.
void PayTableWindow::MarkLine(int line) {
  for (int i = 0; i < kPayLines; ++i) {
    const Line& each = lines_[static_cast<std::size_t>(i)];
    const bool marked = i == line;
    each.row->setProperty("scored", marked);
    // With the fill off, the strip paints no background and the felt shows through, so the gold
    // need not be taken back from its palette.
    each.row->setAutoFillBackground(marked);
    if (marked) SetBackground(*each.row, kScoredGold);
    for (QLabel* label : {each.hand, each.bets, each.dollars}) {
      SetTextColour(*label, marked ? QColor(Qt::black) : kChalkWhite);
      QFont font = label->font();
      font.setBold(marked);
      label->setFont(font);
    }
  }
  access_->SetScored(line);
}

}  // namespace tabrill
