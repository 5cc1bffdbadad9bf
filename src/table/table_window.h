// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QFocusFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "game_state.h"
#include "hand_listener.h"
#include "paid_look.h"
#include "picture_box.h"
#include "play_session.h"
#include "run_time_services.h"
#include "table_hint.h"
#include "view_windows.h"

namespace tabrill {

class HintBanner;
class HintFrame;
class ViewCardsDialog;
namespace trainer {
class Trainer;
}

// The table: five cards with their hold buttons, New Deal and Go, the money and bet displays
// and the menu. Its handlers take the player's input to the rule steps and show what follows.
class TableWindow : public QMainWindow, public TableControls {
  Q_OBJECT

 public:
  TableWindow(GameState& state, MessageBoxes& boxes, RandomSource& random);
  ~TableWindow() override;

  // The listeners that hear every step of a hand played at this table.
  HandListeners& Listeners() { return services_.listeners; }

  // What a click on card picture `card_number` (1..5) does: places a taken bonus card and
  // scores the hand, or toggles that slot's hold while the holds are open.
  void ClickOnCards(int card_number);

  // Plays a key typed in a window beside the table as the table plays it: 1 to 5 as clicks on
  // the cards, the access keys of New Deal and Go, and the keys of the menu commands. Returns
  // whether the key is one of them.
  bool PlayKey(const QKeyEvent& event);

  // The session of play at this table: the model, the loaders and the record of the run.
  PlaySession& Session() { return *session_; }
  // The windows of the View menu, made on first use and kept for the run.
  ViewWindows& Views() { return *views_; }
  // Warn on Mistakes and its record of the run.
  trainer::Trainer& MistakeTrainer() { return *trainer_; }

  void SetMoneyCaption(std::string_view text) override;
  void SetBetCaption(std::string_view text) override;
  void SetDealEnabled(bool enabled) override;
  bool DealEnabled() const override;
  void SetWindowPointer(Pointer shape) override;
  void SetCardPointer(int slot, Pointer shape) override;
  void ShowCardPicture(int slot, int picture) override;

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  void BuildMenu();
  // The View menu: the advisor and its hint, then the windows beside the table.
  void BuildViewMenu();
  // Adds the "Large Cards" check item to the View menu.
  void AddLargeCardsItem(QMenu& view);
  void Load();
  void Activate();
  // Lays the controls out for the window's present size.
  void ApplyLayout();
  // Shows the cards large while the Large Cards item is checked and the window has room for
  // them, normal otherwise, and says on the item why large cards are not shown.
  void FitCardsToWindow();
  // Makes each hold button as wide as the card above it.
  void FitHoldsToCards();
  void FrameMarginsChanged();

  void DealClick();
  void HoldClick(int index);
  void GoClick();
  void MenuGamesNewClick();
  void MenuGamesOptionClick();
  void MenuGamesViewCardsClick();
  void MenuGamesExitClick();
  void MenuAboutClick();
  void MenuViewHintClick();
  // Frames the cards of `flags` in gold; all false takes the frames away.
  void ShowHint(const TableHint::Marks& marks);

  void ShowHoldCaption(int index);
  // Opens the controls of the hand's phase after a rule step moved it on. New Deal is also
  // the rules' to open or close (New Games, a game over), and they do it themselves.
  void ShowPhase();

  GameState& state_;
  // Declared first, so that every window and listener that reads it goes before it.
  std::unique_ptr<PlaySession> session_;
  RunTimeServices& services_;
  PaidLooks& looks_;
  QPointer<ViewCardsDialog> view_cards_;
  std::unique_ptr<ViewWindows> views_;
  // Reads the session's model: it goes before the session.
  std::unique_ptr<TableHint> hint_;
  trainer::Trainer* trainer_ = nullptr;

  std::array<PictureBox*, 6> card_{};  // slots 1..5
  std::array<QPushButton*, 6> hold_{};
  QPushButton* deal_ = nullptr;
  QPushButton* go_ = nullptr;
  QLabel* money_caption_ = nullptr;  // "Money :$"
  QLabel* money_lcd_ = nullptr;
  QLabel* bet_caption_ = nullptr;  // "Bet :$"
  QLabel* bet_lcd_ = nullptr;
  std::array<HintFrame*, 6> hint_frame_{};  // slots 1..5
  HintBanner* hint_banner_ = nullptr;       // best play looks first
  QAction* menu_games_view_cards_ = nullptr;
  QAction* menu_view_large_cards_ = nullptr;
  QAction* menu_view_hint_ = nullptr;
  QAction* menu_view_warn_ = nullptr;
  QFocusFrame* card_focus_ = nullptr;  // shows which card picture has the keyboard focus
  QSize laid_out_for_;                 // the outer size the table was last laid out from

  // Indexed by the hold flag: a hold button names the state of its slot.
  std::array<QString, 2> hold_caption_;
};

}  // namespace tabrill
