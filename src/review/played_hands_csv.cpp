// SPDX-License-Identifier: GPL-3.0-or-later
#include "played_hands_csv.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <map>
#include <optional>
#include <stdexcept>

#include "card_text.h"

namespace tabrill::review {

namespace {

// What is wrong with a line, said without the line's number.
struct BadLine : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The fields of one CSV record; a quoted field may hold commas, doubled quotes and line breaks,
// so a record may take more than one line of the stream.
std::optional<std::vector<std::string>> NextRecord(std::istream& in, int& line_number) {
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  // Counts lines of the stream, not records, so an error in a record that spans lines names the
  // last line read.
  ++line_number;
  // Starts with one empty field, so a blank line comes back as a single empty field, which
  // ReadSavedHands skips.
  std::vector<std::string> fields(1);
  bool quoted = false;
  // The end test sits inside the loop because an open quote can make the line longer.
  for (std::size_t i = 0;; ++i) {
    if (i == line.size()) {
      if (!quoted) break;
      std::string more;
      if (!std::getline(in, more)) throw BadLine("a quoted field is not closed");
      ++line_number;
      // getline drops the line break, so it is put back; i now stands on it, and it goes into the
      // quoted field like any other character.
      line += '\n' + more;
    }
    const char c = line[i];
    if (quoted) {
      // A doubled quote stands for one quote and does not close the field: "a""b" reads as a"b.
      // This test must come before the one for a closing quote.
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else if (c != '\r' || i + 1 != line.size()) {
      fields.back() += c;
    }
  }
  return fields;
}

int WholeNumber(std::string_view column, const std::string& text) {
  int value = 0;
  // from_chars takes no leading blank or plus sign, and the end check refuses leftovers, so " 5",
  // "+5" and "5.0" all fail while "-5" passes. A number too large for int fails too.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    throw BadLine(std::string(column) + " is not a whole number: " + strategy::QuotedShort(text));
  }
  return value;
}

std::vector<strategy::CardCode> Cards(std::string_view column, const std::string& text) {
  const strategy::CardList list = strategy::ParseCardList(text);
  // Passes on the parser's message with the column's name in front.
  if (!list.error.empty()) throw BadLine(std::string(column) + ": " + list.error);
  return list.cards;
}

strategy::DealtHand Five(std::string_view column, const std::string& text) {
  const std::vector<strategy::CardCode> cards = Cards(column, text);
  // Checked before the copy, which would otherwise run past the fixed-size hand or leave slots
  // unfilled.
  if (cards.size() != static_cast<std::size_t>(strategy::kHandSize)) {
    throw BadLine(std::string(column) + " has " + std::to_string(cards.size()) +
                  " cards, not five");
  }
  strategy::DealtHand hand{};
  std::copy(cards.begin(), cards.end(), hand.begin());
  return hand;
}

// Gives the slot counted from 0, or -1 when the hand does not hold the card.
int SlotOf(const strategy::DealtHand& hand, strategy::CardCode card) {
  const auto at = std::find(hand.begin(), hand.end(), card);
  return at == hand.end() ? -1 : static_cast<int>(at - hand.begin());
}

play::Cut CutOf(const std::string& text) {
  if (text == "random") return play::Cut::Random();
  if (text.rfind("card ", 0) == 0) {
    const int card = WholeNumber("cut", text.substr(5));
    // A number out of range, as in "card 60", falls through to the error below; "card x" has
    // already failed in WholeNumber.
    if (card >= 1 && card <= strategy::kDeckSize) return play::Cut::AtCard(card);
  }
  throw BadLine("cut is \"random\" or \"card N\" (N from 1 to 52), not " +
                strategy::QuotedShort(text));
}

std::vector<PlayedLook> LooksOf(const std::string& text) {
  std::vector<PlayedLook> looks;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    // The last word has no blank after it, so npos is brought down to the text's size.
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string word = text.substr(at, end - at);
    at = end;
    const std::size_t colon = word.find(':');
    if (colon == std::string::npos) {
      throw BadLine("a look is PLACE:DOLLARS, not " + strategy::QuotedShort(word));
    }
    const std::string place = word.substr(0, colon);
    PlayedLook look;
    if (place == "after") {
      look.place = PlayedLook::kAfterDraw;
    } else {
      // The text counts places from 1 and the code from 0, so "3:5" gives place 2 and price 5. The
      // range check has to follow at once: a typed 0 becomes -1, which would otherwise pass for a
      // look after the draw.
      look.place = WholeNumber("a look's place", place) - 1;
      if (look.place < 0 || look.place >= strategy::ComingCards::kPlaces) {
        throw BadLine("a look's place is 1 to 5 or \"after\", not " + strategy::QuotedShort(place));
      }
    }
    // Everything after the first colon must be the number, so "3:" and "3:5:1" are refused.
    look.price = WholeNumber("a look's dollars", word.substr(colon + 1));
    if (look.price < 0) throw BadLine("a look's dollars are not negative");
    looks.push_back(look);
  }
  return looks;
}

// The columns ReadSavedHands requires and copies for HandOf; a column that HandOf reads must be
// listed here, or its lookup throws.
const char* const kColumns[] = {"hand",  "cut",        "bet",       "dealt",  "held", "seen",
                                "drawn", "bonus card", "bonus use", "amount", "looks"};

PlayedHand HandOf(const std::map<std::string, std::string>& field) {
  PlayedHand hand;
  hand.number = WholeNumber("hand", field.at("hand"));
  hand.cut = CutOf(field.at("cut"));
  hand.bet = WholeNumber("bet", field.at("bet"));
  if (hand.bet <= 0) throw BadLine("bet is not more than 0");
  // Only one bet is read, so it serves for the draw as well. The hold's values stay unset, which
  // makes JudgeHand count them from the tables.
  hand.hold_bet = hand.bet;
  hand.dealt = Five("dealt", field.at("dealt"));
  for (const strategy::CardCode card : Cards("held", field.at("held"))) {
    const int slot = SlotOf(hand.dealt, card);
    if (slot < 0) throw BadLine("held: " + strategy::CardName(card) + " was not dealt");
    // Bit n stands for slot n of the dealt hand: holding the first and fourth cards gives 1 | 8 =
    // 9.
    hand.held = static_cast<std::uint8_t>(hand.held | (1 << slot));
  }
  const strategy::ComingList seen = strategy::ParseComingCards(field.at("seen"));
  if (!seen.error.empty()) throw BadLine("seen: " + seen.error);
  hand.seen = seen.coming;
  hand.drawn = Five("drawn", field.at("drawn"));
  const std::vector<strategy::CardCode> bonus = Cards("bonus card", field.at("bonus card"));
  if (bonus.size() > 1) throw BadLine("bonus card has more than one card");
  const std::string& use = field.at("bonus use");
  // A bonus card with an empty use is accepted and leaves bonus_end at kNone, so JudgeHand leaves
  // the bonus choice out.
  if (!bonus.empty()) {
    hand.bonus = bonus[0];
    if (use == "discarded") {
      hand.bonus_end = BonusEnd::kDiscarded;
    } else if (use == "not placed") {
      hand.bonus_end = BonusEnd::kTaken;
    } else if (use.rfind("in place of ", 0) == 0) {
      const std::vector<strategy::CardCode> replaced = Cards("bonus use", use.substr(12));
      // Looked up in the drawn hand, not the dealt one, since the card replaced may have come with
      // the draw. The 12 above is the length of "in place of ".
      const int slot = replaced.size() == 1 ? SlotOf(hand.drawn, replaced[0]) : -1;
      if (slot < 0) throw BadLine("bonus use: not a card drawn: " + strategy::QuotedShort(use));
      hand.bonus_end = BonusEnd::kPlaced;
      hand.bonus_slot = slot;
    } else if (!use.empty()) {
      throw BadLine("bonus use is \"discarded\", \"not placed\" or \"in place of\" a card, not " +
                    strategy::QuotedShort(use));
    }
  } else if (!use.empty()) {
    throw BadLine("bonus use without a bonus card");
  }
  hand.amount = WholeNumber("amount", field.at("amount"));
  hand.looks = LooksOf(field.at("looks"));
  // Ties two columns together: a look before the draw must have its card in the seen column,
  // because JudgeHand takes the cards known at later looks from there.
  for (const PlayedLook& look : hand.looks) {
    if (look.place >= 0 && !hand.seen.at[static_cast<std::size_t>(look.place)]) {
      throw BadLine("a look at place " + std::to_string(look.place + 1) + " shows no seen card");
    }
  }
  return hand;
}

}  // namespace

// Writes the form LooksOf reads back. A look's worth is not written, and no looks give an empty
// text.
std::string LooksText(const std::vector<PlayedLook>& looks) {
  std::string text;
  for (const PlayedLook& look : looks) {
    if (!text.empty()) text += ' ';
    text += look.place >= 0 ? std::to_string(look.place + 1) : "after";
    text += ':' + std::to_string(look.price);
  }
  return text;
}

SavedHands ReadSavedHands(std::istream& in) {
  SavedHands saved;
  int line_number = 0;
  try {
    const auto header = NextRecord(in, line_number);
    if (!header) throw BadLine("no line of column names");
    std::map<std::string, std::size_t> column;
    // emplace keeps the first of two columns with the same name.
    for (std::size_t i = 0; i < header->size(); ++i) column.emplace((*header)[i], i);
    for (const char* name : kColumns) {
      if (!column.contains(name)) {
        throw BadLine(std::string("no \"") + name + "\" column");
      }
    }
    while (const auto record = NextRecord(in, line_number)) {
      if (record->size() == 1 && record->front().empty()) continue;  // a blank line
      // Must come before the fields are picked by position, since a short record would be indexed
      // past its end.
      if (record->size() != header->size()) {
        throw BadLine(std::to_string(record->size()) + " fields, not " +
                      std::to_string(header->size()));
      }
      std::map<std::string, std::string> field;
      for (const char* name : kColumns) field[name] = (*record)[column.at(name)];
      saved.hands.push_back(HandOf(field));
    }
    // The loop ends the same way at the end of the stream and on a read error; bad() tells a
    // failed read apart, so hands cut short are not returned as complete.
    if (in.bad()) throw BadLine("could not be read");
  } catch (const BadLine& bad) {
    // One bad line drops the hands already read, so a caller gets the whole file or none of it.
    saved.hands.clear();
    saved.error = "line " + std::to_string(std::max(line_number, 1)) + ": " + bad.what();
  }
  return saved;
}

}  // namespace tabrill::review
