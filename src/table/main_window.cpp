#include "main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <initializer_list>

#include "command_button.h"
#include "design_style.h"
#include "frame_watch.h"
#include "hands.h"
#include "layout_table.h"
#include "outer_size.h"
#include "pointers.h"
#include "qt_table_geometry.h"
#include "twips.h"

namespace tabrill {

namespace {

const QColor kTableGreen(0, 128, 0);
// The card faces' size in pixels.
constexpr int kFaceWidth = 85;
constexpr int kFaceHeight = 110;

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void ApplyPointer(QWidget& widget, Pointer shape) {
  if (shape == Pointer::Default) {
    widget.unsetCursor();
  } else {
    widget.setCursor(CursorFor(shape));
  }
}

}  // namespace

Main::Main(GameState& state, MessageBoxes& boxes, RandomSource& random)
    : state_(state), seams_{boxes, random, *this}, viewCards_(state, seams_) {
  setObjectName("Main");
  setWindowTitle("Tabrill 32-Bit Version 3.0");
  setWindowIcon(ProgramIcon());
  setFont(SansFont(8.25, true));
  BuildMenu();
  BuildControls();
  new FrameWatch(*this, [this] { FrameMarginsChanged(); });
  // The restored geometry is the design's; the program then shows the window maximized.
  move(TwipsToPixels(1215.0f), TwipsToPixels(1800.0f));
  resize(TwipsToPixels(7875.0f), TwipsToPixels(4695.0f));
  Load();
}

Main::~Main() {
  viewCards_.Close();
}

void Main::BuildMenu() {
  QMenu* games = menuBar()->addMenu("Ga&mes");
  games->setObjectName("MenuGames");
  menuGamesNew_ = games->addAction("&New Games", this, &Main::MenuGamesNewClick);
  menuGamesNew_->setObjectName("MenuGamesNew");
  menuGamesNew_->setShortcut(QKeySequence(Qt::Key_F2));
  menuGamesOption_ = games->addAction("&Option", this, &Main::MenuGamesOptionClick);
  menuGamesOption_->setObjectName("MenuGamesOption");
  menuGamesOption_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  menuGamesViewCards_ = games->addAction("&View Cards", this, &Main::MenuGamesViewCardsClick);
  menuGamesViewCards_->setObjectName("MenuGamesViewCards");
  menuGamesExit_ = games->addAction("E&xit", this, &Main::MenuGamesExitClick);
  menuGamesExit_->setObjectName("MenuGamesExit");
  menuGamesExit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
  menuAbout_ = menuBar()->addAction("&About", this, &Main::MenuAboutClick);
  menuAbout_->setObjectName("MenuAbout");
  // The menus speak in the system's menu font, not in the table's bold button font.
  QFont menuFont = QApplication::font(menuBar());
  menuFont.setResolveMask(QFont::AllPropertiesResolved);
  menuBar()->setFont(menuFont);
}

void Main::BuildControls() {
  auto* table = new QWidget(this);
  table->setObjectName("Table");
  SetBackground(*table, kTableGreen);
  setCentralWidget(table);

  cardFocus_ = new QFocusFrame(table);
  // Created in tab order: the cards, their hold buttons, then New Deal and Go.
  constexpr std::array<int, 6> kCardLeft = {0, 720, 3000, 5160, 7440, 9840};
  constexpr std::array<int, 6> kHoldLeft = {0, 840, 3120, 5280, 7560, 9960};
  for (int i = 1; i <= 5; ++i) {
    auto* card = new PictureBox(table);
    card->setObjectName(QString("Card%1").arg(i));
    PlaceTwips(*card, kCardLeft[static_cast<std::size_t>(i)], 960, 1335, 1695);
    // An empty picture already has the size of a face, so that each hold button is as wide as
    // the card above it and the first deal does not shift the row at the next layout.
    card->resize(kFaceWidth, kFaceHeight);
    card->setAccessibleName(QString("Card %1, no card yet").arg(i));
    // A card can take the focus with Tab, so that a bonus card can be placed from the keyboard.
    card->setFocusPolicy(Qt::TabFocus);
    card->installEventFilter(this);
    connect(card, &PictureBox::clicked, this,
            [this, i] { ClickOnCards(static_cast<std::int16_t>(i)); });
    card_[static_cast<std::size_t>(i)] = card;
  }
  for (int i = 1; i <= 5; ++i) {
    auto* hold = new CommandButton(QString(), table);
    hold->setObjectName(QString("Hold%1").arg(i));
    PlaceTwips(*hold, kHoldLeft[static_cast<std::size_t>(i)], 2880, 1095, 375);
    hold->setAccessibleName(QString("Hold card %1").arg(i));
    connect(hold, &QPushButton::clicked, this, [this, i] { HoldClick(i); });
    hold_[static_cast<std::size_t>(i)] = hold;
  }
  deal_ = new CommandButton("&New Deal", table);
  deal_->setObjectName("Deal");
  PlaceTwips(*deal_, 3720, 4680, 1695, 735);
  connect(deal_, &QPushButton::clicked, this, &Main::DealClick);
  go_ = new CommandButton("&Go", table);
  go_->setObjectName("Go");
  PlaceTwips(*go_, 6720, 4680, 1695, 735);
  connect(go_, &QPushButton::clicked, this, &Main::GoClick);

  const QFont labelFont = SerifFont(18, true);
  auto makeLabel = [&](const char* name, const char* caption, int left, int width) {
    auto* label = new QLabel(caption, table);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(labelFont);
    SetTextColour(*label, Qt::white);
    PlaceTwips(*label, left, 7560, width, 492);
    return label;
  };
  label1_ = makeLabel("Label1", "Money :$", 120, 1452);
  moneyLcd_ = makeLabel("MoneyLCD", "", 1560, 3132);
  label2_ = makeLabel("Label2", "Bet :$", 5040, 972);
  betLcd_ = makeLabel("BetLCD", "", 6000, 2412);
  moneyLcd_->setAccessibleName("Money");
  betLcd_->setAccessibleName("Bet");
  // The window's pointer is the table's surface's; the buttons and labels keep the arrow.
  for (QWidget* control :
       std::initializer_list<QWidget*>{hold_[1], hold_[2], hold_[3], hold_[4], hold_[5], deal_, go_,
                                       label1_, moneyLcd_, label2_, betLcd_}) {
    control->setCursor(Qt::ArrowCursor);
  }
}

void Main::LayoutTable() {
  QtTableGeometry geometry(
      *this, {card_[1], card_[2], card_[3], card_[4], card_[5], hold_[1], hold_[2], hold_[3],
              hold_[4], hold_[5], deal_, go_, label1_, moneyLcd_, label2_, betLcd_});
  laidOutFor_ = OuterSize(*this);
  tabrill::LayoutTable(geometry);
}

void Main::FrameMarginsChanged() {
  // New margins change the outer size that the table is laid out from.
  if (OuterSize(*this) != laidOutFor_) LayoutTable();
}

void Main::Activate() {
  // The first activation keeps the window's size for placing the dialogs.
  if (state_.MainHeight == 0 && state_.MainWidth == 0) {
    state_.MainHeight = WholeTwips(PixelsToTwips(OuterSize(*this).height()));
    state_.MainWidth = WholeTwips(PixelsToTwips(OuterSize(*this).width()));
  }
  LayoutTable();
}

bool Main::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  if (event->type() == QEvent::WindowActivate) Activate();
  return handled;
}

void Main::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  LayoutTable();
}

void Main::closeEvent(QCloseEvent* event) {
  // Closing the table ends the game: no other window may keep it running.
  viewCards_.Close();
  event->accept();
  QCoreApplication::quit();
}

bool Main::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) cardFocus_->setWidget(static_cast<QWidget*>(watched));
  if (event->type() == QEvent::FocusOut) cardFocus_->setWidget(nullptr);
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
      for (int i = 1; i <= 5; ++i) {
        if (watched == card_[static_cast<std::size_t>(i)]) {
          ClickOnCards(static_cast<std::int16_t>(i));
          return true;
        }
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void Main::SetMoneyCaption(std::string_view text) {
  moneyLcd_->setText(ToQString(text));
}

void Main::SetBetCaption(std::string_view text) {
  betLcd_->setText(ToQString(text));
}

void Main::SetDealEnabled(bool enabled) {
  deal_->setEnabled(enabled);
}

bool Main::DealEnabled() const {
  return deal_->isEnabledTo(this);
}

void Main::SetWindowPointer(Pointer shape) {
  ApplyPointer(*centralWidget(), shape);
}

void Main::SetCardPointer(int slot, Pointer shape) {
  if (slot < 1 || slot > 5) return;
  ApplyPointer(*card_[static_cast<std::size_t>(slot)], shape);
}

void Main::ShowCardPicture(int slot, int picture) {
  if (slot < 1 || slot > 5 || picture < 0 || picture > 51) return;
  PictureBox& card = *card_[static_cast<std::size_t>(slot)];
  card.SetPicture(picture);
  card.setAccessibleName(QString("Card %1, %2").arg(slot).arg(CardName(picture)));
}

}  // namespace tabrill
