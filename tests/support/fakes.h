// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run_time.h"

namespace tabrill::testing {

// Message boxes answered from a script. Every box is recorded; with the script used up, a box
// is answered as if it had been closed without a button (Cancel or No, OK for an OK-only box).
class ScriptedBoxes : public MessageBoxes {
 public:
  struct Shown {
    std::string text;
    BoxStyle style;
    std::string title;  // as the player sees it: the application title when none was given
  };

  void Answer(BoxAnswer answer) { script_.push_back(answer); }
  // How a Yes/No box is answered once the script is used up; unset, it is closed through its
  // frame (No).
  std::optional<BoxAnswer> yes_no_otherwise;
  BoxAnswer Show(std::string_view text, BoxStyle style, std::string_view title = {}) override;

  std::vector<Shown> shown;
  // Runs while a box is "open", before it is answered: lets a test look at the screen then.
  std::function<void(const Shown&)> on_show;

 private:
  std::deque<BoxAnswer> script_;
};

// Whether a box shown had this text, this title as the player sees it, and this style.
::testing::AssertionResult IsBox(const ScriptedBoxes::Shown& box, std::string_view text,
                                 std::string_view title, BoxStyle style);

// The answer a box gets when it is closed through its frame.
BoxAnswer DismissAnswer(BoxStyle style);

// Random numbers from a script, then from a fixed-seed generator once the script is used up.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<double> script = {}, unsigned seed = 1)
      : script_(script.begin(), script.end()), engine_(seed) {}
  void Push(double r) { script_.push_back(r); }
  void SeedFromClock() override;
  double Next() override;
  int calls = 0;
  int seeds = 0;           // how often the table seeded it
  int calls_at_seed = -1;  // the numbers drawn before the last seeding

 private:
  std::deque<double> script_;
  std::mt19937_64 engine_;
};

// The table's controls as plain values, with a log of every write in order.
class FakeTable : public TableControls {
 public:
  void SetMoneyCaption(std::string_view text) override;
  void SetBetCaption(std::string_view text) override;
  void SetDealEnabled(bool enabled) override;
  bool DealEnabled() const override { return deal_enabled; }
  void SetWindowPointer(Pointer shape) override;
  void SetCardPointer(int slot, Pointer shape) override;
  void ShowCardPicture(int slot, int picture) override;

  std::string money_caption;
  std::string bet_caption;
  bool deal_enabled = true;
  Pointer window_pointer = Pointer::Default;
  std::array<Pointer, 6> card_pointer{};                    // index 1..5
  std::array<int, 6> card_picture{-1, -1, -1, -1, -1, -1};  // -1 = empty
  std::vector<std::string> log;
};

}  // namespace tabrill::testing
