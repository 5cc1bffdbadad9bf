// SPDX-License-Identifier: GPL-3.0-or-later
#include "hands_section.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTabBar>

#include "card_text.h"
#include "design_style.h"
#include "figure_label.h"
#include "number_text.h"
#include "play_text.h"
#include "played_hand.h"
#include "qt_text.h"
#include "scoring.h"
#include "table_palette.h"

namespace tabrill::review {

namespace {

constexpr int kHandColumns = 7;
constexpr int kHandRows = 3;  // the rows the list shows before it scrolls

// The run's sums are whole cents, written exactly.
QString Cents(std::int64_t cents, Sign sign = Sign::kGainToo) {
  return ToQString(CentsText(cents, sign, TextForm::kWindow));
}

QString Kept(const strategy::DealtHand& dealt, std::uint8_t held) {
  if (held == 0) return "nothing";
  std::vector<strategy::CardCode> cards;
  for (int slot = 0; slot < strategy::kHandSize; ++slot) {
    if ((held >> slot) & 1) cards.push_back(dealt[static_cast<std::size_t>(slot)]);
  }
  return ToQString(strategy::CardListName(cards));
}

QLabel* Figure(QHBoxLayout& line, QWidget* parent, const char* name, const QString& caption) {
  const FigureLabels figure = MakeFigure(parent, name, caption);
  line.addWidget(figure.caption);
  line.addWidget(figure.value);
  line.addSpacing(10);
  return figure.value;
}

// Return on a list's row, as a double click: Qt's views leave Return to the platform.
class ReturnOpens : public QObject {
 public:
  ReturnOpens(QTableWidget& list, std::function<void(int row)> open)
      : QObject(&list), list_(list), open_(std::move(open)) {
    list.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &list_ && event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
          list_.currentRow() >= 0) {
        open_(list_.currentRow());
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QTableWidget& list_;
  std::function<void(int row)> open_;
};

}  // namespace

HandsSection::HandsSection(const SessionRecord& record, TablesSource tables, QWidget* parent)
    : QWidget(parent),
      record_(record),
      tables_(std::move(tables)),
      list_(new QTableWidget(0, kHandColumns, this)) {
  setObjectName("HandsSection");
  luck_figures_ = new QWidget(this);
  luck_figures_->setObjectName("LuckFigures");
  auto* line = new QHBoxLayout(luck_figures_);
  line->setContentsMargins(8, 0, 4, 0);
  line->setSpacing(6);
  played_ = Figure(*line, luck_figures_, "ExpectedFromYourPlay", "Expected from your play");
  best_ = Figure(*line, luck_figures_, "ExpectedFromBestPlay", "Expected from best play");
  luck_ = Figure(*line, luck_figures_, "Luck", "Luck");
  note_ = new QLabel(luck_figures_);
  note_->setObjectName("LuckNote");
  line->addWidget(note_);
  note_->hide();

  list_->setObjectName("HandList");
  list_->setAccessibleName("Every hand of the run");
  list_->setHorizontalHeaderLabels(
      {"Hand", "Dealt", "Held", "Best hold", "Cost", "Outcome", "Net"});
  list_->verticalHeader()->hide();
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setWordWrap(false);
  // As the list of mistakes beside it.
  list_->setStyleSheet(FeltTableStyle(QString(), "2px 6px"));
  list_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  list_->horizontalHeader()->setStretchLastSection(true);
  const int row_height = list_->fontMetrics().height() + 6;
  list_->verticalHeader()->setDefaultSectionSize(row_height);
  list_->setFixedHeight(list_->horizontalHeader()->sizeHint().height() + kHandRows * row_height +
                        4);
  AlsoOpensFrom(*list_, -1);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 4, 0, 4);
  layout->addWidget(list_, 1, Qt::AlignTop);

  again_ = new QTimer(this);
  again_->setSingleShot(true);
  again_->setInterval(1000);
  connect(again_, &QTimer::timeout, this, &HandsSection::Refresh);
  Refresh();
  record_.Watch(*this);
}

HandsSection::~HandsSection() {
  record_.Unwatch(*this);
}

void HandsSection::RecordChanged(const SessionRecord& /*record*/) {
  Refresh();
}

QWidget* HandsSection::BesideMistakes(QWidget& mistakes) {
  auto* lists = new QTabWidget;
  lists->setObjectName("HandLists");
  lists->addTab(&mistakes, "Mistakes");
  lists->addTab(this, "Every Hand");
  lists->setCornerWidget(luck_figures_);
  // No pane of the style's own: the pages lie on the Statistics' green. A style sheet on the
  // tab bar alone, which names the Statistics' serif face, since a sheet replaces the font.
  lists->setDocumentMode(true);
  lists->tabBar()->setStyleSheet(
      QString("QTabBar::tab { background: %2; color: %4; padding: 3px 12px;"
              " border: 1px solid %3; font-family: '%1'; font-size: 10pt; }"
              "QTabBar::tab:selected { background: %5; font-weight: bold; }")
          .arg(SerifFont(10, false).family(), kFeltHeaderGreen.name(), kFeltRuleGreen.name(),
               kChalkWhite.name(), kFeltDarkGreen.name()));
  return lists;
}

void HandsSection::AlsoOpensFrom(QTableWidget& list, int play_column) {
  const auto open = [this, &list, play_column](int row) {
    const QTableWidgetItem* number = list.item(row, 0);
    if (number == nullptr) return;
    const QTableWidgetItem* play = play_column >= 0 ? list.item(row, play_column) : nullptr;
    Choose(number->text().toInt(), play != nullptr && play->text().contains("bonus card"));
  };
  connect(&list, &QTableWidget::cellDoubleClicked, this, [open](int row, int) { open(row); });
  new ReturnOpens(list, open);
}

std::optional<HandInput> HandsSection::HandAt(int number, bool at_bonus) const {
  const std::vector<HandRecord>& hands = record_.Played().Hands();
  const HandRecord* hand = nullptr;
  if (number >= 1 && number <= static_cast<int>(hands.size())) {
    hand = &hands[static_cast<std::size_t>(number - 1)];
  } else if (const HandRecord* in_play = record_.Played().InPlay();
             in_play != nullptr && in_play->number == number) {
    hand = in_play;
  }
  if (hand == nullptr) return std::nullopt;
  const PlayedHand played = trainer::PlayedHandOf(*hand);
  HandInput input;
  input.cut = played.cut;
  if (at_bonus && played.bonus) {
    input.hand = strategy::CardListName({played.drawn.begin(), played.drawn.end()});
    input.bonus = strategy::CardName(*played.bonus);
    input.bet = played.bet;
  } else {
    input.hand = strategy::CardListName({played.dealt.begin(), played.dealt.end()});
    input.seen = play::ComingText(played.seen);
    input.bet = played.hold_bet > 0 ? played.hold_bet : played.bet;
  }
  return input;
}

void HandsSection::Choose(int number, bool at_bonus) {
  if (const auto input = HandAt(number, at_bonus)) emit HandChosen(*input);
}

void HandsSection::Refresh() {
  const std::vector<HandRecord>& hands = record_.Played().Hands();
  // A reset of the record starts the list again.
  if (values_.size() > hands.size()) {
    values_.clear();
    best_held_.clear();
    judged_early_.clear();
    sums_ = LuckSums();
    list_->setRowCount(0);
  }
  list_->setRowCount(static_cast<int>(hands.size()));
  // Only the new hands and those not judged yet are looked at: a hand once judged stays as it
  // is, and its values are in the sums, so a long run costs no more at each step.
  std::vector<std::size_t> to_judge;
  bool judged_again = false;
  for (std::size_t i = 0; i < values_.size(); ++i) {
    if (!values_[i].judged) {
      to_judge.push_back(i);
    } else if (judged_early_[i] && !hands[i].JudgementsLeft()) {
      to_judge.push_back(i);
      judged_again = true;
    }
  }
  for (std::size_t i = values_.size(); i < hands.size(); ++i) {
    values_.emplace_back();
    best_held_.push_back(hands[i].hold ? hands[i].hold->best_held : 0);
    judged_early_.push_back(false);
    to_judge.push_back(i);
  }
  int not_judged = 0;
  for (const std::size_t i : to_judge) {
    const HandRecord& hand = hands[i];
    HandValues& values = values_[i];
    const PlayedHand played = trainer::PlayedHandOf(hand);
    values = JudgeHand(played, tables_);
    judged_early_[i] = values.judged && hand.JudgementsLeft();
    if (!values.judged) {
      ++not_judged;
    } else {
      if (!judged_again) sums_.Add(values);
      if (!hand.hold && tables_) {
        if (const auto tables = tables_(played.cut.Situation())) {
          best_held_[i] =
              strategy::AdviseAt(played.dealt, played.seen, played.cut.Situation(), *tables)
                  .Best()
                  .held;
        }
      }
    }
    LuckSums one;
    one.Add(values);
    const LuckFigures figures = one.Figures();
    const int row = static_cast<int>(i);
    const QString texts[kHandColumns] = {
        QString::number(hand.number),
        ToQString(strategy::CardListName({hand.dealt.begin(), hand.dealt.end()})),
        Kept(hand.dealt, hand.held),
        values.judged ? Kept(hand.dealt, best_held_[i]) : QString("not judged yet"),
        values.judged ? Cents(figures.MistakesCents(), Sign::kLossOnly) : QString(),
        hand.scored ? ToQString(HandName(hand.outcome)) : QString(),
        Cents(values.net * 100)};
    for (int column = 0; column < kHandColumns; ++column) {
      auto* item = new QTableWidgetItem(texts[column]);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      item->setToolTip(texts[column]);
      list_->setItem(row, column, item);
    }
  }
  if (judged_again) {
    // The values of a hand judged again replace those in the sums.
    sums_ = LuckSums();
    for (const HandValues& values : values_) {
      if (values.judged) sums_.Add(values);
    }
  }
  LuckSums counted = sums_;
  counted.hands_not_judged = not_judged;
  const LuckFigures figures = counted.Figures();
  if (figures.hands_not_judged > 0 && tables_) again_->start();
  if (figures.hands_judged == 0) {
    for (QLabel* label : {played_, best_, luck_}) label->setText("\u2014");
  } else {
    played_->setText(Cents(figures.expected_played_cents));
    best_->setText(Cents(figures.expected_best_cents));
    luck_->setText(Cents(figures.LuckCents()));
  }
  // Under the figures only while some hands wait for the odds, in the room the list leaves.
  note_->setVisible(figures.hands_not_judged > 0);
  note_->setText(
      QString("(%1 of %2 hands judged so far)").arg(figures.hands_judged).arg(hands.size()));
  luck_->setToolTip(QString("The net won, looks included (%1), less expected from your play")
                        .arg(Cents(figures.net_cents)));
}

}  // namespace tabrill::review
