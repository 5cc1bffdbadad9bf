// SPDX-License-Identifier: GPL-3.0-or-later
#include "mistakes_section.h"

#include <algorithm>

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QSaveFile>
#include <QScrollBar>
#include <QVBoxLayout>

#include "figure_label.h"
#include "hands_csv.h"
#include "judgement_text.h"
#include "play_text.h"
#include "qt_text.h"
#include "rows_fitted.h"
#include "table_palette.h"

namespace tabrill::trainer {

namespace {

// Must agree with the header labels, with the texts built in Refresh and with the stretched
// columns 2 and 3.
constexpr int kListColumns = 5;
constexpr int kListRows = 3;  // the rows the list shows before it scrolls

QString CostText(int count, double bets, double dollars) {
  return QString("%1 costing %2 bets (%3)")
      .arg(count)
      .arg(ToQString(play::BetsText(bets)), ToQString(play::DollarsText(dollars)));
}

}  // namespace

MistakesSection::MistakesSection(const SessionRecord& record, QWidget* parent)
    : QWidget(parent),
      record_(record),
      figures_(new QWidget(this)),
      list_(new RowsFitted<QTableWidget>(0, kListColumns, this)),
      save_(new QPushButton(QStringLiteral("Save &Hands\u2026"), this)) {
  setObjectName("MistakesSection");
  auto* grid = new QGridLayout(figures_);
  grid->setContentsMargins(0, 0, 12, 0);
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(3);
  mistakes_ = AddFigure("Mistakes", "Mistakes");
  judged_ = AddFigure("DecisionsJudged", "Decisions judged");
  looks_ = AddFigure("LooksNotPaying", "Looks that did not pay");
  judged_from_ = new QLabel(figures_);
  judged_from_->setObjectName("JudgedFrom");
  judged_from_->setWordWrap(true);
  judged_from_->setMaximumWidth(360);
  grid->addWidget(judged_from_, grid->rowCount(), 0, 1, 2);
  grid->setRowStretch(grid->rowCount(), 1);

  list_->setObjectName("MistakeList");
  list_->setAccessibleName("Mistakes and looks that did not pay");
  list_->setHorizontalHeaderLabels({"Hand", "Dealt", "Play made", "Best play", "Cost"});
  list_->verticalHeader()->hide();
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setWordWrap(false);
  list_->setTextElideMode(Qt::ElideRight);
  // Each line is shown whole: the columns take the width of their longest line, and the list
  // scrolls sideways when they outgrow it.
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list_->setStyleSheet(FeltTableStyle(QString(), "2px 6px"));
  QHeaderView* header = list_->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
  const int row_height = list_->fontMetrics().height() + 6;
  list_->verticalHeader()->setDefaultSectionSize(row_height);
  // Three rows in view with the sideways scroll bar under them.
  list_->setFixedHeight(header->sizeHint().height() + kListRows * row_height + 4 +
                        list_->horizontalScrollBar()->sizeHint().height());

  save_->setObjectName("SaveHands");
  save_->setAccessibleName("Save Hands");
  save_->setMinimumSize(113, 33);
  connect(save_, &QPushButton::clicked, this, &MistakesSection::SaveClick);

  // One row under the figures, so that the window still fits a screen 800 pixels high.
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 4, 0, 4);
  layout->addWidget(figures_);
  layout->addWidget(list_, 1, Qt::AlignTop);
  layout->addWidget(save_, 0, Qt::AlignBottom);

  choose_path_ = [this] {
    return QFileDialog::getSaveFileName(this, "Save Hands", "tabrill-hands.csv",
                                        "CSV files (*.csv);;All files (*)");
  };
  Refresh();
  record_.Watch(*this);
}

MistakesSection::~MistakesSection() {
  record_.Unwatch(*this);
}

void MistakesSection::RecordChanged(const SessionRecord& /*record*/) {
  Refresh();
}

QLabel* MistakesSection::AddFigure(const char* name, const QString& caption) {
  auto* grid = static_cast<QGridLayout*>(figures_->layout());
  const int row = grid->rowCount();
  const FigureLabels figure = MakeFigure(figures_, name, caption);
  grid->addWidget(figure.caption, row, 0);
  grid->addWidget(figure.value, row, 1);
  return figure.value;
}

void MistakesSection::Refresh() {
  const PlayRecord& record = record_.Played();
  mistakes_->setText(CostText(record.Mistakes(), record.MistakeBets(), record.MistakeDollars()));
  const int judged = record.DecisionsJudged();
  judged_->setText(
      judged == 0
          ? QStringLiteral("none yet")
          : QString("%1, %2 played best")
                .arg(judged)
                .arg(ToQString(play::PercentText(100.0 * record.DecisionsBest() / judged))));
  looks_->setText(
      CostText(record.LooksBelowCost(), record.LookLossBets(), record.LookLossDollars()));
  const auto first = record.FirstJudgedHand();
  // A run judged from its first hand needs no word on it.
  judged_from_->setText(
      !first ? QStringLiteral("Judged once the odds are ready (Warn on Mistakes, Advisor, Hint).")
      : *first > 1 ? QString("Judged from hand %1 on: the odds were not ready before.").arg(*first)
                   : QString());
  judged_from_->setVisible(!judged_from_->text().isEmpty());

  // The record only adds mistakes (a reset empties it), so only the new ones are written: the
  // list stays quick however long the run.
  const std::vector<MistakeLine>& lines = record.Lines();
  const int shown = std::min(list_->rowCount(), static_cast<int>(lines.size()));
  list_->setRowCount(static_cast<int>(lines.size()));
  for (int row = shown; row < static_cast<int>(lines.size()); ++row) {
    const MistakeLine& line = lines[static_cast<std::size_t>(row)];
    const QString texts[kListColumns] = {
        QString::number(line.hand), ToQString(play::HandText(line.dealt)), ToQString(line.play),
        ToQString(line.best), ToQString(play::CostText(line.cost_bets, line.cost_dollars))};
    for (int column = 0; column < kListColumns; ++column) {
      auto* item = new QTableWidgetItem(texts[column]);
      item->setFlags(Qt::ItemIsEnabled);
      item->setToolTip(texts[column]);
      list_->setItem(row, column, item);
    }
  }
}

void MistakesSection::SaveClick() {
  const QString path = choose_path_();
  if (!path.isEmpty()) SaveTo(path);
}

bool MistakesSection::SaveTo(const QString& path) {
  const std::string csv = HandsCsv(record_.Played().Hands());
  const auto size = static_cast<qint64>(csv.size());
  QString reason;
  // Only a file is written. A pipe would keep the game waiting until something read it, and a
  // device is no place for the record: both are refused from what stat() says, before anything
  // is opened.
  const QFileInfo target(path);
  if (target.isDir()) {
    reason = QStringLiteral("it is a folder");
  } else if (target.exists() && !target.isFile()) {
    reason = QStringLiteral("it is not a file but a pipe or a device");
  } else {
    // A new copy takes the old one's place only once it is whole: a failed write leaves any
    // file saved before as it was.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(csv.data(), size) == size && file.commit()) {
      return true;
    }
    reason = file.errorString();
  }
  QMessageBox box(QMessageBox::Critical, "Save Hands",
                  QString("The hands could not be saved to %1: %2. Nothing of the record is "
                          "lost; choose another place.")
                      .arg(path, reason),
                  QMessageBox::Ok, this);
  box.setObjectName("SaveHandsFailed");
  box.exec();
  return false;
}

}  // namespace tabrill::trainer
