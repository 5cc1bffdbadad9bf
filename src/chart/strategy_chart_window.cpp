// SPDX-License-Identifier: GPL-3.0-or-later
#include "strategy_chart_window.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "card_text.h"
#include "design_style.h"
#include "number_text.h"
#include "qt_text.h"
#include "table_palette.h"

namespace tabrill::chart {

namespace {

// Shows the chart for the cut in force and marks the line that decides the dealt hand. Notices
// from the model go to Refresh, which calls ShowChart when the chart number changes and otherwise
// renews the setting text and, for a different hand, the mark. ShowChart asks the book; on null it
// puts up a waiting text, and ChartBuilt later calls it again to fill the rows. It ends in
// MarkDealtHand, which relies on shown_ and marked_ matching the rows in the table.
QString SettingText(const play::Cut& cut_in_force, const strategy::Situation& situation) {
  if (situation.CutUnknown()) {
    return "Deck cut at random: any draw brings a bonus card 3 times in 52.";
  }
  return QString("Deck cut at card %1: ").arg(cut_in_force.card) +
         ToQString(strategy::BonusDrawsInWords(situation)) + ".";
}

// Six places, as the analyzer prints the chart, in the one form of the windows beside the table.
QString Bets(double value) {
  return ToQString(BetsNumberText(value, 6, Sign::kLossOnly));
}

// The chart's lines, which leave the digits 1 to 5 to the table, where they hold the cards,
// rather than search the lines by them.
class ChartLines : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // The keypad flag is dropped so that 1 to 5 on the keypad count too; with Shift or Ctrl held,
    // the keys keep their usual effect in the list.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier && event->key() >= Qt::Key_1 && event->key() <= Qt::Key_5) {
      // An ignored key event is passed on by Qt to the parent widget; without this it would stop
      // here.
      event->ignore();
      return;
    }
    QTableWidget::keyPressEvent(event);
  }
};

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setTextAlignment(alignment | Qt::AlignVCenter);
  return item;
}

}  // namespace

StrategyChartWindow::StrategyChartWindow(const play::PlayModel& model, ChartBook& book,
                                         QWidget* parent)
    : QWidget(parent), model_(model), book_(book) {
  setObjectName("StrategyChartWindow");
  setWindowTitle("Strategy Chart");
  PaintOnFelt(*this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 12);
  layout->setSpacing(8);
  const QFont font = SerifFont(12, false);
  const auto label = [&](const char* name, bool bold) {
    auto* made = new QLabel(this);
    made->setObjectName(name);
    made->setTextFormat(Qt::PlainText);
    made->setWordWrap(true);
    made->setFont(bold ? SerifFont(12, true) : font);
    layout->addWidget(made);
    return made;
  };
  setting_ = label("ChartSetting", true);
  status_ = label("ChartStatus", false);
  lines_ = new ChartLines(0, 3, this);
  lines_->setObjectName("ChartLines");
  lines_->setAccessibleName("Strategy chart lines");
  lines_->setHorizontalHeaderLabels({"Line", "Hold", "Average win"});
  lines_->verticalHeader()->hide();
  lines_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lines_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lines_->setSelectionMode(QAbstractItemView::SingleSelection);
  lines_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  lines_->verticalHeader()->setDefaultSectionSize(lines_->fontMetrics().height() + 6);
  lines_->setMinimumSize(520, 240);
  layout->addWidget(lines_, 1);
  deal_ = label("ChartDeal", false);

  // A page of lines: most of them in view at once.
  resize(620, 760);
  // The signal does not say which chart is ready. If it is one for another cut, ShowChart finds
  // the same answer as before and the rows on show stay.
  connect(&book_, &ChartBook::ChartBuilt, this, [this] { ShowChart(); });
  model_.Watch(*this);
  // Set before ShowChart, since the field starts as the random cut and the book would otherwise be
  // asked for that chart.
  situation_ = model_.CutNow().Situation();
  ShowChart();
}

StrategyChartWindow::~StrategyChartWindow() {
  model_.Unwatch(*this);
}

void StrategyChartWindow::PlayChanged(const play::PlayModel& /*model*/) {
  Refresh();
}

void StrategyChartWindow::CutChanged(const play::PlayModel& /*model*/) {
  Refresh();
}

void StrategyChartWindow::Refresh() {
  const strategy::Situation situation = model_.CutNow().Situation();
  // Cuts with the same number share a chart, so the rows can stay, but the setting text names the
  // cut card and is renewed below.
  if (ChartNumber(situation) != ChartNumber(situation_)) {
    situation_ = situation;
    ShowChart();
    return;
  }
  situation_ = situation;
  setting_->setText(SettingText(model_.CutNow(), situation_));
  // Marking scrolls to the marked line, so it is skipped for an unchanged hand; otherwise each
  // change of holds would undo the player's own scrolling.
  if (DealtUnderChart() != marked_for_) MarkDealtHand();
}

std::optional<strategy::DealtHand> StrategyChartWindow::DealtUnderChart() const {
  const play::HandKnowledge& hand = model_.Hand();
  if (!hand.HasHand()) return std::nullopt;
  // A new cut is for the next deal: the hand on the table was played under the old one.
  if (ChartNumber(hand.CutAtDeal().Situation()) != ChartNumber(situation_)) return std::nullopt;
  return hand.Dealt();
}

void StrategyChartWindow::ShowChart() {
  setting_->setText(SettingText(model_.CutNow(), situation_));
  const strategy::StrategyChart* chart = book_.Find(situation_);
  // The book keeps one chart object per number, so an equal pointer means the rows are already
  // right. Null always goes in, because shown_ starts null and the first call must still set the
  // waiting text.
  if (chart != shown_ || chart == nullptr) {
    shown_ = chart;
    // Removing the rows deletes their items, and with them the mark. marked_ is reset too, or
    // MarkDealtHand would clear a row of the new chart under the old chart's number.
    lines_->setRowCount(0);
    marked_ = -1;
    if (chart == nullptr) {
      status_->setText("Working out the chart\u2026");
    } else {
      const auto& lines = chart->Lines();
      lines_->setRowCount(static_cast<int>(lines.size()));
      for (std::size_t i = 0; i < lines.size(); ++i) {
        const int row = static_cast<int>(i);
        lines_->setItem(row, 0, Cell(QString::number(row + 1), Qt::AlignRight));
        lines_->setItem(row, 1, Cell(ToQString(lines[i].hold), Qt::AlignLeft));
        lines_->setItem(row, 2,
                        Cell(lines[i].share > 0 ? Bets(lines[i].value) : "-", Qt::AlignRight));
      }
      lines_->resizeColumnToContents(0);
      lines_->resizeColumnToContents(2);
      status_->setText(
          QString("Play the first line that fits the hand (of several holds it fits, keep the "
                  "lower cards). Played on every deal it returns %1, best play %2: %3 a bet a "
                  "hand less.")
              .arg(Bets(chart->chart_return), Bets(chart->best_return), Bets(chart->Loss())));
    }
  }
  MarkDealtHand();
}

void StrategyChartWindow::MarkDealtHand() {
  const auto paint = [this](int row, bool marked) {
    for (int column = 0; column < lines_->columnCount(); ++column) {
      QTableWidgetItem* item = lines_->item(row, column);
      if (item == nullptr) continue;
      // An empty brush gives the cell back its usual colours.
      item->setBackground(marked ? QBrush(kScoredGold) : QBrush());
      item->setForeground(marked ? QBrush(Qt::black) : QBrush());
    }
  };
  if (marked_ >= 0) paint(marked_, false);
  marked_ = -1;
  const std::optional<strategy::DealtHand> dealt = DealtUnderChart();
  // The hand is remembered only with a chart on show, as nothing is marked before that. Once the
  // chart is built, ShowChart comes here whatever is remembered.
  marked_for_ = shown_ != nullptr ? dealt : std::nullopt;
  if (!dealt) {
    deal_->setText("Deal a hand: the line that decides it is marked here.");
    return;
  }
  if (shown_ == nullptr) {
    deal_->setText("The line of this deal is marked once the chart is worked out.");
    return;
  }
  const strategy::ChartChoice choice = shown_->Choose(*dealt);
  marked_ = choice.line;
  paint(marked_, true);
  lines_->scrollToItem(lines_->item(marked_, 0));
  std::vector<strategy::CardCode> kept;
  for (int slot = 0; slot < strategy::kHandSize; ++slot) {
    // Bit 0 of held stands for slot 0, so a value of 18 (binary 10010) keeps the cards in slots 1
    // and 4.
    if ((choice.held >> slot) & 1) kept.push_back((*dealt)[static_cast<std::size_t>(slot)]);
  }
  deal_->setText(
      QString("This deal: line %1, %2. Keep %3.")
          .arg(marked_ + 1)
          .arg(ToQString(shown_->Lines()[static_cast<std::size_t>(marked_)].hold))
          .arg(kept.empty() ? QString("nothing") : ToQString(strategy::CardListName(kept))));
}

}  // namespace tabrill::chart
