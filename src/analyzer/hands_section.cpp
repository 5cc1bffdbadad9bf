// SPDX-License-Identifier: GPL-3.0-or-later
#include "hands_section.h"

#include <QAbstractTableModel>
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
#include "rows_fitted.h"
#include "scoring.h"
#include "table_palette.h"

namespace tabrill::review {

namespace {

// Shows the run's hands as a table and sums up how much of the result came from play and how much
// from luck. A change of the record and a one-second timer both lead to Refresh, which judges the
// hands into three vectors indexed like the record's hands, adds them to the running sums and
// tells the table model which rows are new or changed. The model keeps nothing but a row count and
// gets each cell's text from LineText when the view asks. Opening a row, here or in another list,
// goes through Choose and HandAt and ends in the HandChosen signal.
constexpr int kHandColumns = 7;
constexpr int kHandRows = 3;  // the rows the list shows before it scrolls

// The run's sums are whole cents, written exactly.
QString Cents(std::int64_t cents, Sign sign = Sign::kGainToo) {
  return ToQString(CentsText(cents, sign, TextForm::kWindow));
}

// Bit n of `held` stands for slot n of the dealt hand: 5 is binary 00101, so the cards in slots 0
// and 2 are named. With no bit set the text is a word, not an empty cell.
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
  // The list is the filter's parent, so the filter goes when the list does and `list_` never
  // refers to a list already gone.
  ReturnOpens(QAbstractItemView& list, std::function<void(int row)> open)
      : QObject(&list), list_(list), open_(std::move(open)) {
    list.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &list_ && event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
          list_.currentIndex().isValid()) {
        open_(list_.currentIndex().row());
        // True ends the key press here, so the view does not act on it as well. A Return with no
        // current row falls through to the view.
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QAbstractItemView& list_;
  std::function<void(int row)> open_;
};

}  // namespace

// The lines of the list of every hand, written when the view asks for them: from the record's
// hands and the values the section keeps of each.
class HandsSection::Lines : public QAbstractTableModel {
 public:
  // Made in the section's initializer list, before the section's own widgets exist, so it may only
  // store the reference and must not ask the section for anything yet.
  explicit Lines(HandsSection& section) : QAbstractTableModel(&section), section_(section) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    // Qt asks for the children of a cell by passing a valid parent; a flat table has to answer 0
    // there.
    return parent.isValid() ? 0 : rows_;
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : kHandColumns;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    // The tooltip carries the same text as the cell, so a card list too long for its column can
    // still be read whole.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
    return section_.LineText(index.row(), index.column());
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    static const char* const kHeadings[kHandColumns] = {"Hand", "Dealt",   "Held", "Best hold",
                                                        "Cost", "Outcome", "Net"};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < kHandColumns) {
      return QString(kHeadings[section]);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
  }

  // The section's values now hold `rows` hands: none when the record started again.
  void Show(int rows) {
    // A shorter record empties the list first and then goes on to the insertion below: from 40
    // rows to 1, the model resets to none and inserts row 0. An equal count does nothing, so
    // changed rows need Rewrite.
    if (rows < rows_) {
      beginResetModel();
      rows_ = 0;
      endResetModel();
    }
    if (rows > rows_) {
      // The last row is inclusive, hence `rows - 1`: going from 3 to 5 rows announces rows 3 and
      // 4. `rows_` must change between the two calls, since views count the rows again at the end.
      beginInsertRows({}, rows_, rows - 1);
      rows_ = rows;
      endInsertRows();
    }
  }
  // The line of the hand in `row` is written anew.
  void Rewrite(int row) { emit dataChanged(index(row, 0), index(row, kHandColumns - 1)); }

 private:
  const HandsSection& section_;
  int rows_ = 0;
};

HandsSection::HandsSection(const SessionRecord& record, TablesSource tables, QWidget* parent)
    : QWidget(parent),
      record_(record),
      tables_(std::move(tables)),
      lines_(new Lines(*this)),
      list_(new RowsFitted<QTableView>(this)) {
  setObjectName("HandsSection");
  // The line of figures is a child of the section but is not in its layout; BesideMistakes gives
  // it its place.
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
  list_->setModel(lines_);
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
  // The height is fixed from the header and three rows: with a font 16 pixels high a row takes 22
  // and the three take 66, to which the header's height and 4 pixels are added.
  list_->setFixedHeight(list_->horizontalHeader()->sizeHint().height() + kHandRows * row_height +
                        4);
  // No column of this list names a play, so -1 makes its rows always open at the hold.
  AlsoOpensFrom(*list_, -1);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 4, 0, 4);
  layout->addWidget(list_, 1, Qt::AlignTop);

  again_ = new QTimer(this);
  // Single shot, because Refresh starts it again itself while hands are waiting; once none wait,
  // the asking stops without a call to stop it.
  again_->setSingleShot(true);
  again_->setInterval(1000);
  connect(again_, &QTimer::timeout, this, &HandsSection::Refresh);
  // Refresh writes to the labels, the note, the model and the timer, so all of them have to exist
  // by now.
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
  // In the corner the figures stay in view whichever of the two tabs is chosen.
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

void HandsSection::AlsoOpensFrom(QAbstractItemView& list, int play_column) {
  const auto open = [this, &list, play_column](int row) {
    // The model is looked up when a row is opened, not when the list is registered, so the list
    // may be given another model later.
    const QAbstractItemModel& lines = *list.model();
    const QString number = lines.index(row, 0).data().toString();
    if (number.isEmpty()) return;
    const QString play =
        play_column >= 0 ? lines.index(row, play_column).data().toString() : QString();
    // The decision is picked by the words shown in the row: a play whose text has "bonus card" in
    // it opens at the offer. Rewording that text would change what opens.
    Choose(number.toInt(), play.contains("bonus card"));
  };
  connect(&list, &QAbstractItemView::doubleClicked, this,
          [open](const QModelIndex& index) { open(index.row()); });
  new ReturnOpens(list, open);
}

// Hand numbers start at 1, so hand 7 is at index 6. A number outside the finished hands is still
// found if it is that of the hand in play; otherwise the result is empty.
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
  // Asking for the offer of a hand that had no bonus card gives the hold instead. At the offer the
  // five cards are those after the draw; at the hold they are the dealt ones, with the coming
  // cards seen.
  if (at_bonus && played.bonus) {
    input.hand = strategy::CardListName({played.drawn.begin(), played.drawn.end()});
    input.bonus = strategy::CardName(*played.bonus);
    input.bet = played.bet;
  } else {
    input.hand = strategy::CardListName({played.dealt.begin(), played.dealt.end()});
    input.seen = play::ComingText(played.seen);
    // The bet at the hold counts when there is one; with a `hold_bet` of 0 and a `bet` of 5, the
    // input gets 5.
    input.bet = played.hold_bet > 0 ? played.hold_bet : played.bet;
  }
  return input;
}

void HandsSection::Choose(int number, bool at_bonus) {
  if (const auto input = HandAt(number, at_bonus)) emit HandChosen(*input);
}

QString HandsSection::LineText(int row, int column) const {
  const std::vector<HandRecord>& hands = record_.Played().Hands();
  const auto at = static_cast<std::size_t>(row);
  // Both sizes are checked because the record can change before Refresh has brought `values_`
  // level with it, and the view may ask for a cell in between.
  if (row < 0 || at >= hands.size() || at >= values_.size()) return QString();
  const HandRecord& hand = hands[at];
  const HandValues& values = values_[at];
  switch (column) {
    case 0:
      return QString::number(hand.number);
    case 1:
      return ToQString(strategy::CardListName({hand.dealt.begin(), hand.dealt.end()}));
    case 2:
      return Kept(hand.dealt, hand.held);
    case 3:
      // Before judging, `best_held_` may be just the 0 it was filled with, which Kept would write
      // as "nothing", as if discarding everything were best.
      return values.judged ? Kept(hand.dealt, best_held_[at]) : QString("not judged yet");
    case 4: {
      if (!values.judged) return QString();
      // Sums of a single hand, so that the cost in a row is worked out by the same code as the
      // totals.
      LuckSums one;
      one.Add(values);
      return Cents(one.Figures().MistakesCents(), Sign::kLossOnly);
    }
    case 5:
      return hand.scored ? ToQString(HandName(hand.outcome)) : QString();
    case 6:
      // The net is in whole units and Cents takes cents: a net of 3 is passed as 300.
      return Cents(values.net * 100);
    default:
      return QString();
  }
}

void HandsSection::Refresh() {
  const std::vector<HandRecord>& hands = record_.Played().Hands();
  // A reset of the record starts the list again.
  if (values_.size() > hands.size()) {
    // The three vectors share one index and the sums cover the same hands, so they are emptied
    // together.
    values_.clear();
    best_held_.clear();
    judged_early_.clear();
    sums_ = LuckSums();
  }
  // Only the new hands and those not judged yet are looked at: a hand once judged stays as it
  // is, and its values are in the sums, so a long run costs no more at each step.
  std::vector<std::size_t> to_judge;
  bool judged_again = false;
  for (std::size_t i = 0; i < values_.size(); ++i) {
    if (!values_[i].judged) {
      to_judge.push_back(i);
    } else if (judged_early_[i] && !hands[i].JudgementsLeft()) {
      // This hand was judged while the record still had judgements to make; now that it has none
      // left, its values may differ and are worked out again.
      to_judge.push_back(i);
      judged_again = true;
    }
  }
  for (std::size_t i = values_.size(); i < hands.size(); ++i) {
    // All three vectors grow by one for each new hand, so that index i is valid in each of them
    // before the judging below writes there.
    values_.emplace_back();
    best_held_.push_back(hands[i].hold ? hands[i].hold->best_held : 0);
    judged_early_.push_back(false);
    to_judge.push_back(i);
  }
  // Every hand without a judgement is in `to_judge` on each pass, so counting the failures here
  // gives the number for the whole list.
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
      // When a hand is judged again, the sums are rebuilt from all values further down, so adding
      // here would be wasted work.
      if (!judged_again) sums_.Add(values);
      // A hand without a recorded hold decision has no best hold to copy, so it is worked out here
      // from the tables of the situation its cut gives.
      if (!hand.hold && tables_) {
        if (const auto tables = tables_(played.cut.Situation())) {
          best_held_[i] =
              strategy::AdviseAt(played.dealt, played.seen, played.cut.Situation(), *tables)
                  .Best()
                  .held;
        }
      }
    }
  }
  // Taken before Show, since rows from this count on are announced by their insertion. With 10
  // rows shown, a changed hand at index 8 is rewritten, while a new one at index 10 is not.
  const int shown = lines_->rowCount();
  lines_->Show(static_cast<int>(values_.size()));
  for (const std::size_t i : to_judge) {
    if (static_cast<int>(i) < shown) lines_->Rewrite(static_cast<int>(i));
  }
  if (judged_again) {
    // The values of a hand judged again replace those in the sums.
    sums_ = LuckSums();
    for (const HandValues& values : values_) {
      if (values.judged) sums_.Add(values);
    }
  }
  // The number of waiting hands changes with each pass, so it goes into a copy, and `sums_` keeps
  // only what the judged hands add up to.
  LuckSums counted = sums_;
  counted.hands_not_judged = not_judged;
  const LuckFigures figures = counted.Figures();
  // Without a source of tables, asking again could not bring an answer, so the timer is left
  // alone.
  if (figures.hands_not_judged > 0 && tables_) again_->start();
  // With no hand judged there is nothing to sum; a dash keeps that apart from a true zero.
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
