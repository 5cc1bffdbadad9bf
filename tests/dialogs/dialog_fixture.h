// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFocusFrame>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include "fakes.h"
#include "game_state.h"
#include "modal_watch.h"
#include "run_time_services.h"
#include "scripted_services.h"

namespace tabrill::testing {

// The game state, the scripted services and a plain window standing in for the table.
class DialogTest : public ::testing::Test, public ScriptedServices {
 protected:
  DialogTest() {
    main.setObjectName("Main");
    main.resize(640, 480);
  }

  // A shuffled deck with a known order: the card at position p has the face 7p mod 52.
  void DeckInKnownOrder() {
    for (int position = 1; position <= kDeckSize; ++position) {
      const int picture = FaceAt(position);
      state.Deck[picture / 4 + 1][picture % 4 + 1] = static_cast<std::int16_t>(position);
    }
  }
  static int FaceAt(int position) { return 7 * position % kDeckSize; }

  // Where a part of the slider (an arrow, the trough, the thumb) is drawn.
  static QRect PartRect(QScrollBar& bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
  }
  // The middle of a part of the slider, where a player clicks.
  static QPoint PointOn(QScrollBar& bar, QStyle::SubControl part) {
    return PartRect(bar, part).center();
  }

  // The mouse pressed or let go on the widget as the window system reports it, so that a modal
  // window swallows it as it does for a player.
  static void SystemPress(QWidget& widget, QPoint at) {
    QTest::mousePress(widget.window()->windowHandle(), Qt::LeftButton, {},
                      widget.mapTo(widget.window(), at));
  }
  static void SystemRelease(QWidget& widget, QPoint at) {
    QTest::mouseRelease(widget.window()->windowHandle(), Qt::LeftButton, {},
                        widget.mapTo(widget.window(), at));
  }

  // The mouse wheel turned by one notch over the widget, towards the player (down) or away.
  static void WheelNotch(QWidget& widget, bool down) {
    const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
    QWheelEvent wheel(at, widget.mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
  }

  // Whether a focus frame is drawn around the widget.
  static bool Framed(const QWidget& widget) {
    for (auto* frame : widget.window()->findChildren<QFocusFrame*>()) {
      if (frame->widget() == &widget && frame->isVisible()) return true;
    }
    return false;
  }

  // Shows the dialog and gives it the keyboard, as a player's click on it would.
  static void Activate(QWidget& dialog) {
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }

  // A modal window over `over` for `ms` milliseconds: it takes the mouse as a real box does,
  // so a button released meanwhile is never seen by the window below.
  static void ModalWindowFor(QWidget* over, int ms) {
    QDialog box(over);
    box.setModal(true);
    QTimer::singleShot(ms, &box, &QDialog::accept);
    box.exec();
  }

  GameState state;
  QWidget main;
};

}  // namespace tabrill::testing
