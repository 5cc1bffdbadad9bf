#pragma once

#include <QAction>
#include <QFocusFrame>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QString>
#include <array>
#include <cstdint>

#include "game_state.h"
#include "picture_box.h"
#include "seams.h"
#include "view_cards.h"

namespace tabrill {

// The table: five cards with their hold buttons, New Deal and Go, the money and bet displays
// and the menu. Its handlers carry a hand from the deal through the draw to the scoring.
class Main : public QMainWindow, public TableControls {
  Q_OBJECT

 public:
  Main(GameState& state, MessageBoxes& boxes, RandomSource& random);
  ~Main() override;

  // What a click on card picture `cardNumber` (1..5) does: places a taken bonus card and
  // scores the hand, or toggles that slot's hold while the holds are open.
  void ClickOnCards(std::int16_t cardNumber);
  void LayoutTable();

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

 private:
  void BuildControls();
  void BuildMenu();
  void Load();
  void Activate();
  void FrameMarginsChanged();

  void DealClick();
  void HoldClick(int index);
  void GoClick();
  void MenuGamesNewClick();
  void MenuGamesOptionClick();
  void MenuGamesViewCardsClick();
  void MenuGamesExitClick();
  void MenuAboutClick();

  void SetHoldCaption(int index);
  void SetHoldsEnabled(bool enabled);

  GameState& state_;
  Seams seams_;
  ViewCards viewCards_;

  std::array<PictureBox*, 6> card_{};  // slots 1..5
  std::array<QPushButton*, 6> hold_{};
  QPushButton* deal_ = nullptr;
  QPushButton* go_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* moneyLcd_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* betLcd_ = nullptr;
  QAction* menuGamesNew_ = nullptr;
  QAction* menuGamesOption_ = nullptr;
  QAction* menuGamesViewCards_ = nullptr;
  QAction* menuGamesExit_ = nullptr;
  QAction* menuAbout_ = nullptr;
  QFocusFrame* cardFocus_ = nullptr;
  QSize laidOutFor_;  // the outer size the table was last laid out from  // shows which card
                      // picture has the keyboard focus

  // Indexed by the hold flag: a hold button names the state of its slot.
  std::array<QString, 2> HoldCaption;
  // The answer of the last View Cards or Exit confirmation.
  std::int16_t Answer = 0;
};

}  // namespace tabrill
