// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace tabrill {

// What the rules need from the window run time. The program binds these to Qt; tests script them.

enum class BoxStyle {
  Ok,                // OK only, no icon
  OkStop,            // OK with a stop icon
  OkCancelStop,      // OK and Cancel with a stop icon
  OkExclamation,     // OK with an exclamation icon
  YesNoQuestion,     // Yes and No with a question icon
  YesNoExclamation,  // Yes and No with an exclamation icon
};

enum class BoxAnswer { Ok, Cancel, Yes, No };

// The title of every box that is given none.
inline constexpr std::string_view kAppTitle = "Tabrill 32-Bit Ver. 3.0";

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows a modal box and returns the button pressed; an empty title means kAppTitle.
  virtual BoxAnswer Show(std::string_view text, BoxStyle style, std::string_view title = {}) = 0;
};

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Seeds the generator from the clock; the table does this once, as it opens.
  virtual void SeedFromClock() {}
  // The next number, uniform in [0, 1).
  virtual double Next() = 0;
};

// Mouse pointer shapes, numbered as the game knows them.
enum class Pointer { Default = 0, Icon = 4, NoDrop = 12 };

// The table window's controls that the rules and the dialogs write.
class TableControls {
 public:
  virtual ~TableControls() = default;
  virtual void SetMoneyCaption(std::string_view text) = 0;
  virtual void SetBetCaption(std::string_view text) = 0;
  virtual void SetDealEnabled(bool enabled) = 0;
  virtual bool DealEnabled() const = 0;
  virtual void SetWindowPointer(Pointer shape) = 0;
  virtual void SetCardPointer(int slot, Pointer shape) = 0;  // slot 1..5
  virtual void ShowCardPicture(int slot, int picture) = 0;   // slot 1..5, picture 0..51
};

}  // namespace tabrill
