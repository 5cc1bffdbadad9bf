// SPDX-License-Identifier: GPL-3.0-or-later
#include "advisor_window.h"

#include <QHeaderView>
#include <QShowEvent>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

#include "bonus_use.h"
#include "design_style.h"
#include "number_text.h"
#include "play_text.h"
#include "qt_text.h"
#include "rows_fitted.h"
#include "table_palette.h"

namespace tabrill::advisor {

namespace {

// Shows a player advice on the hand in play by copying values from the play model and the odds
// loader into labels and a table. The constructor builds every widget once, and Refresh then
// rewrites their contents through one Show method per section. Refresh runs when the model reports
// a change, when the loader finishes the returns and when the window is shown. Until the first
// show event sets shown_, it only blanks the status line. Each Show method must cope with values
// that are not there yet, so the order in which play and background work finish does not matter.
constexpr int kColumns = 4;
const QString kWorking = QStringLiteral("Working out the odds\u2026");

// The parent given here owns the label, so nothing in this file deletes it. The format is fixed to
// plain text because QLabel otherwise guesses whether a string is rich text.
QLabel* MakeLabel(QWidget* parent, const char* name, const QFont& font) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(font);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  SetTextColour(*label, kChalkWhite);
  return label;
}

}  // namespace

// Takes part in updates only at the end: Watch and the first Refresh come after all the labels,
// the table and its cells exist, because both lead to code that dereferences them. The model and
// loader are kept as references and are not owned.
AdvisorWindow::AdvisorWindow(const play::PlayModel& model, OddsLoader& loader, QWidget* parent)
    : QWidget(parent, Qt::Window),
      model_(model),
      loader_(loader),
      hand_label_(MakeLabel(this, "AdvisorHand", SerifFont(14, true))),
      status_label_(MakeLabel(this, "AdvisorStatus", SansFont(9, true))),
      cut_label_(MakeLabel(this, "AdvisorCut", SansFont(9, true))),
      seen_label_(MakeLabel(this, "AdvisorSeen", SansFont(9, true))),
      holds_table_(new RowsFitted<QTableWidget>(strategy::kHoldCount, kColumns, this)),
      choice_label_(MakeLabel(this, "AdvisorChoice", SerifFont(12, true))),
      look_rule_label_(MakeLabel(this, "AdvisorLookRule", SansFont(8.25, true))),
      look_label_(MakeLabel(this, "AdvisorLook", SansFont(9, true))),
      bonus_label_(MakeLabel(this, "AdvisorBonus", SansFont(9, true))),
      returns_label_(MakeLabel(this, "AdvisorReturns", SansFont(9, true))) {
  setObjectName("AdvisorWindow");
  setWindowTitle(QString("Advisor"));
  // The table alone keeps the program running.
  setAttribute(Qt::WA_QuitOnClose, false);
  SetBackground(*this, kFeltGreen);
  setFont(SansFont(8.25, true));

  holds_table_->setObjectName("AdvisorHolds");
  holds_table_->setHorizontalHeaderLabels(
      {QString("Hold"), QString("Bets"), QString("At your bet"), QString("Bonus card")});
  holds_table_->verticalHeader()->setVisible(false);
  holds_table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  holds_table_->setSelectionMode(QAbstractItemView::NoSelection);
  holds_table_->setFocusPolicy(Qt::NoFocus);
  holds_table_->setShowGrid(false);
  holds_table_->setFont(SansFont(10, true));
  holds_table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int column = 1; column < kColumns; ++column) {
    holds_table_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  // Rows take their height from the table's own font, so this has to follow setFont. A font 16
  // pixels high gives rows of 22.
  holds_table_->verticalHeader()->setDefaultSectionSize(holds_table_->fontMetrics().height() + 6);
  QPalette palette = holds_table_->palette();
  palette.setColor(QPalette::Base, kFeltDarkGreen);
  palette.setColor(QPalette::Text, kChalkWhite);
  holds_table_->setPalette(palette);
  holds_table_->setAccessibleName(QString("The 32 holds, best first"));
  // Every cell gets its item here once. ShowHolds calls item(row, column) without a null check and
  // only rewrites what it finds, so the row and column counts there must match these.
  for (int row = 0; row < strategy::kHoldCount; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                         : Qt::AlignRight | Qt::AlignVCenter);
      holds_table_->setItem(row, column, item);
    }
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 10, 12, 10);
  layout->setSpacing(6);
  layout->addWidget(hand_label_);
  layout->addWidget(status_label_);
  layout->addWidget(cut_label_);
  layout->addWidget(seen_label_);
  // The table is the one widget with a stretch factor, so it takes the extra height when the
  // window grows while the labels keep to their text.
  layout->addWidget(holds_table_, 1);
  layout->addWidget(choice_label_);
  layout->addWidget(look_rule_label_);
  layout->addWidget(look_label_);
  layout->addWidget(bonus_label_);
  layout->addWidget(returns_label_);
  // Keeps room for about eight rows when the window is made small. It reads the default section
  // size, so it must come after that size is set; rows of 22 pixels give a minimum of 176.
  holds_table_->setMinimumHeight(8 * holds_table_->verticalHeader()->defaultSectionSize());
  resize(540, 700);

  connect(&loader_, &OddsLoader::ReturnsWorkedOut, this, &AdvisorWindow::Refresh);
  model_.Watch(*this);
  Refresh();
}

// Pairs with Watch in the constructor. Without it the model would keep a reference to a destroyed
// window and call PlayChanged on it.
AdvisorWindow::~AdvisorWindow() {
  model_.Unwatch(*this);
}

// The answer comes straight from the model and does not depend on shown_, so it can be asked for
// while the window has never been opened.
std::optional<play::HoldFlags> AdvisorWindow::BestHold() const {
  return model_.BestHold();
}

// shown_ must be set before Refresh, which otherwise returns early. Show events come again each
// time the window is reopened; Start ignores the repeats. shown_ is not reset on hiding, so a
// window once opened goes on following the play.
void AdvisorWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  shown_ = true;
  loader_.Start();
  loader_.StartLooks();
  Refresh();
}

void AdvisorWindow::PlayChanged(const play::PlayModel& /*model*/) {
  Refresh();
}

// Rewrites all sections from the current state of the model and loader, keeping nothing from the
// previous call. That makes it fit for any trigger and harmless to repeat.
void AdvisorWindow::Refresh() {
  // A window never shown counts nothing.
  if (!shown_) {
    status_label_->setText(QString());
    return;
  }
  const play::HandKnowledge& hand = model_.Hand();
  // This is a reference into the model, and the pointers passed on below point inside it. They are
  // used only during this call and must not be stored.
  const std::optional<strategy::Advice>& advice = model_.Advice();

  if (!hand.HasHand()) {
    hand_label_->setText(QString("Deal a hand and the advisor follows it."));
  } else if (!hand.Drawn()) {
    hand_label_->setText(QString("Dealt: %1").arg(ToQString(play::HandText(hand.Dealt()))));
  } else {
    hand_label_->setText(
        QString("Dealt: %1    Drawn: %2")
            .arg(ToQString(play::HandText(hand.Dealt())), ToQString(play::HandText(hand.Final()))));
  }
  status_label_->setText(loader_.TablesReady() ? QString() : kWorking);
  // Hiding the empty label also removes its row and spacing from the layout.
  status_label_->setVisible(!loader_.TablesReady());

  const strategy::Situation& situation = hand.Situation();
  if (!hand.HasHand()) {
    cut_label_->clear();
  } else if (situation.BonusChanceIn52(0) == 3) {
    cut_label_->setText(
        QString("The deck was cut at random: every draw brings a bonus card 3 times in 52."));
  } else if (situation.MayBringBonus()) {
    cut_label_->setText(
        QString("The deck was cut at a card number: the holds marked bonus draw "
                "to a bonus position."));
  } else {
    cut_label_->setText(
        QString("The deck was cut at a card number: no draw of this hand reaches a "
                "bonus position."));
  }

  ShowSeen();
  ShowHolds(advice ? &*advice : nullptr);
  ShowChoice(advice ? &*advice : nullptr);
  ShowLook();
  ShowBonus();
  ShowReturns();
}

// A null advice leaves the texts array empty, so the same loop that fills the table also blanks it
// and removes old marks. Rows follow the order of advice->holds, so row 0 is the best hold.
void AdvisorWindow::ShowHolds(const strategy::Advice* advice) {
  holds_table_->setEnabled(advice != nullptr);
  const std::uint8_t players = model_.Hand().Held();
  int players_row = -1;
  for (int row = 0; row < strategy::kHoldCount; ++row) {
    std::array<QString, kColumns> texts;
    bool marked = false;
    if (advice) {
      const strategy::HoldValue& hold = advice->holds[static_cast<std::size_t>(row)];
      const double bets = advice->Bets(hold);
      // Dollars are the value in bets times the bet of the hand: a hold worth -0.25 bets at a bet
      // of 20 shows a loss of 5 dollars.
      texts = {ToQString(play::HoldText(model_.Hand().Dealt(), hold.held)),
               ToQString(play::SignedBetsText(bets)),
               ToQString(play::SignedDollarsText(bets * model_.HandBet())),
               hold.brings_bonus ? QString("bonus") : QString()};
      // Holds are compared as bit masks of the kept slots, so the mark follows the player's choice
      // and not the row's rank.
      marked = hold.held == players;
      if (marked) players_row = row;
    }
    for (int column = 0; column < kColumns; ++column) {
      QTableWidgetItem* item = holds_table_->item(row, column);
      item->setText(texts[static_cast<std::size_t>(column)]);
      item->setBackground(marked ? kHoldYellow : kFeltDarkGreen);
      item->setForeground(marked ? QColor(Qt::black) : kChalkWhite);
      // Items are reused between hands, so the font is set afresh from the table's font for each
      // cell. Setting the underline only when it is wanted would leave it behind on row 0 after
      // the advice goes away.
      QFont font = holds_table_->font();
      font.setUnderline(advice && row == 0);
      item->setFont(font);
    }
  }
  // The player's own hold stays in sight wherever it ranks.
  if (players_row >= 0) holds_table_->scrollToItem(holds_table_->item(players_row, 0));
}

void AdvisorWindow::ShowSeen() {
  const QString seen =
      model_.HoldsOpen() ? ToQString(play::SeenText(model_.Hand().Coming())) : QString();
  seen_label_->setText(seen);
  seen_label_->setVisible(!seen.isEmpty());
}

// Compares the player's hold with the best one and words the result for before or after the draw.
// Without advice there is nothing to compare, and the line is blank.
void AdvisorWindow::ShowChoice(const strategy::Advice* advice) {
  if (!advice) {
    choice_label_->clear();
    return;
  }
  const play::HandKnowledge& hand = model_.Hand();
  const std::uint8_t players = hand.Held();
  const double cost = advice->CostOf(players).ToDouble();
  const QString kept = ToQString(play::KeptText(hand.Dealt(), players));
  const bool before_draw = !hand.Drawn();
  // The test uses the exact numerator, not the rounded double. A hold that ties with the top row
  // costs exactly zero and is therefore called the best even when it is listed lower.
  if (advice->CostOf(players).numerator == 0) {
    choice_label_->setText(before_draw ? QString("Your hold, %1, is the best.").arg(kept)
                                       : QString("You held %1: the best hold.").arg(kept));
    return;
  }
  const QString amount = ToQString(play::CostText(cost, cost * model_.HandBet()));
  choice_label_->setText(
      before_draw ? QString("Your hold, %1, costs %2 against the best.").arg(kept, amount)
                  : QString("You held %1: that cost %2 against the best.").arg(kept, amount));
}

// Works through the cases in which no choice of look is left to explain, and only then compares
// the paid moves with stopping. The order counts: having seen all five cards is reported before a
// balance too low for a look, and both before a policy still being worked out.
void AdvisorWindow::ShowLook() {
  const play::HandKnowledge& hand = model_.Hand();
  if (!model_.HoldsOpen() || !loader_.TablesReady()) {
    look_label_->clear();
    look_rule_label_->clear();
    return;
  }
  look_rule_label_->setText(QString(
      "View Cards costs one bet to open and shows the next card; then one bet a move of the "
      "slider, however far, and every place up to the highest paid is then free to see."));
  if (hand.Coming().Count() == strategy::ComingCards::kPlaces) {
    look_label_->setText(QString("You have seen all five cards a draw can deal."));
    return;
  }
  if (model_.LookRefusedNow()) {
    look_label_->setText(
        QString("The balance allows no look: View Cards needs more money than the bet."));
    return;
  }
  const std::optional<play::LookAdvice>& looks = model_.Looks();
  if (!looks) {
    look_label_->setText(QStringLiteral("Working out best play with looks\u2026"));
    return;
  }
  if (looks->next.step == strategy::NextLook::Step::kLookBack) {
    // PlaceText counts places from 0, while PlacesPaid is a count and next.place starts at 1, so
    // both lose one. With three places paid, the furthest paid card has index 2.
    look_label_->setText(
        QString("Every place up to the %1 card is paid for: look at the %2 card for nothing.")
            .arg(ToQString(play::PlaceText(hand.PlacesPaid() - 1)),
                 ToQString(play::PlaceText(looks->next.place - 1))));
    return;
  }
  if (!looks->policy) {
    look_label_->clear();
    return;
  }
  const strategy::LookPolicy& policy = *looks->policy;
  const double stop = policy.stop.ToDouble();
  const std::int32_t bet = model_.HandBet();
  // One paid move against stopping now: its value with best play after it, its looks paid,
  // and what it is worth against its one bet.
  auto move_line = [&](const QString& move, const strategy::Fraction& value) {
    // The value already has the price of the looks taken off, so the bet is added back to show
    // what the move is worth by itself. With stopping at -0.30 and the move at 0.10, the gain is
    // 0.40 and the worth 1.40 bets against one. At -0.50 the gain is -0.20, the worth 0.80, and it
    // does not pay.
    const double gain = play::BetsBetween(value, policy.stop);
    const double cost = bet > 0 ? 1.0 : 0.0;
    // The sign is decided by comparing the fractions, apart from the double used for display.
    // Equal values count as not paying.
    const bool pays = play::CompareBets(value, policy.stop) > 0;
    return QString(
               "%1 and playing best from there: %2 bets, its looks paid. It is worth %3 "
               "bets against its one bet: %4.")
        .arg(move, ToQString(play::SignedBetsText(value.ToDouble())),
             ToQString(play::BetsText(gain + cost)),
             pays ? QString("it pays %1").arg(ToQString(play::CostText(gain, gain * bet)))
                  : QString("it does not pay"));
  };
  QStringList lines;
  if (hand.PlacesPaid() == 0) {
    lines << QString("Never looking: %1 bets.").arg(ToQString(play::SignedBetsText(stop)));
    // Before anything is paid for, the only first move is to place 1, so the slider moves are left
    // out of this branch.
    if (policy.move[1]) lines << move_line(QString("Opening View Cards"), *policy.move[1]);
  } else {
    lines << QString("Stopping now: %1 bets.").arg(ToQString(play::SignedBetsText(stop)));
    // Lists the furthest move first and stops at 2, because place 1 is the opening itself. Entries
    // of the policy without a value are skipped.
    for (int place = strategy::ComingCards::kPlaces; place >= 2; --place) {
      const auto& move = policy.move[static_cast<std::size_t>(place)];
      if (!move) continue;
      lines << move_line(
          QString("Moving the slider to the %1 card").arg(ToQString(play::PlaceText(place - 1))),
          *move);
    }
  }
  // A best_place of 0 means stopping is best; the wording then depends on whether a look has
  // already been paid for.
  lines << (policy.best_place == 0
                ? QString(hand.PlacesPaid() == 0 ? "Best play does not look."
                                                 : "Best play looks no further.")
                : QString("Best play: %1.")
                      .arg(ToQString(play::NextLookText(hand.Dealt(), looks->next))));
  look_label_->setText(lines.join(QLatin1Char('\n')));
}

void AdvisorWindow::ShowBonus() {
  const play::HandKnowledge& hand = model_.Hand();
  const HandPhase phase = model_.Phase();
  const bool waits = phase == HandPhase::BonusOffered || phase == HandPhase::BonusTaken;
  // The card is dereferenced below, so both conditions are needed: a phase in which the bonus card
  // awaits its use, and a card that is known.
  if (!waits || !hand.BonusCard()) {
    bonus_label_->clear();
    bonus_label_->setVisible(false);
    return;
  }
  const strategy::CardCode bonus_card = *hand.BonusCard();
  const strategy::DealtHand& final_hand = hand.Final();
  const strategy::BonusUse best = strategy::BestBonusUse(final_hand, bonus_card, play::GamePay());
  const std::string_view name = strategy::HandClassName(best.result);
  const QString hand_name = ToQString(name);
  QString text;
  // A negative slot means discard. Otherwise it indexes the final hand from 0 and names the card
  // to give up.
  if (best.replaced_slot < 0) {
    text = QString("Bonus card %1: discard it; the hand stays %2, %3 bets.")
               .arg(ToQString(play::CardText(bonus_card)), hand_name,
                    ToQString(play::NetBetsText(best.net)));
  } else {
    text =
        QString("Bonus card %1: take it and put it in place of the %2: %3, %4 bets.")
            .arg(
                ToQString(play::CardText(bonus_card)),
                ToQString(play::CardText(final_hand[static_cast<std::size_t>(best.replaced_slot)])),
                hand_name, ToQString(play::NetBetsText(best.net)));
  }
  bonus_label_->setText(text);
  bonus_label_->setVisible(true);
}

void AdvisorWindow::ShowReturns() {
  const auto& returns = loader_.Returns();
  if (!returns) {
    returns_label_->setText(QString("Working out the return of each cut\u2026"));
    return;
  }
  // Of equal returns max_element gives the first, so the lowest card number is named. Index 0
  // stands for card 1: if cut[25] is the largest, the text says card 26.
  const auto best = std::max_element(returns->cut.begin(), returns->cut.end());
  const int best_cut = static_cast<int>(best - returns->cut.begin()) + 1;
  const play::Cut cut = model_.CutNow();
  // A random cut has a return of its own and no card to index with, so IsRandom must be asked
  // before cut.card is used.
  const double now =
      cut.IsRandom() ? returns->random : returns->cut[static_cast<std::size_t>(cut.card - 1)];
  const QString setting =
      cut.IsRandom() ? QString("cut at random") : QString("cut at card %1").arg(cut.card);
  returns_label_->setText(QString("Best play returns %1 per bet with the deck %2; the most is %3, "
                                  "cut at card %4.")
                              .arg(ToQString(BetsNumberText(now, 6, Sign::kLossOnly)), setting,
                                   ToQString(BetsNumberText(*best, 6, Sign::kLossOnly)))
                              .arg(best_cut));
}

}  // namespace tabrill::advisor
