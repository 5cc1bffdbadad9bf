// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "card_code.h"

namespace tabrill::strategy {

// The coming cards seen through the view window, by place: at[0] is the next card the draw
// deals, at[4] the fifth; a place not looked at is empty. A player may look further on without
// looking at every card before.
struct ComingCards {
  static constexpr int kPlaces = 5;
  std::array<std::optional<CardCode>, kPlaces> at{};

  // The run of `cards`, the next card first.
  static ComingCards FromRun(std::span<const CardCode> cards) {
    ComingCards coming;
    for (std::size_t place = 0; place < cards.size() && place < coming.at.size(); ++place) {
      coming.at[place] = cards[place];
    }
    return coming;
  }

  // Every seen card, in the order of their places.
  std::vector<CardCode> Seen() const {
    std::vector<CardCode> seen;
    for (const auto& card : at) {
      if (card) seen.push_back(*card);
    }
    return seen;
  }
  // The seen cards from the next one on, up to the first place not looked at.
  std::vector<CardCode> Run() const {
    std::vector<CardCode> run;
    for (const auto& card : at) {
      if (!card) break;
      run.push_back(*card);
    }
    return run;
  }
  // Every card seen is in that run: no place before a seen one was left unseen.
  bool IsRun() const {
    bool gap = false;
    for (const auto& card : at) {
      if (card && gap) return false;
      gap = gap || !card;
    }
    return true;
  }
  int Count() const {
    int count = 0;
    for (const auto& card : at) count += card.has_value();
    return count;
  }
  // The first place not looked at, or kPlaces when all are seen.
  int FirstUnseen() const {
    int place = 0;
    while (place < kPlaces && at[static_cast<std::size_t>(place)]) ++place;
    return place;
  }
};

}  // namespace tabrill::strategy
