/*
 * Lets tests script the answers of message boxes and the random numbers, and records what the game
 * tells its table. Scripted values are used up from the front; once they run out, a box answers as
 * if dismissed and the random source falls back on its engine. The table keeps the latest value of
 * each setting and adds a line to one shared log, so tests can check both the end state and the
 * order of calls.
 */
#include "fakes.h"

namespace tabrill::testing {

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
  // Runs before the answer is chosen, with this box already counted in shown.
  if (onShow) onShow(shown.back());
  if (script_.empty()) return DismissAnswer(style);
  const BoxAnswer answer = script_.front();
  script_.pop_front();
  return answer;
}

double ScriptedRandom::Next() {
  ++calls;
  if (!script_.empty()) {
    const double r = script_.front();
    script_.pop_front();
    return r;
  }
  // For a 64-bit draw the shift leaves 53 bits, which a double holds exactly, so the result is at
  // least 0 and below 1.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void FakeTable::SetMoneyCaption(std::string_view text) {
  moneyCaption = text;
  log.push_back("money " + moneyCaption);
}

void FakeTable::SetBetCaption(std::string_view text) {
  betCaption = text;
  log.push_back("bet " + betCaption);
}

void FakeTable::SetDealEnabled(bool enabled) {
  dealEnabled = enabled;
  log.push_back(enabled ? "deal on" : "deal off");
}

void FakeTable::SetWindowPointer(Pointer shape) {
  windowPointer = shape;
  log.push_back("window pointer " + std::to_string(static_cast<int>(shape)));
}

void FakeTable::SetCardPointer(int slot, Pointer shape) {
  cardPointer.at(static_cast<std::size_t>(slot)) = shape;
  log.push_back("card " + std::to_string(slot) + " pointer " +
                std::to_string(static_cast<int>(shape)));
}

void FakeTable::ShowCardPicture(int slot, int picture) {
  cardPicture.at(static_cast<std::size_t>(slot)) = picture;
  log.push_back("card " + std::to_string(slot) + " shows " + std::to_string(picture));
}

}  // namespace tabrill::testing
