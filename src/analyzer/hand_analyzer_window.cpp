// SPDX-License-Identifier: GPL-3.0-or-later
#include "hand_analyzer_window.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "card_text.h"
#include "number_text.h"
#include "play_text.h"
#include "qt_text.h"
#include "rows_fitted.h"

namespace tabrill::review {

namespace {

// How soon the window asks again for tables or a chart being built.
constexpr int kAskAgainMs = 250;

// Leaving out the editable flag keeps the cell read-only while its text can still be selected. The
// caller chooses only the horizontal alignment. The table takes ownership when the item is set.
QTableWidgetItem* AnswerCell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setTextAlignment(alignment | Qt::AlignVCenter);
  return item;
}

// The cards kept as they are typed into the window, "Qh Jh".
QString KeptText(const strategy::DealtHand& cards, std::uint8_t held) {
  // An empty mask keeps no card, so there are no names to list and the hold is described by its
  // draw.
  if (held == 0) return "Draw five";
  return ToQString(play::KeptText(cards, held, TextForm::kCommandLine));
}

// Places count from 0, the next card to come, and PlaceText is given the same zero-based number.
QString PlaceWords(int place) {
  return place == 0 ? QString("the next card")
                    : QString("the %1 coming card").arg(ToQString(play::PlaceText(place)));
}

QLabel* ErrorLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setStyleSheet("color: #b00000;");
  label->setWordWrap(true);
  return label;
}

// The number of columns comes from the headers. It starts without rows; the Show methods set the
// row count for each answer.
QTableWidget* AnswerTable(const char* name, const QStringList& headers, QWidget* parent) {
  auto* table = new RowsFitted<QTableWidget>(0, static_cast<int>(headers.size()), parent);
  table->setObjectName(name);
  table->setHorizontalHeaderLabels(headers);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->verticalHeader()->setVisible(false);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The first column, the hold or the use of the card, takes the room left.
  table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  return table;
}

}  // namespace

// Builds the fields, the card grid and the answer widgets, then connects the fields to Recount and
// calls it once. The connections come last so that setting up a field cannot start a count on
// widgets not yet made. Both sources are kept as callables and asked anew at each count.
HandAnalyzerWindow::HandAnalyzerWindow(TablesSource tables, ChartSource charts, QWidget* parent)
    : QWidget(parent), tables_(std::move(tables)), charts_(std::move(charts)) {
  setObjectName("HandAnalyzerWindow");
  setWindowTitle("Hand Analyzer");

  auto* fields = new QGridLayout;
  // The buddy makes the label's shortcut letter move the focus to its field. The error label is
  // optional and shares the field's row, so a message appears beside the input it concerns.
  const auto row_of = [&](int row, const char* label_text, QWidget* field, QLabel* error) {
    auto* label = new QLabel(label_text, this);
    label->setBuddy(field);
    fields->addWidget(label, row, 0);
    fields->addWidget(field, row, 1);
    if (error) fields->addWidget(error, row, 2);
  };
  hand_ = new QLineEdit(this);
  hand_->setObjectName("HandField");
  hand_->setAccessibleName("Hand");
  hand_->setPlaceholderText("7h Ad 7d 7s 4c");
  hand_error_ = ErrorLabel("HandError", this);
  row_of(0, "&Hand:", hand_, hand_error_);

  auto* grid = new QWidget(this);
  grid->setObjectName("CardGrid");
  BuildGrid(*grid);
  fields->addWidget(grid, 1, 1, 1, 2);

  cut_ = new QComboBox(this);
  cut_->setObjectName("CutChoice");
  cut_->setAccessibleName("Cut");
  cut_->setAccessibleDescription("The cut of the deck the hand is dealt at");
  // Each entry's data is the card number, with 0 for a random cut. As this entry takes index 0,
  // index and card number agree: card 17 is at index 17. SetInput relies on the index and Input on
  // the data, so an entry added in front would break SetInput.
  cut_->addItem("At random", 0);
  for (int card = 1; card <= strategy::kDeckSize; ++card) {
    cut_->addItem(QString("At card %1").arg(card), card);
  }
  bet_ = new QSpinBox(this);
  bet_->setObjectName("BetField");
  bet_->setAccessibleName("Bet");
  bet_->setPrefix("$");
  // The spin box clamps what it is given, so a bet of 0 passed to SetInput becomes 1 and the count
  // always has a positive bet.
  bet_->setRange(1, 1'000'000);
  auto* cut_and_bet = new QHBoxLayout;
  cut_and_bet->addWidget(cut_);
  auto* bet_label = new QLabel("&Bet:", this);
  bet_label->setBuddy(bet_);
  cut_and_bet->addWidget(bet_label);
  cut_and_bet->addWidget(bet_);
  cut_and_bet->addStretch();
  auto* cut_label = new QLabel("C&ut:", this);
  cut_label->setBuddy(cut_);
  fields->addWidget(cut_label, 2, 0);
  fields->addLayout(cut_and_bet, 2, 1, 1, 2);

  seen_ = new QLineEdit(this);
  seen_->setObjectName("SeenField");
  seen_->setAccessibleName("Seen cards");
  seen_->setPlaceholderText("by place, - for a place not looked at: Qh - 3d");
  seen_error_ = ErrorLabel("SeenError", this);
  row_of(3, "&Seen:", seen_, seen_error_);

  bonus_ = new QLineEdit(this);
  bonus_->setObjectName("BonusField");
  bonus_->setAccessibleName("Bonus card");
  bonus_->setPlaceholderText("after the draw: the card offered");
  bonus_error_ = ErrorLabel("BonusError", this);
  row_of(4, "B&onus card:", bonus_, bonus_error_);
  fields->setColumnStretch(1, 1);
  fields->setColumnStretch(2, 1);

  status_ = new QLabel(this);
  status_->setObjectName("AnalyzerStatus");
  status_->setWordWrap(true);
  holds_ = AnswerTable("HoldsTable", {"Hold", "At the bet", "Bets", "Bonus card"}, this);
  holds_->setAccessibleName("Holds");
  bonus_uses_ = AnswerTable("BonusUsesTable", {"Bonus card", "Makes", "At the bet", "Bets"}, this);
  bonus_uses_->setAccessibleName("Uses of the bonus card");
  bonus_uses_->hide();
  look_ = new QLabel(this);
  look_->setObjectName("LookValue");
  look_->setWordWrap(true);
  chart_ = new QLabel(this);
  chart_->setObjectName("ChartLine");
  chart_->setWordWrap(true);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(status_);
  layout->addWidget(holds_, 1);
  layout->addWidget(bonus_uses_, 1);
  layout->addWidget(look_);
  layout->addWidget(chart_);

  again_ = new QTimer(this);
  // Starting a single-shot timer that is already running only restarts it, so several quick edits
  // while the tables are being built leave one repeat pending, not one for each edit.
  again_->setSingleShot(true);
  again_->setInterval(kAskAgainMs);
  connect(again_, &QTimer::timeout, this, &HandAnalyzerWindow::Recount);

  // MarkGrid and CardClicked dereference target_, so it has to point to a field before the first
  // Recount below.
  target_ = hand_;
  for (QLineEdit* field : {hand_, seen_, bonus_}) {
    field->installEventFilter(this);
    connect(field, &QLineEdit::textChanged, this, &HandAnalyzerWindow::Recount);
  }
  connect(cut_, &QComboBox::currentIndexChanged, this, &HandAnalyzerWindow::Recount);
  connect(bet_, &QSpinBox::valueChanged, this, &HandAnalyzerWindow::Recount);
  resize(660, 760);
  Recount();
}

HandAnalyzerWindow::~HandAnalyzerWindow() = default;

// Remembers which of the three fields last had the focus, because that is where a clicked card
// goes. The event is passed on to the base class, so the fields still handle their focus as usual.
bool HandAnalyzerWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    for (QLineEdit* field : {hand_, seen_, bonus_}) {
      if (watched == field) target_ = field;
    }
    MarkGrid();
  }
  return QWidget::eventFilter(watched, event);
}

void HandAnalyzerWindow::BuildGrid(QWidget& grid) {
  auto* layout = new QGridLayout(&grid);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 12; rank >= 0; --rank) {
      // Each suit is a row, with rank 12 in column 0 and rank 0 in column 12.
      const strategy::CardCode card = strategy::MakeCard(rank, suit);
      auto* button = new QToolButton(&grid);
      button->setText(ToQString(play::CardFaceText(card)));
      button->setObjectName(ToQString("Card" + strategy::CardName(card)));
      button->setAccessibleName(ToQString(strategy::CardName(card)));
      button->setCheckable(true);
      // A click on a card must not take the focus from the field being typed in.
      button->setFocusPolicy(Qt::NoFocus);
      button->setAutoRaise(false);
      if (suit == 1 || suit == 2) button->setStyleSheet("color: #c00000;");
      connect(button, &QToolButton::clicked, this, [this, card] { CardClicked(card); });
      layout->addWidget(button, suit, 12 - rank);
      // The buttons are stored by card code and not in the order they are made, so the vector must
      // have its full size before the first one is put in. MarkGrid turns the index back into a
      // card.
      if (cards_.empty()) cards_.resize(strategy::kDeckSize);
      cards_[card] = button;
    }
  }
}

// A card clicked goes into the field last in focus, or comes out of it when it is there; the
// rest of what was typed stays as it was.
void HandAnalyzerWindow::CardClicked(strategy::CardCode card) {
  QLineEdit& field = *target_;
  const QString name = ToQString(strategy::CardName(card));
  QStringList words = field.text().split(' ', Qt::SkipEmptyParts);
  const auto same = [&](const QString& word) {
    return word.compare(name, Qt::CaseInsensitive) == 0;
  };
  // Names are matched without regard to case, and all copies go at once: with \"qh 3d QH\" in the
  // field, a click on that queen leaves \"3d\".
  if (std::any_of(words.begin(), words.end(), same)) {
    words.erase(std::remove_if(words.begin(), words.end(), same), words.end());
  } else if (&field == bonus_) {
    // This field holds a single card, so a new one replaces the old instead of joining it.
    words = {name};
  } else {
    words.append(name);
  }
  // The changed text sets off Recount and with it MarkGrid, which brings the button's checked
  // state into line with the field after the click has toggled it.
  field.setText(words.join(' '));
}

// Checks just the buttons whose names stand in the target field. setChecked does not emit clicked,
// so this cannot loop back into CardClicked.
void HandAnalyzerWindow::MarkGrid() {
  const QStringList words = target_->text().split(' ', Qt::SkipEmptyParts);
  for (std::size_t card = 0; card < cards_.size(); ++card) {
    const QString name = ToQString(strategy::CardName(static_cast<strategy::CardCode>(card)));
    const bool in = std::any_of(words.begin(), words.end(), [&](const QString& word) {
      return word.compare(name, Qt::CaseInsensitive) == 0;
    });
    cards_[card]->setChecked(in);
  }
}

void HandAnalyzerWindow::SetInput(const HandInput& input) {
  // Each setter below can emit a change signal at once. The flag makes Recount return during them,
  // so no count is made from a mix of old and new fields; the single call at the end does the
  // work.
  setting_ = true;
  hand_->setText(ToQString(input.hand));
  cut_->setCurrentIndex(input.cut.IsRandom() ? 0 : input.cut.card);
  bet_->setValue(input.bet);
  seen_->setText(ToQString(input.seen));
  bonus_->setText(ToQString(input.bonus));
  setting_ = false;
  Recount();
}

void HandAnalyzerWindow::OfferTableHand(const HandInput& input) {
  // The comparison is with the hand last offered, not with the fields. Offering the same hand
  // again therefore leaves the user's edits alone, while a different one overwrites them.
  if (table_hand_ == input) return;
  table_hand_ = input;
  SetInput(input);
}

// Reads the fields as they stand, without checking them; Recount passes the result to Read, which
// either gives a setup or names the field in error.
HandInput HandAnalyzerWindow::Input() const {
  HandInput input;
  input.hand = hand_->text().toStdString();
  const int card = cut_->currentData().toInt();
  input.cut = card == 0 ? play::Cut::Random() : play::Cut::AtCard(card);
  input.seen = seen_->text().toStdString();
  input.bonus = bonus_->text().toStdString();
  input.bet = bet_->value();
  return input;
}

// Leaves the status line alone, since the callers clear it or write their own reason for the empty
// answer.
void HandAnalyzerWindow::ClearAnswer() {
  answer_.reset();
  holds_->setRowCount(0);
  bonus_uses_->setRowCount(0);
  look_->clear();
  chart_->clear();
}

// An error that belongs to neither the hand nor the seen cards goes to the bonus label. The
// message is also made the accessible name, so a screen reader can announce it.
void HandAnalyzerWindow::ShowError(const InputError& error) {
  QLabel* label = error.field == InputField::kHand   ? hand_error_
                  : error.field == InputField::kSeen ? seen_error_
                                                     : bonus_error_;
  label->setText(ToQString(error.message));
  label->setAccessibleName(ToQString(error.message));
}

// Runs the whole path from fields to answer: read the input, get the tables, analyze, show. It
// stops early on bad input or missing tables, and in both cases clears the old answer first so
// that it is not taken for the answer to the new input.
void HandAnalyzerWindow::Recount() {
  if (setting_) return;
  MarkGrid();
  for (QLabel* label : {hand_error_, seen_error_, bonus_error_}) {
    label->clear();
    label->setAccessibleName({});
  }
  const ReadHand read = Read(Input());
  if (!read.setup) {
    ClearAnswer();
    status_->clear();
    // Relies on Read giving an error whenever it gives no setup.
    ShowError(*read.error);
    return;
  }
  const HandSetup& setup = *read.setup;
  std::optional<strategy::AdviceTables> tables;
  // With a bonus card the draw is over and only its uses are compared, so no tables are needed and
  // Analyze gets an empty set. Without one the answer has to wait for them.
  if (!setup.bonus) {
    tables = tables_ ? tables_(setup.Situation()) : std::nullopt;
    if (!tables) {
      ClearAnswer();
      status_->setText("The odds are being worked out\u2026");
      // The wait is done by asking again: the timer calls Recount, which reads the fields afresh,
      // so edits made in the meantime are counted too.
      again_->start();
      return;
    }
  }
  const strategy::StrategyChart* chart =
      setup.bonus || !charts_ ? nullptr : charts_(setup.Situation());
  answer_ = Analyze(setup, tables.value_or(strategy::AdviceTables{}), chart);
  status_->clear();
  if (answer_->after_draw) {
    ShowBonusUses(setup, *answer_);
  } else {
    ShowHolds(setup, *answer_);
    // A missing chart does not hold back the holds. They are shown now, and the repeated count
    // fills in the chart line. This must follow ShowHolds, which clears that line when there is no
    // chart.
    if (!chart && charts_) {
      chart_->setText("Strategy Chart: its chart is being built\u2026");
      again_->start();
    }
  }
}

// Switches the window to the view before the draw. Setting an item deletes the one it replaces, so
// rows kept from the last answer need no clearing.
void HandAnalyzerWindow::ShowHolds(const HandSetup& setup, const HandAnalysis& analysis) {
  holds_->show();
  bonus_uses_->hide();
  bonus_uses_->setRowCount(0);
  holds_->setRowCount(static_cast<int>(analysis.holds.size()));
  for (int row = 0; row < holds_->rowCount(); ++row) {
    const HoldLine& hold = analysis.holds[static_cast<std::size_t>(row)];
    const double bets = hold.bets.ToDouble();
    QString kept = KeptText(setup.cards, hold.held);
    if (hold.best) kept += "  (best)";
    holds_->setItem(row, 0, AnswerCell(kept));
    holds_->setItem(
        row, 1,
        AnswerCell(ToQString(MoneyText(bets * setup.bet, 2, Sign::kGainToo)), Qt::AlignRight));
    holds_->setItem(row, 2,
                    AnswerCell(ToQString(BetsNumberText(bets, 4, Sign::kGainToo)), Qt::AlignRight));
    holds_->setItem(row, 3, AnswerCell(hold.brings_bonus ? "brings one" : ""));
  }
  const int place = setup.seen.FirstUnseen();
  if (analysis.look) {
    const double worth = analysis.look->ToDouble();
    // The worth is before the price of the look, so it is held against 1 bet and not against 0. At
    // a bet of 20, a worth of 0.8 is 16.00 dollars and does not pay; 1.2 pays, and so does exactly
    // 1.
    look_->setText(QString("A look at %1 is worth %2 bets (%3) for a price of one bet: %4.")
                       .arg(PlaceWords(place), ToQString(BetsNumberText(worth, 4, Sign::kLossOnly)),
                            ToQString(MoneyText(worth * setup.bet, 2, Sign::kLossOnly)),
                            worth >= 1 ? "it pays" : "it does not pay"));
  } else {
    look_->setText("The five cards a draw can deal are seen: nothing is left to look at.");
  }
  if (analysis.chart) {
    // Chart lines are numbered from 0 in the analysis and from 1 on screen.
    chart_->setText(
        QString("Strategy Chart, line %1: %2 (keeps %3).")
            .arg(analysis.chart->line + 1)
            .arg(ToQString(analysis.chart->words), KeptText(setup.cards, analysis.chart->held)));
  } else {
    chart_->clear();
  }
}

// Switches to the view after the draw. The table of holds is emptied as well as hidden, so no rows
// of an earlier hand remain in it.
void HandAnalyzerWindow::ShowBonusUses(const HandSetup& setup, const HandAnalysis& analysis) {
  holds_->hide();
  holds_->setRowCount(0);
  bonus_uses_->show();
  bonus_uses_->setRowCount(static_cast<int>(analysis.bonus_uses.size()));
  for (int row = 0; row < bonus_uses_->rowCount(); ++row) {
    const BonusLine& use = analysis.bonus_uses[static_cast<std::size_t>(row)];
    // A negative slot stands for discarding the card; any other is an index from 0 into the five
    // cards.
    QString where = use.slot < 0 ? QString("Discarded")
                                 : QString("In place of %1")
                                       .arg(ToQString(strategy::CardName(
                                           setup.cards[static_cast<std::size_t>(use.slot)])));
    if (use.best) where += "  (best)";
    bonus_uses_->setItem(row, 0, AnswerCell(where));
    bonus_uses_->setItem(row, 1, AnswerCell(ToQString(strategy::HandClassName(use.makes))));
    // The product is widened to 64 bits before multiplying. The bet field goes up to 1,000,000, so
    // a win of 3,000 bets would make 3,000,000,000, more than a 32-bit integer holds.
    bonus_uses_->setItem(
        row, 2,
        AnswerCell(ToQString(MoneyText(std::int64_t{use.bets} * setup.bet, Sign::kGainToo)),
                   Qt::AlignRight));
    bonus_uses_->setItem(
        row, 3, AnswerCell(ToQString(BetsNumberText(use.bets, Sign::kGainToo)), Qt::AlignRight));
  }
  look_->setText("After the draw: each use of the bonus card and what the hand so made pays.");
  // Neither a look nor a chart line applies once the cards are drawn, so the chart text of an
  // earlier count is removed here.
  chart_->clear();
}

}  // namespace tabrill::review
