// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes.h"

namespace tabrill::testing {

::testing::AssertionResult IsBox(const ScriptedBoxes::Shown& box, std::string_view text,
                                 std::string_view title, BoxStyle style) {
  if (box.text == text && box.title == title && box.style == style) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "the box \"" << box.text << "\" [" << box.title << "] style "
         << static_cast<int>(box.style) << ", not \"" << text << "\" [" << title << "] style "
         << static_cast<int>(style);
}

BoxAnswer DismissAnswer(BoxStyle style) {
  switch (style) {
    case BoxStyle::OkCancelStop:
      return BoxAnswer::Cancel;
    case BoxStyle::YesNoQuestion:
    case BoxStyle::YesNoExclamation:
      return BoxAnswer::No;
    default:
      return BoxAnswer::Ok;
  }
}

BoxAnswer ScriptedBoxes::Show(std::string_view text, BoxStyle style, std::string_view title) {
  shown.push_back({std::string(text), style, std::string(title.empty() ? kAppTitle : title)});
  // The script is consulted only after this call, so a callback can still queue the answer for the
  // box it is looking at. It gets a reference into the vector, which a nested Show could
  // invalidate.
  if (on_show) on_show(shown.back());
  if (script_.empty()) {
    const bool yes_no = style == BoxStyle::YesNoQuestion || style == BoxStyle::YesNoExclamation;
    // The override applies to the two Yes/No styles alone; an OK/Cancel box still gets Cancel
    // here.
    return yes_no && yes_no_otherwise ? *yes_no_otherwise : DismissAnswer(style);
  }
  const BoxAnswer answer = script_.front();
  script_.pop_front();
  return answer;
}

void ScriptedRandom::SeedFromClock() {
  ++seeds;
  // Seeding touches neither the script nor the engine, so the numbers that follow stay repeatable.
  calls_at_seed = calls;
}

double ScriptedRandom::Next() {
  ++calls;
  if (!script_.empty()) {
    const double r = script_.front();
    script_.pop_front();
    return r;
  }
  // The top 53 bits scaled by 2^-53 fit a double exactly, so the result lies in [0, 1) and cannot
  // round up to 1.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void FakeTable::SetMoneyCaption(std::string_view text) {
  money_caption = text;
  // A write is logged even when it repeats the current value, so tests can see redundant updates.
  log.push_back("money " + money_caption);
}

void FakeTable::SetBetCaption(std::string_view text) {
  bet_caption = text;
  log.push_back("bet " + bet_caption);
}

void FakeTable::SetDealEnabled(bool enabled) {
  deal_enabled = enabled;
  log.push_back(enabled ? "deal on" : "deal off");
}

void FakeTable::SetWindowPointer(Pointer shape) {
  window_pointer = shape;
  log.push_back("window pointer " + std::to_string(static_cast<int>(shape)));
}

void FakeTable::SetCardPointer(int slot, Pointer shape) {
  // at() throws for a slot outside 0..5, a negative one included, before anything is logged.
  card_pointer.at(static_cast<std::size_t>(slot)) = shape;
  log.push_back("card " + std::to_string(slot) + " pointer " +
                std::to_string(static_cast<int>(shape)));
}

void FakeTable::ShowCardPicture(int slot, int picture) {
  card_picture.at(static_cast<std::size_t>(slot)) = picture;
  log.push_back("card " + std::to_string(slot) + " shows " + std::to_string(picture));
}

}  // namespace tabrill::testing
