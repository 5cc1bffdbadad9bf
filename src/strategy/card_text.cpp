// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_text.h"

#include <algorithm>
#include <cctype>

namespace tabrill::strategy {

namespace {

// Turns cards into text and typed text into cards. A letter's place in these two strings is its
// rank or suit number, so their order must match CardCode. ParseComingCards strips the "-" marks
// and leaves the checks to ParseCardList, which reads each word with ParseCard. Failures come back
// as a message in `error`, and a word that is not a card passes through QuotedShort before it is
// quoted there.
constexpr std::string_view kRankLetters = "23456789TJQKA";
constexpr std::string_view kSuitLetters = "cdhs";

}  // namespace

std::optional<CardCode> ParseCard(std::string_view text) {
  // Exactly two characters, so the ten is "Th" and "10h" is refused.
  if (text.size() != 2) return std::nullopt;
  const auto rank =
      kRankLetters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
  const auto suit =
      kSuitLetters.find(static_cast<char>(std::tolower(static_cast<unsigned char>(text[1]))));
  if (rank == std::string_view::npos || suit == std::string_view::npos) return std::nullopt;
  // "Qh" finds rank 10 and suit 2, giving 4 x 10 + 2 = 42.
  return MakeCard(static_cast<int>(rank), static_cast<int>(suit));
}

// The card must be below 52, or its rank lies past the end of the letters.
std::string CardName(CardCode card) {
  return {kRankLetters[static_cast<std::size_t>(RankOf(card))],
          kSuitLetters[static_cast<std::size_t>(SuitOf(card))]};
}

CardList ParseCardList(std::string_view text) {
  CardList list;
  std::uint64_t seen = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    if (std::isspace(static_cast<unsigned char>(text[at]))) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    const std::string_view word = text.substr(at, end - at);
    const auto card = ParseCard(word);
    if (!card) {
      list.error = "unknown card " + QuotedShort(word) +
                   " (a rank 2-9, T, J, Q, K, A and a suit c, d, h, s, e.g. Qh)";
      list.cards.clear();
      return list;
    }
    // Compares cards, not spellings, so "2c 2C" is a repeat.
    if (seen & CardBit(*card)) {
      list.error = "the card " + CardName(*card) + " is named twice";
      list.cards.clear();
      return list;
    }
    seen |= CardBit(*card);
    list.cards.push_back(*card);
    at = end;
  }
  return list;
}

ComingList ParseComingCards(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t at = 0; at < text.size();) {
    if (std::isspace(static_cast<unsigned char>(text[at]))) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  ComingList list;
  if (words.size() > ComingCards::kPlaces) {
    list.error = "at most five coming cards can be seen, not " + std::to_string(words.size());
    return list;
  }
  // The cards alone, read as one list for its checks.
  std::string cards;
  for (const std::string_view word : words) {
    if (word != "-") (cards += word) += ' ';
  }
  const CardList checked = ParseCardList(cards);
  if (!checked.error.empty()) {
    list.error = checked.error;
    return list;
  }
  // Each word other than "-" gave exactly one card, so `next` cannot run out. For "Qh - 3d" the
  // checked list is Qh, 3d, and they go to places 0 and 2.
  auto next = checked.cards.begin();
  for (std::size_t place = 0; place < words.size(); ++place) {
    if (words[place] != "-") list.coming.at[place] = *next++;
  }
  return list;
}

std::string QuotedShort(std::string_view text) {
  constexpr std::size_t kLongest = 20;
  // Counted in bytes. With 19 plain letters and then a two-byte character, the cut at 20 would
  // split it, so the loop below steps back to 19.
  std::size_t kept = std::min(text.size(), kLongest);
  // Never in the middle of a character of several bytes.
  while (kept < text.size() && kept > 0 && (static_cast<unsigned char>(text[kept]) & 0xC0) == 0x80)
    --kept;
  std::string shown = "\"";
  const std::string_view kept_text = text.substr(0, kept);
  for (std::size_t i = 0; i < kept_text.size();) {
    const auto byte = static_cast<unsigned char>(kept_text[i]);
    // A character of several bytes is kept whole when it is well formed and not one of the
    // controls U+0080 to U+009F; a stray byte of 0x80 or above is never echoed to a terminal.
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 1;
    // Reads the byte after the lead, so it may be called only once the length test in `whole` has
    // passed; the order of the conditions there matters.
    const auto second = [&] { return static_cast<unsigned char>(kept_text[i + 1]); };
    // Neither overlong, nor a surrogate, nor past U+10FFFF.
    bool whole = byte >= 0xC2 && byte <= 0xF4 && i + length <= kept_text.size() &&
                 !(byte == 0xC2 && second() < 0xA0) && !(byte == 0xE0 && second() < 0xA0) &&
                 !(byte == 0xED && second() >= 0xA0) && !(byte == 0xF0 && second() < 0x90) &&
                 !(byte == 0xF4 && second() >= 0x90);
    for (std::size_t k = 1; whole && k < length; ++k) {
      whole = (static_cast<unsigned char>(kept_text[i + k]) & 0xC0) == 0x80;
    }
    if (whole) {
      shown += kept_text.substr(i, length);
      i += length;
    } else {
      shown += byte >= 0x80 || std::iscntrl(byte) ? '?' : static_cast<char>(byte);
      ++i;
    }
  }
  // The dots go inside the closing quote and appear whenever bytes were dropped.
  return shown + (kept < text.size() ? "...\"" : "\"");
}

// An empty list gives an empty text.
std::string CardListName(const std::vector<CardCode>& cards) {
  std::string text;
  for (const CardCode card : cards) {
    if (!text.empty()) text += ' ';
    text += CardName(card);
  }
  return text;
}

}  // namespace tabrill::strategy
