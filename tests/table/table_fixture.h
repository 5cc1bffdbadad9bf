// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QString>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "card_names.h"
#include "fakes.h"
#include "game_state.h"
#include "picture_box.h"
#include "table_states.h"
#include "table_window.h"

namespace tabrill::testing {

// A hand of nothing dealt from position 1, and a lower pair drawn to it.
extern const std::vector<std::string_view> kNothingThenLowerPair;

// The real table window, shown offscreen, with scripted boxes and random numbers.
class TableTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // A new table on a new game, for the next case of a table of cases.
  void Restart();

  PictureBox* CardBox(int slot) const;
  QPushButton* Hold(int slot) const;
  QPushButton* Button(const char* name) const;
  QAction* Action(const char* name) const;
  QString Caption(const char* label_name) const;

  void Click(QWidget* widget);
  void ClickCard(int slot) { Click(CardBox(slot)); }
  // A quick double click as the window system reports it: press, release, double-click, release.
  void DoubleClick(QWidget* widget);
  void Deal() { Click(Button("Deal")); }

  // Stacks the next shuffle: each listed card at its deck position, the others in the free
  // positions; with a random cut the deal starts at `cut`.
  void ScriptDeck(const std::vector<std::pair<int, std::string_view>>& placed, int cut);
  // The same with the listed cards at positions cut, cut + 1, ...
  void ScriptDeckFrom(int cut, const std::vector<std::string_view>& cards);
  // A hand of nothing dealt from position 16 (3C 5D 8H TC QD), nothing again drawn to it with
  // no holds (2H 7D 9C JS 4H), and `bonus` at position 26, where the bonus card is offered.
  void ScriptBonusHand(std::string_view bonus);

  // Clicks Go; if the bonus dialog opens, runs `while_open` in it, then presses the named button
  // (an empty name closes the dialog through its frame). Returns whether the dialog opened.
  bool Go(const QString& bonus_button = "BonusDiscard",
          const std::function<void()>& while_open = {});

  // The enabled controls are those of the hand state, each hold button checked on its own.
  void ExpectState(const HandState& expected) const;

  GameState state;
  ScriptedBoxes boxes;
  ScriptedRandom random;
  std::unique_ptr<TableWindow> table;
};

}  // namespace tabrill::testing
