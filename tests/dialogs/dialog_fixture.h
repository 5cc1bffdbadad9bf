#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "fakes.h"
#include "game_state.h"
#include "seams.h"

namespace tabrill::testing {

// The game state, the scripted seams and a plain window standing in for the table.
class DialogTest : public ::testing::Test {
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

  // Calls `act` on the dialog once the next one opened is the active modal window; a modal window
  // of another kind, or a dialog that a failed check left open, is then closed so the test ends.
  template <class Dialog>
  static void WhenModal(std::function<void(Dialog&)> act) {
    QTimer::singleShot(0, [act = std::move(act)] {
      QWidget* modal = QApplication::activeModalWidget();
      auto* dialog = qobject_cast<Dialog*>(modal);
      if (dialog == nullptr && modal != nullptr) modal->close();
      ASSERT_NE(dialog, nullptr);
      act(*dialog);
      if (QApplication::activeModalWidget() == dialog) dialog->reject();
    });
  }

  GameState state;
  ScriptedBoxes boxes;
  ScriptedRandom random;
  FakeTable table;
  Seams seams{boxes, random, table};
  QWidget main;
};

}  // namespace tabrill::testing
