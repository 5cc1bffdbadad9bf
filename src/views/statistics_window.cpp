// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics_window.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "command_button.h"
#include "design_style.h"
#include "figure_label.h"
#include "number_text.h"
#include "play_text.h"
#include "qt_message_boxes.h"
#include "qt_text.h"
#include "table_palette.h"

namespace tabrill {

namespace {

// Column 0 is the name of the hand and column 1 its count, both written as plain numbers below.
// The expected share is also the last column: loops over the figures run from 1 up to and
// including it, so a new column must change this, the table's column count and the list of widest
// texts together.
constexpr int kShareColumn = 2;
constexpr int kExpectedColumn = 3;
const QString kDash = QStringLiteral("\u2013");

// An absent share shows as a dash, apart from a true share of zero. The inner call needs its
// `play::`: a double converts to an optional, so the bare name would find this function again.
QString ShareText(std::optional<double> share) {
  return share ? ToQString(play::ShareText(*share)) : kDash;
}

// Exactly one takes the singular; a run of 0 reads "0 hands".
QString HandsText(int hands) {
  return hands == 1 ? QStringLiteral("1 hand") : QString("%1 hands").arg(hands);
}

// The columns of numbers as wide as the widest their figures grow, so that nothing moves as
// the figures change.
void KeepColumnWidths(QTableWidget& table) {
  table.ensurePolished();  // the header's size follows its style sheet's font
  const QFontMetrics metrics(table.font());
  // Indexed by column. The first entry is empty and never read, because the loop starts at 1:
  // column 0 stretches and needs no measured width.
  const QString widest[] = {{}, "9999999", "100.0%", "0.000%"};
  for (int column = 1; column <= kExpectedColumn; ++column) {
    const int header = table.horizontalHeader()->sectionSizeHint(column);
    const int figure = metrics.horizontalAdvance(widest[column]) + 2 * metrics.averageCharWidth();
    // Fixed, the column follows neither its contents nor the player's mouse, so the width set next
    // stays.
    table.horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
    table.setColumnWidth(column, std::max(header, figure));
  }
}

// Enabled alone leaves out the selectable and editable flags, so a cell is drawn normally but
// cannot be picked or typed in. The item belongs to nobody until setItem hands it to the table.
QTableWidgetItem* MakeItem(const QString& text, Qt::Alignment alignment) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(alignment | Qt::AlignVCenter);
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

}  // namespace

// Builds the widgets, fills them once, and only then begins to watch. The order matters: the
// figures need their grid, Refresh needs an item in every cell, and a notice from the record or
// the model may touch any of these.
StatisticsWindow::StatisticsWindow(const play::PlayModel& model, SessionRecord& record,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window),
      model_(model),
      record_(record),
      figures_(new QWidget(this)),
      outcomes_(new QTableWidget(kOutcomes, 4, this)),
      deviation_(new QLabel(this)),
      chart_(new BalanceChart(this)),
      reset_(new CommandButton("&Reset", this)) {
  setObjectName("StatisticsWindow");
  setWindowTitle("Statistics");
  PaintOnFelt(*this);
  setFont(SerifFont(11, false));

  // Installed on figures_ before the first AddFigure, which gets the grid back through
  // figures_->layout().
  auto* figureGrid = new QGridLayout(figures_);
  figureGrid->setContentsMargins(0, 0, 12, 0);
  figureGrid->setHorizontalSpacing(14);
  figureGrid->setVerticalSpacing(3);
  shown_.hands = AddFigure("HandsPlayed", "Hands played");
  shown_.bet = AddFigure("MoneyBet", "Money bet");
  shown_.won = AddFigure("MoneyWon", "Money won");
  shown_.lost = AddFigure("MoneyLost", "Money lost");
  shown_.looks = AddFigure("LooksBought", "Looks at coming cards");
  shown_.net = AddFigure("NetResult", "Net, looks included");
  shown_.return_percent = AddFigure("ReturnPercent", "Return on the money bet");
  shown_.biggest_win = AddFigure("BiggestWin", "Biggest win");
  shown_.bonus_offered = AddFigure("BonusOffered", "Bonus cards offered");
  shown_.bonus_taken = AddFigure("BonusTaken", "Bonus cards taken");
  shown_.bonus_discarded = AddFigure("BonusDiscarded", "Bonus cards discarded");
  shown_.win_run = AddFigure("LongestWinRun", "Longest run of wins");
  shown_.loss_run = AddFigure("LongestLossRun", "Longest run of losses");
  shown_.new_games = AddFigure("NewGames", "New games begun");
  shown_.games_over = AddFigure("GamesOver", "Games over");
  // The row after the last figure takes the spare height, so the figures stay packed at the top.
  figureGrid->setRowStretch(figureGrid->rowCount(), 1);

  outcomes_->setObjectName("OutcomeTable");
  outcomes_->setHorizontalHeaderLabels({"Hand", "Count", "Share", "Expected under\nbest play"});
  outcomes_->verticalHeader()->hide();
  outcomes_->setSelectionMode(QAbstractItemView::NoSelection);
  outcomes_->setFocusPolicy(Qt::NoFocus);
  outcomes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // No scroll bars are needed: the height fixed below has room for the header and every row.
  outcomes_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  outcomes_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A style sheet on the header replaces its font, so the sheet names the table's serif face.
  outcomes_->setStyleSheet(FeltTableStyle(
      QString("font-family: '%1'; font-size: 11pt; ").arg(SerifFont(11, true).family()),
      "3px 8px"));
  // Every cell gets its item here. QTableWidget::item returns null for an empty cell, and Refresh
  // and ShowExpected set texts through it without a check.
  for (int row = 0; row < kOutcomes; ++row) {
    const Outcome outcome = kAllOutcomes[static_cast<std::size_t>(row)];
    outcomes_->setItem(row, 0, MakeItem(ToQString(HandName(outcome)), Qt::AlignLeft));
    for (int column = 1; column <= kExpectedColumn; ++column) {
      outcomes_->setItem(row, column, MakeItem(kDash, Qt::AlignRight));
    }
  }
  outcomes_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  KeepColumnWidths(*outcomes_);
  // Rows as close as the list of mistakes', so that the balance chart keeps its height below.
  const int row_height = QFontMetrics(SerifFont(11, false)).height() + 6;
  for (int row = 0; row < kOutcomes; ++row) outcomes_->setRowHeight(row, row_height);
  // Summed after the row heights are set, since rowHeight must return the new values. The header's
  // hint allows for its two-line caption.
  int tableHeight = outcomes_->horizontalHeader()->sizeHint().height() + 2;
  for (int row = 0; row < kOutcomes; ++row) tableHeight += outcomes_->rowHeight(row);
  outcomes_->setFixedHeight(tableHeight);
  outcomes_->setMinimumWidth(430);

  auto* note = new QLabel(
      "A win is a hand that added to your money, a loss one that took your bet. Jacks or "
      "better is neither, and ends a run of either. The record covers this run of the game "
      "only, from its start or the last Reset; the net and the return leave out the fresh "
      "$5000 of a new game and the raise of a small balance to the bet.",
      this);
  note->setObjectName("StatisticsNote");
  note->setWordWrap(true);
  note->setFont(SerifFont(10, false));

  reset_->setObjectName("StatisticsReset");
  reset_->setFont(SansFont(8.25, true));
  reset_->setMinimumSize(113, 33);
  connect(reset_, &QPushButton::clicked, this, &StatisticsWindow::ResetClick);

  deviation_->setObjectName("ExpectedDeviation");
  // One line, as tall as the layout believes it: a wrapped label squeezed under the table would
  // be drawn across its last row.
  deviation_->setWordWrap(false);
  deviation_->setFont(SerifFont(10, false));
  auto* expected = new QVBoxLayout;
  expected->addWidget(outcomes_);
  expected->addWidget(deviation_);
  // The table's height is fixed, so this stretch takes what is left over and keeps the deviation
  // directly below the table.
  expected->addStretch(1);
  auto* top = new QHBoxLayout;
  top->addWidget(figures_);
  top->addLayout(expected, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(note, 1);
  bottom->addSpacing(12);
  bottom->addWidget(reset_, 0, Qt::AlignBottom);
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(14, 12, 14, 12);
  layout_->addLayout(top);
  layout_->addWidget(chart_, 1);
  layout_->addLayout(bottom);
  resize(940, 720);

  // Filled from the present state first, so the window is complete without waiting for a change to
  // be told.
  Refresh();
  record_.Watch(*this);
  model_.Watch(*this);
}

// The body runs before QWidget's destructor deletes the child widgets, so watching ends while the
// labels a notice would write to still exist.
StatisticsWindow::~StatisticsWindow() {
  model_.Unwatch(*this);
  record_.Unwatch(*this);
}

QLabel* StatisticsWindow::AddFigure(const char* name, const QString& caption) {
  auto* grid = static_cast<QGridLayout*>(figures_->layout());
  // A new QGridLayout already counts one row, so the first figure lands in row 1 and the fifteenth
  // in row 15; the constructor's stretch then goes to row 16.
  const int row = grid->rowCount();
  const FigureLabels figure = MakeFigure(figures_, name, caption);
  // Set before the width is measured, because the metrics below are taken from the label's own
  // font.
  figure.value->setFont(SerifFont(11, true));
  // Room for large figures from the start, so that the table beside them keeps its place.
  figure.value->setMinimumWidth(
      QFontMetrics(figure.value->font()).horizontalAdvance("$1,000,000, Straight flush"));
  grid->addWidget(figure.caption, row, 0);
  grid->addWidget(figure.value, row, 1);
  return figure.value;
}

// Only the expected shares and the deviation come from the model's shares, so the figures and the
// chart are left alone.
void StatisticsWindow::PlayChanged(const play::PlayModel& /*model*/) {
  ShowExpected();
}

void StatisticsWindow::RecordChanged(const SessionRecord& /*record*/) {
  Refresh();
}

void StatisticsWindow::ResetClick() {
  // The record cannot be had back: the player says so first.
  QtMessageBoxes boxes(this);
  if (boxes.Show("Start the record of this run again from the present balance?",
                 BoxStyle::YesNoQuestion, "Reset Statistics") != BoxAnswer::Yes) {
    return;
  }
  // The new record starts from the money in the model's present state. The signal follows the
  // reset, so that listeners reading the same record find it already begun again.
  record_.Reset(model_.State().Money);
  emit RecordReset();
}

void StatisticsWindow::AddSection(QWidget* section) {
  section->setParent(this);
  // Inserted at the chart's own index, a section goes directly above the chart and below any
  // section added earlier.
  layout_->insertWidget(layout_->indexOf(chart_), section);
  // The chart gives up some height so that the window still fits a screen 800 pixels high.
  chart_->setMinimumHeight(220);
  // The window only grows. From 940 by 720, a hint of 1000 by 760 gives a wanted size of 1100 by
  // 760; a window already larger keeps its size.
  const QSize wanted = sizeHint().expandedTo(QSize(1100, height()));
  resize(std::max(width(), wanted.width()), std::max(height(), wanted.height()));
  // Grown wider, the window stays on its screen, its frame and title bar included.
  if (const QScreen* screen = this->screen(); screen != nullptr && isVisible()) {
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    QPoint to = frame.topLeft();
    // QRect::right() is the last pixel inside, hence the + 1. On an area 1920 wide starting at 0,
    // a frame 1100 wide at x = 1000 moves to 1920 - 1100 = 820. The left edge is applied last, so
    // a frame wider than the area lines up with its left side.
    to.setX(std::max(area.left(), std::min(to.x(), area.right() + 1 - frame.width())));
    to.setY(std::max(area.top(), std::min(to.y(), area.bottom() + 1 - frame.height())));
    // For a window, move() places the corner of the frame, the same point that was clamped above.
    if (to != frame.topLeft()) move(to);
  }
}

// Rewrites everything from the record instead of adjusting single figures, so it does not matter
// what changed or how many changes came before.
void StatisticsWindow::Refresh() {
  const SessionRecord& r = record_;
  shown_.hands->setText(QString::number(r.Hands()));
  shown_.bet->setText(ToQString(MoneyText(r.MoneyBet())));
  shown_.won->setText(ToQString(MoneyText(r.MoneyWon())));
  shown_.lost->setText(ToQString(MoneyText(r.MoneyLost())));
  shown_.looks->setText(
      QString("%1 for %2").arg(r.LooksBought()).arg(ToQString(MoneyText(r.LooksCost()))));
  shown_.net->setText(ToQString(MoneyText(r.Net(), Sign::kGainToo)));
  const std::optional<double> back = r.ReturnPercent();
  // A loss shows the true minus of every other amount here.
  shown_.return_percent->setText(back ? ToQString(play::PercentText(*back)) : kDash);
  // The hand of the biggest win is asked for only when there is such a win; until then a dash
  // stands for both.
  shown_.biggest_win->setText(r.BiggestWin() ? QString("%1, %2")
                                                   .arg(ToQString(MoneyText(*r.BiggestWin())))
                                                   .arg(ToQString(HandName(r.BiggestWinHand())))
                                             : kDash);
  shown_.bonus_offered->setText(QString::number(r.BonusesOffered()));
  shown_.bonus_taken->setText(QString::number(r.BonusesTaken()));
  shown_.bonus_discarded->setText(QString::number(r.BonusesDiscarded()));
  shown_.win_run->setText(HandsText(r.LongestWinRun()));
  shown_.loss_run->setText(HandsText(r.LongestLossRun()));
  shown_.new_games->setText(QString::number(r.GamesStarted()));
  shown_.games_over->setText(QString::number(r.GamesOver()));

  // Rows follow kAllOutcomes, as when the constructor wrote the names. Sorting the table would put
  // counts beside the wrong hands.
  for (int row = 0; row < kOutcomes; ++row) {
    const Outcome outcome = kAllOutcomes[static_cast<std::size_t>(row)];
    outcomes_->item(row, 1)->setText(QString::number(r.Count(outcome)));
    outcomes_->item(row, kShareColumn)->setText(ShareText(r.Share(outcome)));
  }
  ShowExpected();
  chart_->Show(r.Balance(), r.GameStarts());
}

// Called on changes of both the record and the model. When the model has no shares, dashes
// overwrite the old ones, so numbers for an earlier cut do not linger; the deviation comes from
// the same result and turns to a dash with them.
void StatisticsWindow::ShowExpected() {
  const std::optional<play::OutcomeShares> expected = model_.SharesNow();
  for (int row = 0; row < kOutcomes; ++row) {
    // The shares are indexed by the outcome's own value, the cells by its place in kAllOutcomes;
    // the two need not agree, so the row cannot serve for both.
    const auto outcome = static_cast<std::size_t>(kAllOutcomes[static_cast<std::size_t>(row)]);
    outcomes_->item(row, kExpectedColumn)
        ->setText(expected ? ShareText((*expected)[outcome]) : kDash);
  }
  // How far one hand strays from the mean tells how long a run must be before its return says
  // much.
  deviation_->setText(QString("Standard deviation of a hand under best play: %1")
                          .arg(expected ? ToQString(BetsNumberText(expected->standard_deviation, 4,
                                                                   Sign::kLossOnly)) +
                                              " bets"
                                        : QString(kDash)));
}

}  // namespace tabrill
