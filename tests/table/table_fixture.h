#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "fakes.h"
#include "game_state.h"
#include "main_window.h"
#include "picture_box.h"

namespace tabrill::testing {

// Random numbers from a script that also counts the seeding.
class SeededRandom : public ScriptedRandom {
 public:
  void SeedFromClock() override {
    ++seeds;
    callsAtSeed = calls;
  }
  int seeds = 0;
  int callsAtSeed = -1;
};

// A card by rank (1 ace .. 13 king) and suit (1 hearts .. 4 spades).
struct Card {
  int rank;
  int suit;
};

constexpr int kHearts = 1, kDiamonds = 2, kClubs = 3, kSpades = 4;

// A hand of nothing dealt from position 1 (3 and 4 of hearts, 6 of clubs, 8 of spades, 10 of
// hearts), and a lower pair drawn to it (2 of hearts and of diamonds, 5 of clubs, 9 of spades,
// king of hearts).
extern const std::vector<Card> kNothingThenLowerPair;

// The real table window, shown offscreen, with scripted boxes and random numbers.
class TableTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  PictureBox* CardBox(int slot) const;
  QPushButton* Hold(int slot) const;
  QPushButton* Button(const char* name) const;
  QAction* Action(const char* name) const;
  QString Caption(const char* labelName) const;

  void Click(QWidget* widget);
  void ClickCard(int slot) { Click(CardBox(slot)); }
  // A quick double click as the window system reports it: press, release, double-click, release.
  void DoubleClick(QWidget* widget);
  void Deal() { Click(Button("Deal")); }

  // Scripts the next shuffle: each listed card stands at its deck position, the others fill
  // the remaining positions in order; with a random cut the deal starts at `cut`.
  void ScriptDeck(const std::vector<std::pair<int, Card>>& placed, int cut);
  // The same with the listed cards at positions cut, cut + 1, ...
  void ScriptDeckFrom(int cut, const std::vector<Card>& cards);
  // A hand of nothing dealt from position 16 (3 of clubs, 5 of diamonds, 8 of hearts, 10 of
  // clubs, queen of diamonds), nothing again drawn to it with no holds (2 of hearts, 7 of
  // diamonds, 9 of clubs, jack of spades, 4 of hearts), and `bonus` at position 26, where the
  // bonus card is offered.
  void ScriptBonusHand(Card bonus);

  // Clicks Go; if the bonus dialog opens, runs `whileOpen` in it, then presses the named button
  // (an empty name closes the dialog through its frame). Returns whether the dialog opened.
  bool Go(const QString& bonusButton = "BonusDiscard", const std::function<void()>& whileOpen = {});

  // The enabled states of one row of the state table.
  struct Row {
    bool deal, go, holds, viewCards;
  };
  void ExpectRow(const Row& row) const;

  GameState state;
  ScriptedBoxes boxes;
  SeededRandom random;
  std::unique_ptr<Main> table;
};

}  // namespace tabrill::testing
