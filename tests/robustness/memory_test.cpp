// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "modal_watch.h"
#include "random_play.h"

namespace tabrill::testing {
namespace {

// Plays a thousand hands at one table, opening and closing its windows on the way, and compares
// memory and widget count at the end with those after the first hand. PlayHand varies its choices
// by the hand's number, so runs repeat. Memory is read from Linux's statm file, which counts in
// pages, hence the page size factor.
long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

void Click(QWidget& window, const char* name) {
  QTest::mouseClick(window.findChild<QWidget*>(name), Qt::LeftButton);
}

// One hand with every window of the game opened and closed on the way.
void PlayHand(TableWindow& main, int hand) {
  {
    const ModalWatch options("OptionForm", [hand](QWidget& form) {
      Click(form, hand % 2 ? "OptionOK" : "OptionCancel");
    });
    main.findChild<QAction*>("MenuGamesOption")->trigger();
  }
  {
    const ModalWatch about("About", [](QWidget& dialog) { Click(dialog, "AboutOK"); });
    main.findChild<QAction*>("MenuAbout")->trigger();
  }
  Click(main, "Deal");
  main.findChild<QAction*>("MenuGamesViewCards")->trigger();
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->objectName() == "ViewForm") {
      // Odd hands leave by the OK button and even ones by the close box, so both ways of closing
      // are measured.
      if (hand % 2) {
        Click(*top, "ViewOK");
      } else {
        top->close();
      }
    }
  }
  Click(main, ("Hold" + std::to_string(1 + hand % 5)).c_str());
  // Stays false when no bonus dialog comes up; Card3 is clicked below only for a bonus card that
  // was taken and needs a place.
  bool taken = false;
  {
    const ModalWatch offer("Bonus", [&taken, hand](QWidget& bonus) {
      taken = hand % 2 == 0;
      Click(bonus, taken ? "BonusTake" : "BonusDiscard");
    });
    Click(main, "Go");
  }
  if (taken) Click(main, "Card3");
  // Qt holds deleteLater back until control returns to the event loop, which this test does not do
  // between hands; without this call closed dialogs would pile up and be counted.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

TEST(MemoryTest, AThousandHandsWithEveryDialogHoldNoMoreThanTheFirst) {
#ifdef TABRILL_ADDRESS_SANITIZER
  GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine";
#endif
  GameState state;
  CallbackBoxes boxes;
  // OK to every box, Yes to the replay and the view warning, No to the rest.
  boxes.on_show = [](const std::string&, BoxStyle style, const std::string& title) {
    if (style == BoxStyle::OkCancelStop) return BoxAnswer::Ok;
    if (title == "Games Over") return BoxAnswer::Yes;
    return style == BoxStyle::YesNoQuestion ? BoxAnswer::No : BoxAnswer::Ok;
  };
  ScriptedRandom random({}, 11);
  TableWindow main(state, boxes, random);
  main.show();

  // The first hand pays for what is created once and kept, so the baseline is taken after it.
  PlayHand(main, 0);
  const long after_first = ResidentBytes();
  const auto windows_after_first = QApplication::allWidgets().size();
  for (int hand = 1; hand < 1000; ++hand) PlayHand(main, hand);
  const long at_end = ResidentBytes();
  EXPECT_EQ(QApplication::allWidgets().size(), windows_after_first)
      << "every dialog closed is gone with its controls";

  std::printf("resident after the first hand %ld KiB, after 1000 hands %ld KiB\n",
              after_first / 1024, at_end / 1024);
  // 2 MiB over 999 hands allows about 2 KiB a hand.
  EXPECT_LT(at_end - after_first, 2L * 1024 * 1024)
      << "memory grew by " << (at_end - after_first) / 1024 << " KiB over 999 hands";
}

}  // namespace
}  // namespace tabrill::testing
