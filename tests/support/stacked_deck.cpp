// SPDX-License-Identifier: GPL-3.0-or-later
#include "stacked_deck.h"

#include <algorithm>
#include <stdexcept>

#include "card_names.h"
#include "game_state.h"

namespace tabrill::testing {

// Builds full decks with chosen cards at chosen positions and turns a deck into the random numbers
// that make the shuffle reproduce it. DeckWithFrom pairs a run of names with positions for
// DeckWith, and StackDeck queues the finished deck on the ScriptedRandom. Positions count from 1,
// vector indices from 0.
std::vector<Card> DeckWith(const std::vector<std::pair<int, std::string_view>>& placed) {
  std::vector<Card> deck(kDeckSize);
  std::vector<bool> used(kDeckSize, false);
  std::vector<bool> taken(kDeckSize + 1, false);
  for (const auto& [position, name] : placed) {
    if (position < 1 || position > kDeckSize || taken[static_cast<std::size_t>(position)]) {
      throw std::invalid_argument("a deck position is used twice or lies outside 1..52");
    }
    const Card card = CardNamed(name);
    if (used[static_cast<std::size_t>(card.Picture)]) throw std::invalid_argument("a card twice");
    deck[static_cast<std::size_t>(position - 1)] = card;
    used[static_cast<std::size_t>(card.Picture)] = true;
    taken[static_cast<std::size_t>(position)] = true;
  }
  // This never moves back, as the positions behind it are taken. Unused cards and free positions
  // are equal in number, so the search below stops within the deck.
  int position = 1;
  for (int suit = 1; suit <= kSuits; ++suit) {
    for (int rank = 1; rank <= kRanks; ++rank) {
      if (used[static_cast<std::size_t>(PictureOf(rank, suit))]) continue;
      while (taken[static_cast<std::size_t>(position)]) ++position;
      deck[static_cast<std::size_t>(position - 1)] = {
          static_cast<std::int16_t>(suit), static_cast<std::int16_t>(rank), PictureOf(rank, suit)};
      taken[static_cast<std::size_t>(position)] = true;
    }
  }
  return deck;
}

std::vector<Card> DeckWithFrom(int from, const std::vector<std::string_view>& cards) {
  std::vector<std::pair<int, std::string_view>> placed;
  int position = from;
  for (std::string_view name : cards) {
    placed.emplace_back(position, name);
    // Five cards from 50 land on 50, 51, 52, 1 and 2.
    position = position == kDeckSize ? 1 : position + 1;
  }
  return DeckWith(placed);
}

void StackDeck(ScriptedRandom& random, const std::vector<Card>& deck,
               std::optional<int> random_cut) {
  // The shuffle draws a rank and then a suit for each position; the numbers sit in the middle
  // of each choice's share of [0, 1), so that no rounding can move them to a neighbour.
  for (const Card& card : deck) {
    // Rank 12 gives 11.5 / 13, about 0.885, the middle of the twelfth of thirteen equal shares.
    random.Push((card.Rank - 0.5) / kRanks);
    random.Push((card.Suit - 0.5) / kSuits);
  }
  if (random_cut) random.Push((*random_cut - 0.5) / kDeckSize);
}

}  // namespace tabrill::testing
