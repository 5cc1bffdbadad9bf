// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "card_code.h"
#include "coming_cards.h"

namespace tabrill::strategy {

// A card as the player writes it: a rank (2-9, T, J, Q, K, A) and a suit (c, d, h, s), e.g. "Qh".
// Letters may be in either case.
std::optional<CardCode> ParseCard(std::string_view text);

// The two-letter name of a card, rank upper case and suit lower case: "Th", "2c".
std::string CardName(CardCode card);

// Cards separated by blanks, e.g. "2c 4c 7d 9h Js". On failure `error` says which word is
// wrong and `cards` is empty. A card named twice is an error.
struct CardList {
  std::vector<CardCode> cards;
  std::string error;
};
CardList ParseCardList(std::string_view text);

// The coming cards by place, separated by blanks, "-" for a place not looked at: "Qh - 3d" is
// the next card and the third. At most five places; on failure `error` says what is wrong (as
// ParseCardList does, or too many places) and `coming` is empty.
struct ComingList {
  ComingCards coming;
  std::string error;
};
ComingList ParseComingCards(std::string_view text);

// Text the user typed, between double quotes for a message: cut short after 20 characters
// ("..." marks the cut) and with control characters and bytes that are not a whole character
// of UTF-8 shown as '?', so that the message stays one short line whatever was typed.
std::string QuotedShort(std::string_view text);

// The names of the cards joined by single blanks.
std::string CardListName(const std::vector<CardCode>& cards);

}  // namespace tabrill::strategy
