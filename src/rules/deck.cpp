// SPDX-License-Identifier: GPL-3.0-or-later
#include "deck.h"

namespace tabrill {

namespace {

// Tries for one deck position before the shuffle stops rejecting. A fair generator needs 52
// tries on average for the last position; only a broken one (say, always the same number)
// gets here, and the deck must still come out a permutation rather than the shuffle hang.
constexpr int kMaxTriesPerPosition = 100000;

}  // namespace

std::int16_t RandomInt(RandomSource& random, std::int16_t low, std::int16_t high) {
  const double span = static_cast<double>(high) - static_cast<double>(low) + 1.0;
  const double product = span * random.Next();
  // A number outside [0, 1) from the generator must not carry the result out of range.
  if (!(product >= 0.0)) return low;
  if (product >= span) return high;
  // Truncation floors a product that is not negative.
  return static_cast<std::int16_t>(low + static_cast<int>(product));
}

void ShuffleDeck(GameState& state, RandomSource& random) {
  for (int position = 1; position <= kDeckSize; ++position) {
    int rank = RandomInt(random, 1, kRanks);
    int suit = RandomInt(random, 1, kSuits);
    int tries = 1;
    while (state.Deck[rank][suit] != -1 && tries < kMaxTriesPerPosition) {
      rank = RandomInt(random, 1, kRanks);
      suit = RandomInt(random, 1, kSuits);
      ++tries;
    }
    // Only after a run of rejections: the first free card after the last one drawn.
    for (int step = 0; state.Deck[rank][suit] != -1 && step < kDeckSize; ++step) {
      const int next = (suit - 1) * kRanks + (rank - 1) + 1;
      suit = next % kDeckSize / kRanks + 1;
      rank = next % kRanks + 1;
    }
    state.Deck[rank][suit] = static_cast<std::int16_t>(position);
  }
  state.DeckPos = state.CutAtNumber == 0 ? RandomInt(random, 1, kDeckSize) : state.CutCard;
}

Card CardAt(const GameState& state, int position) {
  for (int suit = 1; suit <= kSuits; ++suit) {
    for (int rank = 1; rank <= kRanks; ++rank) {
      if (state.Deck[rank][suit] == position) {
        return {static_cast<std::int16_t>(suit), static_cast<std::int16_t>(rank),
                PictureOf(rank, suit)};
      }
    }
  }
  return {};
}

void DrawCard(GameState& state, Card& slot) {
  const Card card = CardAt(state, state.DeckPos);
  // No card at this position (never after a shuffle): the slot keeps what it held.
  if (card.Rank != 0) slot = card;
  state.DeckPos = state.DeckPos == kDeckSize ? 1 : static_cast<std::int16_t>(state.DeckPos + 1);
}

void DrawUnheld(GameState& state) {
  for (int slot = 1; slot <= kHandSize; ++slot) {
    if (state.Held[slot] != 1) DrawCard(state, state.Hand[slot]);
  }
}

void ShowHand(const GameState& state, TableControls& table) {
  for (int slot = 1; slot <= kHandSize; ++slot)
    table.ShowCardPicture(slot, state.Hand[slot].Picture);
}

}  // namespace tabrill
