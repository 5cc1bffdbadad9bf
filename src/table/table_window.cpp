// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <initializer_list>

#include "about_dialog.h"
#include "bonus.h"
#include "bonus_dialog.h"
#include "card_pictures.h"
#include "command_button.h"
#include "design_style.h"
#include "frame_watch.h"
#include "hand_flow.h"
#include "hint_frame.h"
#include "large_cards_fit.h"
#include "layout_table.h"
#include "new_game.h"
#include "options_dialog.h"
#include "outer_size.h"
#include "pointers.h"
#include "qt_table_geometry.h"
#include "qt_text.h"
#include "table_hint.h"
#include "table_palette.h"
#include "table_tool.h"
#include "trainer.h"
#include "twips.h"
#include "view_cards_dialog.h"

namespace tabrill {

namespace {

// Large cards show every pixel of a face as a square of two.
constexpr int kLargeCardScale = 2;

void ApplyPointer(QWidget& widget, Pointer shape) {
  if (shape == Pointer::Default) {
    widget.unsetCursor();
  } else {
    widget.setCursor(CursorFor(shape));
  }
}

// What a screen reader says of a slot: its card, and on the card and its hold button whether
// the card is kept.
void NameSlot(PictureBox& card, QPushButton& hold, int slot, bool held) {
  if (card.PictureIndex() < 0) {
    card.setAccessibleName(QString("Card %1, no card yet").arg(slot));
  } else {
    card.setAccessibleName(QString("Card %1, %2%3")
                               .arg(slot)
                               .arg(CardName(card.PictureIndex()), held ? ", held" : ""));
  }
  hold.setAccessibleName(QString("Hold card %1, %2").arg(slot).arg(held ? "held" : "not held"));
}

// An amount's caption, and its name with the amount for a screen reader, which reads the name
// and hears it change.
void ShowAmount(QLabel& label, const char* what, std::string_view amount) {
  label.setText(ToQString(amount));
  label.setAccessibleName(QString("%1 $%2").arg(what, ToQString(amount)));
}

// What a screen reader hears of the hint: which cards it holds, or that it holds none.
QString HintInWords(const std::array<PictureBox*, 6>& cards, const play::HoldFlags& flags) {
  QStringList held;
  for (int i = 1; i <= 5; ++i) {
    if (flags[static_cast<std::size_t>(i - 1)]) {
      held << QString("card %1, %2")
                  .arg(i)
                  .arg(CardName(cards[static_cast<std::size_t>(i)]->PictureIndex()));
    }
  }
  if (held.isEmpty()) return QStringLiteral("The hint holds no card: draw five new cards");
  return "The hint holds " + held.join("; ");
}

// Gives the keyboard back to the table when the menu bar lets it go. Left by Escape after a
// second menu was opened from the keyboard, the menu bar keeps the focus it took from the table
// itself, and Return would no longer reach New Deal or Go.
class MenuBarFocus : public QObject {
 public:
  MenuBarFocus(QMenuBar& bar, QWidget& table, QWidget& fallback)
      : QObject(&bar), bar_(bar), table_(table), fallback_(&fallback) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
      if (now == &bar_ && old != nullptr && table_.isAncestorOf(old)) back_to_ = old;
    });
    bar.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &bar_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      // Once the menu bar has taken the key: an Escape that closes its last highlight.
      QTimer::singleShot(0, this, [this] {
        if (QApplication::focusWidget() != &bar_ || bar_.activeAction() != nullptr) return;
        QWidget* target = back_to_ && back_to_->isEnabled() ? back_to_.data() : fallback_.data();
        if (target != nullptr) target->setFocus(Qt::OtherFocusReason);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QMenuBar& bar_;
  QWidget& table_;
  QPointer<QWidget> fallback_;
  QPointer<QWidget> back_to_;
};

}  // namespace

TableWindow::TableWindow(GameState& state, MessageBoxes& boxes, RandomSource& random)
    : state_(state),
      session_(std::make_unique<PlaySession>(state, boxes, random, *this)),
      services_(session_->Services()),
      looks_(session_->Looks()),
      views_(std::make_unique<ViewWindows>(
          *session_, *this, [this](const QKeyEvent& event) { return PlayKey(event); })) {
  // Before any window beside the table is made, so that each is read as a window.
  TableTool::AnnounceWindowsAsWindows();
  setObjectName("Main");
  setWindowTitle("Tabrill 32-Bit Version 3.0");
  // The icon is decoded once the window is on its way to the screen: the first deal does not
  // wait on it.
  QTimer::singleShot(0, this, [this] { setWindowIcon(ProgramIcon()); });
  setFont(SansFont(8.25, true));
  BuildMenu();
  BuildControls();
  new MenuBarFocus(*menuBar(), *centralWidget(), *deal_);
  hint_ = std::make_unique<TableHint>(session_->Model(), session_->Odds(),
                                      [this](const TableHint::Marks& marks) { ShowHint(marks); });
  services_.listeners.Add(*hint_);
  trainer_ = new trainer::Trainer(session_->Model(), session_->Odds(), session_->Record(), *this);
  services_.listeners.Add(*trainer_);
  new FrameWatch(*this, [this] { FrameMarginsChanged(); });
  // The restored geometry is the design's; the program then shows the window maximized.
  move(TwipsToPixels(1215.0f), TwipsToPixels(1800.0f));
  resize(TwipsToPixels(7875.0f), TwipsToPixels(4695.0f));
  Load();
}

TableWindow::~TableWindow() {
  if (view_cards_) view_cards_->close();
  services_.listeners.Remove(*hint_);
  services_.listeners.Remove(*trainer_);
  hint_.reset();
  views_.reset();
  // The trainer, a child of the window, would go only after the session it reads.
  delete trainer_;
  trainer_ = nullptr;
  session_.reset();
}

void TableWindow::BuildMenu() {
  QMenu* games = menuBar()->addMenu("Ga&mes");
  games->setObjectName("MenuGames");
  QAction* item = games->addAction("&New Games", this, &TableWindow::MenuGamesNewClick);
  item->setObjectName("MenuGamesNew");
  item->setShortcut(QKeySequence(Qt::Key_F2));
  item = games->addAction("&Option", this, &TableWindow::MenuGamesOptionClick);
  item->setObjectName("MenuGamesOption");
  item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  menu_games_view_cards_ =
      games->addAction("&View Cards", this, &TableWindow::MenuGamesViewCardsClick);
  menu_games_view_cards_->setObjectName("MenuGamesViewCards");
  item = games->addAction("E&xit", this, &TableWindow::MenuGamesExitClick);
  item->setObjectName("MenuGamesExit");
  item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
  BuildViewMenu();
  item = menuBar()->addAction("&About", this, &TableWindow::MenuAboutClick);
  item->setObjectName("MenuAbout");
  // The menus speak in the system's menu font, not in the table's bold button font.
  QFont menu_font = QApplication::font(menuBar());
  menu_font.setResolveMask(QFont::AllPropertiesResolved);
  menuBar()->setFont(menu_font);
}

void TableWindow::BuildViewMenu() {
  QMenu* view = menuBar()->addMenu("&View");
  view->setObjectName("MenuView");
  QAction* item = view->addAction("&Advisor", this, [this] { views_->OpenAdvisor(); });
  item->setObjectName("MenuViewAdvisor");
  menu_view_hint_ = view->addAction("&Hint", this, &TableWindow::MenuViewHintClick);
  menu_view_hint_->setObjectName("MenuViewHint");
  menu_view_hint_->setShortcut(QKeySequence(Qt::Key_H));
  // Off at the start of every run: the game plays as it always has until the player asks.
  menu_view_warn_ = view->addAction("Warn on &Mistakes");
  menu_view_warn_->setObjectName("MenuViewWarnOnMistakes");
  menu_view_warn_->setCheckable(true);
  connect(menu_view_warn_, &QAction::toggled, this, [this](bool on) { trainer_->SetOn(on); });
  view->addSeparator();
  item = view->addAction("&Pay Table", this, [this] { views_->OpenPayTable(); });
  item->setObjectName("MenuViewPayTable");
  item = view->addAction("&Statistics", this, [this] { views_->OpenStatistics(); });
  item->setObjectName("MenuViewStatistics");
  item = view->addAction("Strategy &Chart", this, [this] { views_->OpenStrategyChart(); });
  item->setObjectName("MenuViewStrategyChart");
  item = view->addAction("Hand A&nalyzer", this, [this] { views_->OpenHandAnalyzer(); });
  item->setObjectName("MenuViewHandAnalyzer");
  item = view->addAction("Ho&w to Play", this, [this] { views_->OpenHowToPlay(); });
  item->setObjectName("MenuViewHowToPlay");
  item->setShortcut(QKeySequence(Qt::Key_F1));
  // Last, how the table itself is shown.
  view->addSeparator();
  AddLargeCardsItem(*view);
}

void TableWindow::AddLargeCardsItem(QMenu& view) {
  menu_view_large_cards_ = view.addAction("&Large Cards");
  menu_view_large_cards_->setObjectName("MenuViewLargeCards");
  menu_view_large_cards_->setCheckable(true);
  connect(menu_view_large_cards_, &QAction::toggled, this, [this] { ApplyLayout(); });
}

void TableWindow::BuildControls() {
  auto* table = new QWidget(this);
  table->setObjectName("Table");
  SetBackground(*table, kFeltGreen);
  setCentralWidget(table);

  card_focus_ = new QFocusFrame(table);
  // Created in tab order: the cards, their hold buttons, then New Deal and Go.
  constexpr std::array<int, 6> kCardLeft = {0, 720, 3000, 5160, 7440, 9840};
  constexpr std::array<int, 6> kHoldLeft = {0, 840, 3120, 5280, 7560, 9960};
  for (int i = 1; i <= 5; ++i) {
    auto* card = new PictureBox(table);
    card->setObjectName(QString("Card%1").arg(i));
    PlaceTwips(*card, kCardLeft[static_cast<std::size_t>(i)], 960, 1335, 1695);
    // An empty picture already has the size of a face, so that each hold button is as wide as
    // the card above it and the first deal does not shift the row at the next layout.
    card->resize(kCardFaceSize);
    // A card can take the focus with Tab, so that a bonus card can be placed from the keyboard.
    card->setFocusPolicy(Qt::TabFocus);
    card->installEventFilter(this);
    connect(card, &PictureBox::clicked, this, [this, i] { ClickOnCards(i); });
    card_[static_cast<std::size_t>(i)] = card;
    auto* frame = new HintFrame(*card);
    frame->setObjectName(QString("Hint%1").arg(i));
    hint_frame_[static_cast<std::size_t>(i)] = frame;
  }
  hint_banner_ = new HintBanner(*card_[1], *card_[5]);
  for (int i = 1; i <= 5; ++i) {
    auto* hold = new CommandButton(QString(), table);
    hold->setObjectName(QString("Hold%1").arg(i));
    PlaceTwips(*hold, kHoldLeft[static_cast<std::size_t>(i)], 2880, 1095, 375);
    connect(hold, &QPushButton::clicked, this, [this, i] { HoldClick(i); });
    hold_[static_cast<std::size_t>(i)] = hold;
  }
  deal_ = new CommandButton("&New Deal", table);
  deal_->setObjectName("Deal");
  PlaceTwips(*deal_, 3720, 4680, 1695, 735);
  connect(deal_, &QPushButton::clicked, this, &TableWindow::DealClick);
  go_ = new CommandButton("&Go", table);
  go_->setObjectName("Go");
  PlaceTwips(*go_, 6720, 4680, 1695, 735);
  connect(go_, &QPushButton::clicked, this, &TableWindow::GoClick);

  const QFont label_font = SerifFont(18, true);
  auto make_label = [&](const char* name, const char* caption, int left, int width) {
    auto* label = new QLabel(caption, table);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(label_font);
    SetTextColour(*label, Qt::white);
    PlaceTwips(*label, left, 7560, width, 492);
    return label;
  };
  money_caption_ = make_label("Label1", "Money :$", 120, 1452);
  money_lcd_ = make_label("MoneyLCD", "", 1560, 3132);
  bet_caption_ = make_label("Label2", "Bet :$", 5040, 972);
  bet_lcd_ = make_label("BetLCD", "", 6000, 2412);
  money_lcd_->setAccessibleName("Money");
  bet_lcd_->setAccessibleName("Bet");
  // The window's pointer is the table's surface's; the buttons and labels keep the arrow.
  for (QWidget* control :
       std::initializer_list<QWidget*>{hold_[1], hold_[2], hold_[3], hold_[4], hold_[5], deal_, go_,
                                       money_caption_, money_lcd_, bet_caption_, bet_lcd_}) {
    control->setCursor(Qt::ArrowCursor);
  }
}

void TableWindow::ApplyLayout() {
  QtTableGeometry geometry(
      *this, {card_[1], card_[2], card_[3], card_[4], card_[5], hold_[1], hold_[2], hold_[3],
              hold_[4], hold_[5], deal_, go_, money_caption_, money_lcd_, bet_caption_, bet_lcd_});
  laid_out_for_ = OuterSize(*this);
  FitCardsToWindow();
  LayoutTable(geometry);
}

void TableWindow::FitCardsToWindow() {
  const QSize large = kCardFaceSize * kLargeCardScale;
  const LargeCardsFit fit =
      FitLargeCards(PixelsToTwips(laid_out_for_.width()), PixelsToTwips(laid_out_for_.height()),
                    PixelsToTwips(large.width()), PixelsToTwips(large.height()),
                    PixelsToTwips(money_caption_->height()));
  const bool wanted = menu_view_large_cards_->isChecked();
  QString caption = "&Large Cards";
  if (wanted && fit == LargeCardsFit::kTooNarrow) caption += " (the window is too narrow)";
  if (wanted && fit == LargeCardsFit::kTooLow) caption += " (the window is not tall enough)";
  menu_view_large_cards_->setText(caption);
  const int scale = wanted && fit == LargeCardsFit::kFits ? kLargeCardScale : 1;
  if (card_[1]->Scale() == scale) return;
  for (int i = 1; i <= 5; ++i) card_[static_cast<std::size_t>(i)]->SetScale(scale);
  FitHoldsToCards();
}

void TableWindow::FitHoldsToCards() {
  for (int i = 1; i <= 5; ++i) {
    QPushButton& hold = *hold_[static_cast<std::size_t>(i)];
    hold.resize(card_[static_cast<std::size_t>(i)]->width(), hold.height());
  }
}

void TableWindow::Load() {
  services_.random.SeedFromClock();
  NewGame(state_, services_);
  hold_caption_[0] = "UnHold";
  hold_caption_[1] = "Hold";
  for (int i = 1; i <= 5; ++i) ShowHoldCaption(i);
  ShowPhase();
  FitHoldsToCards();
  deal_->setFocus();
}

void TableWindow::DealClick() {
  if (!DealHand(state_, looks_, services_)) {
    // Refused while a taken bonus card waits: the keyboard goes where it is placed.
    if (state_.phase == HandPhase::BonusTaken) card_[1]->setFocus();
    return;
  }
  for (int i = 1; i <= 5; ++i) ShowHoldCaption(i);
  ShowPhase();
  // The keyboard goes on to the draw: Return plays the hand once the holds are chosen.
  go_->setFocus();
}

void TableWindow::HoldClick(int index) {
  if (index < 1 || index > 5) return;
  ToggleHold(state_, services_, index);
  ShowHoldCaption(index);
}

void TableWindow::ClickOnCards(int card_number) {
  if (card_number < 1 || card_number > 5) return;
  if (state_.phase == HandPhase::BonusTaken && !trainer_->ConfirmPlace(card_number)) return;
  if (PlaceBonus(state_, services_, card_number)) {
    ShowPhase();
    // The hand is scored: the keyboard goes on to the next hand.
    deal_->setFocus();
    return;
  }
  if (state_.phase == HandPhase::Dealt) HoldClick(card_number);
}

void TableWindow::GoClick() {
  // A hold that costs against best play is asked about before anything is drawn.
  if (!trainer_->ConfirmDraw()) return;
  DrawHand(state_, services_);
  ShowPhase();
  // The keyboard goes on to the next hand rather than to the first card picture.
  deal_->setFocus();
  if (!OfferBonusOrScore(state_, services_)) {
    ShowPhase();
    return;
  }
  // The answer and the end of the draw happen as the offer closes, before any other input
  // that arrives while the dialog's loop winds down can reach the table.
  BonusDialog::Run(
      *this, state_,
      [this](BonusChoice choice) {
        trainer_->BonusAnswered(choice);
        AnswerBonus(state_, services_, choice);
        ShowPhase();
      },
      [this](BonusChoice choice) { return trainer_->ConfirmBonus(choice); });
  // A bonus card taken waits for its place: the keyboard goes to the cards, where Return or
  // Space puts it in the first slot and 1 to 5 in theirs, never to New Deal, which refuses.
  if (state_.phase == HandPhase::BonusTaken) card_[1]->setFocus();
}

void TableWindow::MenuGamesNewClick() {
  // With no hand in play the new game starts at New Deal, which a game over had switched off.
  if (!AskForNewGame(state_, services_)) return;
  const HandPhase phase = state_.phase;
  if (phase != HandPhase::Dealt && phase != HandPhase::BonusOffered &&
      phase != HandPhase::BonusTaken) {
    deal_->setFocus();
  }
}

void TableWindow::MenuGamesOptionClick() {
  OptionsDialog::Run(*this, state_, services_);
}

void TableWindow::MenuGamesViewCardsClick() {
  const BoxAnswer answer = services_.boxes.Show("Each Card You View Will Cost 1 Bet, Continue?",
                                                BoxStyle::OkCancelStop, "Warning!");
  if (answer == BoxAnswer::Ok) ViewCardsDialog::Open(view_cards_, this, state_, looks_, services_);
}

void TableWindow::MenuGamesExitClick() {
  const BoxAnswer answer = services_.boxes.Show("Are You Sure, You Want To Quit?",
                                                BoxStyle::YesNoQuestion, "Quit Tabrill 3.0");
  if (answer == BoxAnswer::Yes) close();
}

void TableWindow::MenuAboutClick() {
  AboutDialog::Run(*this, state_, services_.random);
}

void TableWindow::MenuViewHintClick() {
  hint_->Request();
}

void TableWindow::ShowHint(const TableHint::Marks& marks) {
  const QString look = ToQString(marks.look);
  hint_banner_->ShowStep(look);
  for (int i = 1; i <= 5; ++i) {
    const bool marked = marks.hold[static_cast<std::size_t>(i - 1)];
    HintFrame& frame = *hint_frame_[static_cast<std::size_t>(i)];
    frame.setAccessibleName(marked ? QString("The hint holds card %1").arg(i) : QString());
    frame.setVisible(marked);
    card_[static_cast<std::size_t>(i)]->setAccessibleDescription(
        marked           ? QStringLiteral("The hint holds this card")
        : look.isEmpty() ? QString()
                         : QString("The hint: %1 before holding").arg(look));
  }
  // Said on Go, where the keyboard is after the deal; a hint of no card frames nothing to see.
  const bool any = std::find(marks.hold.begin(), marks.hold.end(), true) != marks.hold.end();
  const bool shown = any || hint_->Marked();
  QString words = shown ? HintInWords(card_, marks.hold) : QString();
  if (!look.isEmpty()) words = QString("The hint: %1 before holding").arg(look);
  go_->setAccessibleDescription(words);
}

void TableWindow::ShowHoldCaption(int index) {
  QPushButton& hold = *hold_[static_cast<std::size_t>(index)];
  hold.setText(hold_caption_[static_cast<std::size_t>(state_.Held[index] == 1 ? 1 : 0)]);
  NameSlot(*card_[static_cast<std::size_t>(index)], hold, index, state_.Held[index] == 1);
}

void TableWindow::ShowPhase() {
  const HandPhase phase = state_.phase;
  const bool holds_open = phase == HandPhase::Dealt;
  deal_->setEnabled(phase != HandPhase::Dealt && phase != HandPhase::GameOver);
  go_->setEnabled(holds_open);
  for (int i = 1; i <= 5; ++i) hold_[static_cast<std::size_t>(i)]->setEnabled(holds_open);
  // A hint is about the holds, so it is there while they are open.
  menu_view_hint_->setEnabled(holds_open);
  // The coming cards can be looked at until the draw is settled or an offer answered.
  menu_games_view_cards_->setEnabled(holds_open || phase == HandPhase::Drawn ||
                                     phase == HandPhase::BonusOffered);
  // A taken bonus card waits for its slot: each card says which card would take its place, to
  // the pointer as a tip and to a screen reader as it comes to the card.
  const bool waiting = phase == HandPhase::BonusTaken;
  const QString bonus =
      waiting ? QString(
                    "The bonus card, %1, waits: Return or a click puts it in place of this "
                    "card")
                    .arg(CardName(state_.BonusCard.Picture))
              : QString();
  for (int i = 1; i <= 5; ++i) {
    PictureBox& card = *card_[static_cast<std::size_t>(i)];
    if (!waiting && card.toolTip().isEmpty()) continue;
    card.setToolTip(bonus);
    card.setAccessibleDescription(bonus);
  }
}

void TableWindow::FrameMarginsChanged() {
  // New margins change the outer size that the table is laid out from.
  if (OuterSize(*this) != laid_out_for_) ApplyLayout();
}

void TableWindow::Activate() {
  // The first activation keeps the window's size for placing the dialogs.
  if (state_.MainHeight == 0 && state_.MainWidth == 0) {
    state_.MainHeight = WholeTwips(PixelsToTwips(OuterSize(*this).height()));
    state_.MainWidth = WholeTwips(PixelsToTwips(OuterSize(*this).width()));
  }
  ApplyLayout();
}

bool TableWindow::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  if (event->type() == QEvent::WindowActivate) Activate();
  return handled;
}

void TableWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  ApplyLayout();
}

void TableWindow::closeEvent(QCloseEvent* event) {
  // Closing the table ends the game: no other window may keep it running.
  if (view_cards_) view_cards_->close();
  views_->CloseAll();
  event->accept();
  QCoreApplication::quit();
}

bool TableWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) card_focus_->setWidget(static_cast<QWidget*>(watched));
  if (event->type() == QEvent::FocusOut) card_focus_->setWidget(nullptr);
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
      for (int i = 1; i <= 5; ++i) {
        if (watched == card_[static_cast<std::size_t>(i)]) {
          ClickOnCards(i);
          return true;
        }
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TableWindow::keyPressEvent(QKeyEvent* event) {
  // Keys typed in a box or dialog go to it, never here.
  if (PlayKey(*event)) {
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

bool TableWindow::PlayKey(const QKeyEvent& event) {
  // 1 to 5 do what a click on that card picture does: toggle its hold, or place a taken bonus
  // card there.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  const int key = event.key();
  if (modifiers == Qt::NoModifier && key >= Qt::Key_1 && key <= Qt::Key_5) {
    ClickOnCards(key - Qt::Key_1 + 1);
    return true;
  }
  // At the table itself Qt plays these keys before they come here; a window beside it hands
  // them over. A disabled button or command takes its key and does nothing.
  const QKeySequence typed(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
  for (QPushButton* button : {deal_, go_}) {
    if (button->shortcut() != typed) continue;
    if (button->isEnabled()) button->click();
    return true;
  }
  for (QAction* command : menuBar()->findChildren<QAction*>()) {
    if (!command->shortcuts().contains(typed)) continue;
    if (command->isEnabled()) command->trigger();
    return true;
  }
  return false;
}

void TableWindow::SetMoneyCaption(std::string_view text) {
  ShowAmount(*money_lcd_, "Money", text);
  // After the draw the keyboard is on New Deal: a screen reader there tells the money the hand
  // left, once the outcome box has closed.
  deal_->setAccessibleDescription(money_lcd_->accessibleName());
}

void TableWindow::SetBetCaption(std::string_view text) {
  ShowAmount(*bet_lcd_, "Bet", text);
}

void TableWindow::SetDealEnabled(bool enabled) {
  deal_->setEnabled(enabled);
}

bool TableWindow::DealEnabled() const {
  return deal_->isEnabledTo(this);
}

void TableWindow::SetWindowPointer(Pointer shape) {
  ApplyPointer(*centralWidget(), shape);
}

void TableWindow::SetCardPointer(int slot, Pointer shape) {
  if (slot < 1 || slot > 5) return;
  ApplyPointer(*card_[static_cast<std::size_t>(slot)], shape);
}

void TableWindow::ShowCardPicture(int slot, int picture) {
  if (slot < 1 || slot > 5 || picture < 0 || picture > 51) return;
  PictureBox& card = *card_[static_cast<std::size_t>(slot)];
  card.SetPicture(picture);
  NameSlot(card, *hold_[static_cast<std::size_t>(slot)], slot, state_.Held[slot] == 1);
}

}  // namespace tabrill
