// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_sets.h"

#include <algorithm>
#include <cassert>

namespace tabrill::strategy {

namespace {

// Numbers small card sets by sums of binomials and groups them by suit symmetry, so that a total
// worked out for one set can be stored for its whole class. The binomial table and the 24 suit
// renamings are filled at compile time and only read afterwards. Class representatives come from
// one ascending walk over the sets; a representative is later renamed in each way, sorted again
// and numbered to find the places of its class.
struct ChooseTable {
  std::array<std::array<std::int64_t, kLargestSet + 2>, kDeckSize + 1> value{};
  // Pascal's rule, row by row. Row 0 is zero past column 0, so C(n, k) comes out as 0 for k > n,
  // which SetIndex needs for low cards.
  constexpr ChooseTable() {
    for (int n = 0; n <= kDeckSize; ++n) {
      value[static_cast<std::size_t>(n)][0] = 1;
      for (int k = 1; k <= kLargestSet + 1; ++k) {
        value[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] =
            n == 0 ? 0
                   : value[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k - 1)] +
                         value[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k)];
      }
    }
  }
};
constexpr ChooseTable kChoose;

constexpr std::array<std::array<int, 4>, 24> MakeSuitRenamings() {
  std::array<std::array<int, 4>, 24> all{};
  std::array<int, 4> order = {0, 1, 2, 3};
  for (auto& renaming : all) {
    renaming = order;
    std::next_permutation(order.begin(), order.end());
  }
  return all;
}
constexpr auto kSuitRenamings = MakeSuitRenamings();

// Walks every set of `count` cards in ascending order, calling visit(cards).
template <typename Visit>
void ForEachSet(int count, Visit&& visit) {
  std::array<CardCode, kLargestSet> cards{};
  // The walk below needs at least one position, so the empty set is visited here, once.
  if (count == 0) {
    visit(cards);
    return;
  }
  int depth = 0;
  cards[0] = 0;
  while (depth >= 0) {
    const auto d = static_cast<std::size_t>(depth);
    // Leaves room for the higher cards: with five cards the first stops at 47, since 48 to 51 must
    // remain for the other four.
    if (cards[d] > kDeckSize - (count - depth)) {
      --depth;
      if (depth >= 0) ++cards[static_cast<std::size_t>(depth)];
      continue;
    }
    if (depth == count - 1) {
      visit(cards);
      ++cards[d];
    } else {
      cards[d + 1] = static_cast<CardCode>(cards[d] + 1);
      ++depth;
    }
  }
}

}  // namespace

std::int64_t Choose(int n, int k) {
  if (n < 0 || k < 0 || k > kLargestSet + 1) return 0;
  return kChoose.value[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
}

std::uint32_t SetIndex(const CardCode* ascending, int count) {
  std::int64_t index = 0;
  for (int i = 0; i < count; ++i) {
    // Cards 2 and 5 give C(2, 1) + C(5, 2) = 2 + 10 = 12: ten pairs lie wholly below card 5, and
    // {0, 5} and {1, 5} come before this one.
    index += kChoose.value[ascending[i]][static_cast<std::size_t>(i + 1)];
  }
  return static_cast<std::uint32_t>(index);
}

std::vector<SuitClass> SuitClassesOfSize(int count) {
  assert(count >= 0 && count <= 5);
  std::vector<SuitClass> classes;
  ForEachSet(count, [&](const std::array<CardCode, kLargestSet>& cards) {
    std::array<std::uint32_t, 4> masks{};
    for (int i = 0; i < count; ++i) {
      masks[static_cast<std::size_t>(SuitOf(cards[static_cast<std::size_t>(i)]))] |=
          1U << RankOf(cards[static_cast<std::size_t>(i)]);
    }
    if (!(masks[0] >= masks[1] && masks[1] >= masks[2] && masks[2] >= masks[3])) return;
    // Renamings that swap suits with equal masks give the same set.
    int same_run = 1;
    int stabilizer = 1;
    for (std::size_t s = 1; s < 4; ++s) {
      same_run = masks[s] == masks[s - 1] ? same_run + 1 : 1;
      // Multiplying the growing run length builds a factorial per group of equal masks. Five clubs
      // leave three empty suits: 1 x 2 x 3 = 6, so the weight is 24 / 6 = 4.
      stabilizer *= same_run;
    }
    SuitClass suit_class;
    suit_class.cards = cards;
    suit_class.weight = static_cast<std::uint8_t>(24 / stabilizer);
    classes.push_back(suit_class);
  });
  return classes;
}

void ClassMemberIndexes(const CardCode* cards, int count, std::array<std::uint32_t, 24>& out) {
  for (std::size_t r = 0; r < kSuitRenamings.size(); ++r) {
    CardCode renamed[kLargestSet];
    for (int i = 0; i < count; ++i) {
      renamed[i] =
          MakeCard(RankOf(cards[i]), kSuitRenamings[r][static_cast<std::size_t>(SuitOf(cards[i]))]);
    }
    // Renaming keeps the ranks in order; only equal ranks may need reordering.
    for (int i = 1; i < count; ++i) {
      for (int j = i; j > 0 && renamed[j - 1] > renamed[j]; --j)
        std::swap(renamed[j - 1], renamed[j]);
    }
    out[r] = SetIndex(renamed, count);
  }
}

}  // namespace tabrill::strategy
