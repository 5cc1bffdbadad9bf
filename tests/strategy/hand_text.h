// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "card_text.h"

namespace tabrill::strategy {

// Five dealt cards written as the player writes them, e.g. "Ts Js Qs Ks 3d".
inline std::array<CardCode, kHandSize> HandOf(const std::string& text) {
  const CardList list = ParseCardList(text);
  std::array<CardCode, kHandSize> dealt{};
  std::copy_n(list.cards.begin(), std::min<std::size_t>(list.cards.size(), kHandSize),
              dealt.begin());
  return dealt;
}

}  // namespace tabrill::strategy
