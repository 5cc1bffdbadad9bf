#pragma once

#include <gtest/gtest.h>

#include <QWidget>

#include "fakes.h"
#include "game_state.h"
#include "modal_watch.h"
#include "run_time_services.h"

namespace tabrill::testing {

// The game state, the scripted services and a plain window standing in for the table.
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

  GameState state;
  ScriptedBoxes boxes;
  ScriptedRandom random;
  FakeTable table;
  RunTimeServices services{boxes, random, table};
  QWidget main;
};

}  // namespace tabrill::testing
