// SPDX-License-Identifier: GPL-3.0-or-later
#include "hold_pattern.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <vector>

#include "card_text.h"

namespace tabrill::strategy {

namespace {

// Turns the held cards into a small set of features, decides when one chart line can stand for
// several patterns, and puts lines into words. PatternOf counts ranks and suits and fills in the
// features; Key packs them into a number that FromKey unpacks. A LinePattern adds bits for the
// features that may vary: Joined sets them, Fits skips the features they mark, and PatternWords
// leaves those unsaid. StraightsOf and HighCardsOf serve both PatternOf and RankSetsLike, so the
// ranks a line names obey the same counting rules as the hold itself.
constexpr int kLowestHighRank = 9;
// Beside the open features: say every feature that is not open, those of none too.
constexpr std::uint8_t kEveryFeature = 0x80;
// Ranks run from 0 for the two to 12 for the ace, so 8 is the ten and 9, above, the jack.
constexpr int kLowestRoyalRank = 8;
constexpr int kTopRank = 12;

// The runs of five ranks in a row (the ace low or high) that hold every rank of `ranks` (bit r:
// rank r).
int StraightsOf(std::uint16_t ranks) {
  const bool ace = (ranks >> kTopRank) & 1;
  // Places 0..13: the ace low, the two to the king, the ace high.
  const std::uint32_t places = static_cast<std::uint32_t>(ranks & 0xFFF) << 1;
  int count = 0;
  for (int start = 0; start <= 9; ++start) {
    const std::uint32_t window = 0x1FU << start;
    // The ace has two places, so it is left out of `places` and tested on the next line: only the
    // first and last windows hold it. 10 J Q K fits the windows at 8 and 9, but J Q K A only the
    // one at 9.
    if ((places & ~window) != 0) continue;
    if (ace && start != 0 && start != 9) continue;
    ++count;
  }
  return count;
}

// The most runs all but one of the ranks fit in.
int MostStraightsWithout(std::uint16_t ranks) {
  int best = 0;
  for (int drop = 0; drop < 13; ++drop) {
    if ((ranks >> drop) & 1) {
      // For 5 6 7 Q, which fits no run, dropping the queen leaves 5 6 7 with 3 runs, and that is
      // the result. Callers pass three or more ranks; a lone rank would leave the empty set, which
      // fits all ten windows.
      best = std::max(best, StraightsOf(static_cast<std::uint16_t>(ranks & ~(1U << drop))));
    }
  }
  return best;
}

// The shift drops every rank below the jack, so K Q 5 leaves two bits and counts 2.
int HighCardsOf(std::uint16_t ranks) {
  return std::popcount(static_cast<unsigned>(ranks >> kLowestHighRank));
}

std::string HighCardWords(int high) {
  if (high == 0) return "no high card";
  return std::to_string(high) + (high == 1 ? " high card" : " high cards");
}

std::string RunWords(int straights) {
  return std::to_string(straights) + (straights == 1 ? " run" : " runs");
}

// The sets of `count` ranks that share `pattern`'s runs and high cards, highest rank first, all
// ten or higher when the pattern is royal; at most `most` of them, or none when there are more.
std::vector<std::string> RankSetsLike(const HoldPattern& pattern, std::size_t most) {
  std::vector<std::string> sets;
  // Downwards, so that sets with higher ranks come first, as a player reads "A K, A Q or A J".
  for (std::uint32_t ranks = 1U << 13; ranks-- > 0;) {
    if (std::popcount(ranks) != pattern.cards) continue;
    if (pattern.royal && (ranks & ((1U << kLowestRoyalRank) - 1)) != 0) continue;
    const auto bits = static_cast<std::uint16_t>(ranks);
    if (StraightsOf(bits) != pattern.straights || HighCardsOf(bits) != pattern.high) continue;
    std::string text;
    for (int rank = kTopRank; rank >= 0; --rank) {
      if ((ranks >> rank) & 1) {
        if (!text.empty()) text += ' ';
        // Suit 0 only serves to make a card that has a name; the first character, the rank, is all
        // that is used.
        text += CardName(MakeCard(rank, 0))[0];
      }
    }
    sets.push_back(text);
    // One set too many gives an empty list, which callers take as the sign to describe the hold by
    // its counts instead of its ranks.
    if (sets.size() > most) return {};
  }
  return sets;
}

std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " or " : ", ";
    text += items[i];
  }
  return text;
}

// Tries the more telling wordings first: royal draws, named high ranks, suited cards, one card,
// then unsuited cards. Naming ranks gives away both the runs and the high cards, so it is done
// only when neither of those features is open.
std::string CardsWordsBeforeThrown(const HoldPattern& p, std::uint8_t open) {
  const int n = p.cards;
  const std::string count = std::to_string(n);
  const bool ranks_open = (open & (kHighCardsFeature | kRunsFeature)) != 0;
  if (p.royal) {
    if (ranks_open) return count + " to a royal flush";
    const std::vector<std::string> sets = RankSetsLike(p, 3);
    if (n == 2 && !sets.empty()) return Listed(sets) + " suited";
    // Four to a royal flush gets its ranks in brackets only when every feature is to be said; two
    // or three cards always name them if the list is short enough.
    if (n == 4) {
      return "4 to a royal flush" +
             (open & kEveryFeature && !sets.empty() ? " (" + Listed(sets) + ")" : "");
    }
    return count + " to a royal flush" + (sets.empty() ? "" : " (" + Listed(sets) + ")");
  }
  // Every kept card is high here, so the ranks themselves can be named. A lone ace and a lone king
  // both fit 2 runs, which gives "A or K alone".
  if (p.high == n && !ranks_open) {
    const std::vector<std::string> sets = RankSetsLike(p, 3);
    if (!sets.empty()) {
      if (n == 1) return Listed(sets) + " alone";
      if (!p.suited) return Listed(sets) + " unsuited";
    }
  }
  const std::string high = open & kHighCardsFeature ? "" : ", " + HighCardWords(p.high);
  const std::string runs = open & kRunsFeature ? "" : " (" + RunWords(p.straights) + ")";
  if (p.suited) {
    // Suited cards, whatever their runs, are at least a flush draw.
    if (open & kRunsFeature) return count + " to a flush" + high;
    if (p.straights == 0) return count + " to a flush" + high;
    // Four ranks in a row fit two runs, one for each end that can be filled. A gap or an ace at
    // the end leaves one: 5 6 7 8 is outside, 5 6 8 9 and A 2 3 4 are inside.
    if (n == 4) {
      return std::string(p.straights == 2 ? "4 to an outside" : "4 to an inside") +
             " straight flush" + high;
    }
    return count + " to a straight flush" + runs + high;
  }
  if (n == 1) {
    if (open & kHighCardsFeature) return "one card" + runs;
    return std::string(p.high ? "one high card" : "one low card") + runs;
  }
  // PatternOf counts suits of unsuited cards only from three cards on, so for two the 0 means "not
  // counted" and nothing is said of it.
  const std::string suits = open & kSuitsFeature ? ""
                            : p.flush            ? ", " + std::to_string(p.flush) + " of one suit"
                            : open & kEveryFeature && n >= 3 ? ", no two of one suit"
                                                             : "";
  const std::string near = open & kNearRunsFeature ? ""
                           : p.near
                               ? ", " + std::to_string(n - 1) + " of them in " + RunWords(p.near)
                           : open & kEveryFeature && n >= 3 && p.straights == 0
                               ? ", no " + std::to_string(n - 1) + " of them in a run"
                               : "";
  if (open & kRunsFeature) return count + " unsuited cards" + high + suits + near;
  if (p.straights == 0) return count + " unsuited cards, no straight" + high + suits + near;
  if (n == 4) {
    return std::string(p.straights == 2 ? "4 to an outside" : "4 to an inside") + " straight" +
           high + suits;
  }
  return count + " to a straight" + runs + high;
}

std::string CardsWords(const HoldPattern& p, std::uint8_t open) {
  if (p.cards == 0) return "nothing: draw five cards";
  const std::string words = CardsWordsBeforeThrown(p, open);
  // These are the holds for which PatternOf leaves `thrown_of_suit` uncounted. Their 0 does not
  // mean that none was thrown, so they must not reach the words below.
  if (open & kThrownFeature || p.cards > 3 || (p.cards > 1 && !p.suited)) return words;
  if (p.thrown_of_suit > 0)
    return words + ", " + std::to_string(p.thrown_of_suit) + " of its suit thrown";
  return open & kEveryFeature ? words + ", none of its suit thrown" : words;
}

std::string OthersWords(const HoldPattern& p, std::uint8_t open, const std::string& made) {
  if (p.others == 0) return made;
  const bool high_open = open & kHighCardsFeature;
  const bool every = open & kEveryFeature;
  const std::string suits = open & kSuitsFeature ? ""
                            : p.flush            ? ", " + std::to_string(p.flush) + " of one suit"
                            : every              ? ", no two of one suit"
                                                 : "";
  // The runs are those of all the kept ranks, the pair's included: J J 10 has the ranks J and 10,
  // which fit 4 runs together.
  const std::string runs = open & kRunsFeature ? ""
                           : p.straights       ? ", its ranks in " + RunWords(p.straights)
                           : every             ? ", its ranks in no run"
                                               : "";
  // With a single other card `high` is 0 or 1, so it reads as a high or a low card and needs no
  // number.
  if (p.others == 1) {
    return made +
           (high_open ? " and another card"
            : p.high  ? " and a high card"
                      : " and a low card") +
           suits + runs;
  }
  return made + " and " + std::to_string(p.others) + " other cards" +
         (high_open ? "" : ", " + HighCardWords(p.high)) + suits + runs;
}

}  // namespace

// The fields are shifted into place without masking, so each must fit its width: 4 bits for the
// kind and the straights, 1 for each flag, 3 for the other counts. A wider value would spill into
// its neighbour and two patterns could share a key. Four of a kind kept alone is kind 2 with 4
// cards: 2 + (4 << 4) = 66.
std::uint32_t HoldPattern::Key() const {
  return static_cast<std::uint32_t>(kind) | static_cast<std::uint32_t>(cards) << 4 |
         static_cast<std::uint32_t>(high) << 7 | static_cast<std::uint32_t>(straights) << 10 |
         static_cast<std::uint32_t>(suited) << 14 | static_cast<std::uint32_t>(royal) << 15 |
         static_cast<std::uint32_t>(flush) << 16 | static_cast<std::uint32_t>(others) << 19 |
         static_cast<std::uint32_t>(near) << 22 | static_cast<std::uint32_t>(thrown_of_suit) << 25;
}

// The shifts and widths mirror those of Key, and the two must change together. The kind is cast
// unchecked, so the number should be one that Key made.
HoldPattern HoldPattern::FromKey(std::uint32_t key) {
  HoldPattern p;
  p.kind = static_cast<HoldKind>(key & 0xF);
  p.cards = static_cast<std::uint8_t>((key >> 4) & 7);
  p.high = static_cast<std::uint8_t>((key >> 7) & 7);
  p.straights = static_cast<std::uint8_t>((key >> 10) & 0xF);
  p.suited = (key >> 14) & 1;
  p.royal = (key >> 15) & 1;
  p.flush = static_cast<std::uint8_t>((key >> 16) & 7);
  p.others = static_cast<std::uint8_t>((key >> 19) & 7);
  p.near = static_cast<std::uint8_t>((key >> 22) & 7);
  p.thrown_of_suit = static_cast<std::uint8_t>((key >> 25) & 7);
  return p;
}

HoldPattern PatternOf(const std::array<CardCode, kHandSize>& dealt, std::uint8_t held) {
  HoldPattern p;
  std::array<int, 13> of_rank{};
  std::array<int, 4> of_suit{};
  std::uint16_t ranks = 0;
  int n = 0;
  for (int slot = 0; slot < kHandSize; ++slot) {
    if (((held >> slot) & 1) == 0) continue;
    const CardCode card = dealt[static_cast<std::size_t>(slot)];
    ++of_rank[static_cast<std::size_t>(RankOf(card))];
    ++of_suit[static_cast<std::size_t>(SuitOf(card))];
    ranks = static_cast<std::uint16_t>(ranks | 1U << RankOf(card));
    ++n;
  }
  p.cards = static_cast<std::uint8_t>(n);
  const int most_of_suit = *std::max_element(of_suit.begin(), of_suit.end());
  const int distinct = std::popcount(static_cast<unsigned>(ranks));
  // As many different ranks as cards means that nothing is paired: the hold is a made five-card
  // hand, a draw or loose cards. Paired holds fall through to the counting by rank below.
  if (distinct == n) {
    // The empty hold is set to 0 by hand because StraightsOf finds that no ranks fit all ten runs.
    const int straights = n == 0 ? 0 : StraightsOf(ranks);
    const bool suited = n >= 2 && most_of_suit == n;
    const bool royal = suited && (ranks & ((1U << kLowestRoyalRank) - 1)) == 0;
    p.high = static_cast<std::uint8_t>(HighCardsOf(ranks));
    if (n == kHandSize) {
      if (suited && straights > 0) {
        p.kind = royal ? HoldKind::kRoyalFlush : HoldKind::kStraightFlush;
      } else if (suited) {
        p.kind = HoldKind::kFlush;
      } else if (straights > 0) {
        p.kind = HoldKind::kStraight;
      } else {
        p.kind = HoldKind::kAllFive;
        p.flush = static_cast<std::uint8_t>(most_of_suit);
        // There is no straight here, so this looks for four cards to one: 5 6 7 8 K gives 2 once
        // the king is dropped.
        p.straights = static_cast<std::uint8_t>(MostStraightsWithout(ranks));
      }
      // A made hand is described by its kind alone. Clearing `high` lets flushes with different
      // high cards compare equal and share one key.
      if (p.kind != HoldKind::kAllFive) p.high = 0;
      return p;
    }
    p.kind = HoldKind::kCards;
    p.straights = static_cast<std::uint8_t>(straights);
    p.suited = suited;
    p.royal = royal;
    if ((n == 1 || suited) && n <= 3) {
      // All the held cards are of one suit here and at least one is held, so the lowest held slot
      // gives the suit for all. Keeping one spade out of three counts 2 thrown.
      const int suit = SuitOf(dealt[static_cast<std::size_t>(std::countr_zero(held))]);
      for (int slot = 0; slot < kHandSize; ++slot) {
        const CardCode card = dealt[static_cast<std::size_t>(slot)];
        p.thrown_of_suit += ((held >> slot) & 1) == 0 && SuitOf(card) == suit;
      }
    }
    if (n >= 3 && !suited) {
      p.flush = static_cast<std::uint8_t>(most_of_suit >= 2 ? most_of_suit : 0);
      // Filled only when the cards fit no straight together; otherwise `straights` already tells
      // how they connect.
      if (straights == 0) p.near = static_cast<std::uint8_t>(MostStraightsWithout(ranks));
    }
    return p;
  }
  int fours = 0, threes = 0, pairs = 0, high_pairs = 0, high_others = 0;
  for (int rank = 0; rank < 13; ++rank) {
    const int count = of_rank[static_cast<std::size_t>(rank)];
    fours += count == 4;
    threes += count == 3;
    pairs += count == 2;
    high_pairs += count == 2 && rank >= kLowestHighRank;
    // Only unpaired ranks count, so K K A has one high card beside the pair.
    high_others += count == 1 && rank >= kLowestHighRank;
  }
  p.high = static_cast<std::uint8_t>(high_others);
  // With other cards, the draw and a bonus card may make a flush or a straight of them.
  if (n - 2 * pairs - 3 * threes - 4 * fours >= 1) {
    // A most of 1 is stored as 0, so 0 stands for no two cards of one suit.
    p.flush = static_cast<std::uint8_t>(most_of_suit >= 2 ? most_of_suit : 0);
    p.straights = static_cast<std::uint8_t>(StraightsOf(ranks));
  }
  if (fours) {
    p.kind = HoldKind::kFourOfAKind;
    p.others = static_cast<std::uint8_t>(n - 4);
  } else if (threes && pairs) {
    p.kind = HoldKind::kFullHouse;
  } else if (threes) {
    p.kind = HoldKind::kThreeOfAKind;
    p.others = static_cast<std::uint8_t>(n - 3);
  } else if (pairs == 2) {
    p.kind = HoldKind::kTwoPairs;
    p.others = static_cast<std::uint8_t>(n - 4);
  } else {
    // Some rank repeats, and fours, threes and two pairs are ruled out by now, so exactly one pair
    // is left.
    p.kind = high_pairs ? HoldKind::kHighPair : HoldKind::kLowPair;
    p.others = static_cast<std::uint8_t>(n - 2);
  }
  return p;
}

std::string PatternWords(const HoldPattern& p, std::uint8_t open, bool every_feature) {
  // The request travels in the top bit of `open`, clear of the five feature bits, so the helpers
  // need no further argument.
  if (every_feature) open = static_cast<std::uint8_t>(open | kEveryFeature);
  switch (p.kind) {
    case HoldKind::kRoyalFlush:
      return "royal flush";
    case HoldKind::kStraightFlush:
      return "straight flush";
    case HoldKind::kFourOfAKind:
      return p.others ? "four of a kind and the fifth card" : "four of a kind";
    case HoldKind::kFullHouse:
      return "full house";
    case HoldKind::kFlush:
      return "flush";
    case HoldKind::kStraight:
      return "straight";
    case HoldKind::kThreeOfAKind:
      return OthersWords(p, open, "three of a kind");
    case HoldKind::kTwoPairs:
      return OthersWords(p, open, "two pairs");
    case HoldKind::kHighPair:
      return OthersWords(p, open, "high pair");
    case HoldKind::kLowPair:
      return OthersWords(p, open, "low pair");
    case HoldKind::kCards:
      return CardsWords(p, open);
    case HoldKind::kAllFive: {
      std::string text = "all five cards";
      const bool every = open & kEveryFeature;
      if (!(open & kSuitsFeature)) {
        text += p.flush == 4   ? ", 4 to a flush"
                : p.flush == 3 ? ", 3 of one suit"
                : every        ? ", no three of one suit"
                               : "";
      }
      if (!(open & kRunsFeature)) {
        text += p.straights == 2   ? ", 4 to an outside straight"
                : p.straights == 1 ? ", 4 to an inside straight"
                : every            ? ", no four in a run"
                                   : "";
      }
      return text + (open & kHighCardsFeature ? "" : ", " + HighCardWords(p.high));
    }
  }
  // Every listed kind has returned above; only a number cast from outside the list gets here.
  return {};
}

// Kind, card count, suited, royal and others can never be left open and must match. The value
// stored for an open feature is just that of the pattern the line began with and is not looked at.
bool LinePattern::Fits(const HoldPattern& hold) const {
  const HoldPattern& p = pattern;
  return p.kind == hold.kind && p.cards == hold.cards && p.suited == hold.suited &&
         p.royal == hold.royal && p.others == hold.others &&
         ((open & kHighCardsFeature) || p.high == hold.high) &&
         ((open & kRunsFeature) || p.straights == hold.straights) &&
         ((open & kSuitsFeature) || p.flush == hold.flush) &&
         ((open & kNearRunsFeature) || p.near == hold.near) &&
         ((open & kThrownFeature) || p.thrown_of_suit == hold.thrown_of_suit);
}

// Features that differ become open, and those open in either line stay open, so joining only
// widens a line. K Q unsuited (2 runs) and A K unsuited (1 run) open the runs; the joined line
// then fits Q J (3 runs) too, though neither line did.
std::optional<LinePattern> LinePattern::Joined(const LinePattern& a, const LinePattern& b) {
  const HoldPattern& p = a.pattern;
  const HoldPattern& q = b.pattern;
  if (p.kind != q.kind || p.cards != q.cards || p.suited != q.suited || p.royal != q.royal ||
      p.others != q.others) {
    return std::nullopt;
  }
  LinePattern joined = a;
  joined.open = static_cast<std::uint8_t>(
      a.open | b.open | (p.high != q.high ? kHighCardsFeature : 0) |
      (p.straights != q.straights ? kRunsFeature : 0) | (p.flush != q.flush ? kSuitsFeature : 0) |
      (p.near != q.near ? kNearRunsFeature : 0) |
      (p.thrown_of_suit != q.thrown_of_suit ? kThrownFeature : 0));
  return joined;
}

std::uint64_t LowerCardsOrder(const std::array<CardCode, kHandSize>& dealt, std::uint8_t held) {
  // The kept cards highest first, one byte each (the card's code + 1) from the top byte down.
  std::array<std::uint64_t, kHandSize> kept{};
  int n = 0;
  for (int slot = 0; slot < kHandSize; ++slot) {
    if (((held >> slot) & 1) == 0) continue;
    std::uint64_t card = dealt[static_cast<std::size_t>(slot)] + 1U;
    int i = n++;
    // Insertion sort, highest first: lower cards move down one place until the new one fits.
    for (; i > 0 && kept[static_cast<std::size_t>(i - 1)] < card; --i) {
      kept[static_cast<std::size_t>(i)] = kept[static_cast<std::size_t>(i - 1)];
    }
    kept[static_cast<std::size_t>(i)] = card;
  }
  std::uint64_t order = 0;
  // The first card always lands at bit 32, however many are kept, so holds compare card by card
  // from the highest. A hold that runs out has a 0 byte there, below any card because of the + 1,
  // and the empty hold gives 0.
  for (int i = 0; i < n; ++i) order |= kept[static_cast<std::size_t>(i)] << (8 * (4 - i));
  return order;
}

}  // namespace tabrill::strategy
