// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <regex>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "analyze_command.h"
#include "analyzer_run.h"
#include "card_text.h"

namespace tabrill::analyze {
namespace {

// Runs the analyzer's strategy command on options, lists of hands and endless input, and checks
// the exit status and what lands on each output stream. The helper puts the command word in front,
// so a test names just its options, and hands the input to RunOn as standard input. Bad input has
// to end in status 2 with nothing on standard output. Good hands come back as one line each, the
// hand, a bar and the cards to hold, which are split into words and matched against the hand.
AnalyzerRun Strategy(const std::vector<std::string>& args, const std::string& input = "") {
  std::vector<std::string> command = {"strategy"};
  command.insert(command.end(), args.begin(), args.end());
  return RunOn(command, input);
}

// Runs of blanks count as one break, so a text of blanks alone gives no words. The check that a
// hold is not empty relies on this.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Each case pairs arguments and standard input with words that must stand in the first line of the
// error.
TEST(StrategyCommand, BadInputIsOneLineOnStderrAndStatusTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string input, message;
  };
  const Case cases[] = {
      {{"--pay-table", "jacks-9-5"}, "", "unknown pay table \"jacks-9-5\""},
      {{"--cut", "53"}, "", "from 1 to 52, not 53"},
      {{"--cut", "4", "--random-cut"}, "", "not both"},
      {{"--hands"}, "", "--hands needs a value"},
      {{"--seen", "Qh"}, "", "unexpected argument \"--seen\""},
      {{"--hands", "-"}, "Ts Js Qs Ks 3d\n7h Ad 7d 7s\n", "line 2: a hand is five cards, not 4"},
      {{"--hands", "-"}, "7h Ad 7d 7s 7h\n", "line 1: the card 7h is named twice"},
      {{"--hands", "-"}, "7h Ad 7d 7s Xx\n", "line 1: unknown card \"Xx\""},
      {{"--hands", "/nonexistent/hands.txt"}, "", "cannot read the hands"},
      // What cannot be read is no empty list of hands: a folder, an input without line ends.
      {{"--hands", "/"}, "", "cannot read the hands from \"/\": Is a directory"},
      {{"--hands", "/dev/zero"}, "", "line 1 of \"/dev/zero\" is longer than 200 characters"},
      {{"--hands", "-"},
       "7h Ad 7d 7s 4c\n" + std::string(201, ' ') + "\n",
       "line 2 of standard input is longer than 200 characters"},
      {{"--hands", "-"},
       "7h Ad 7d 7s 4c\n" + std::string(201, 'K'),
       "line 2 of standard input is longer than 200 characters"},
  };
  for (const Case& c : cases) {
    const AnalyzerRun run = Strategy(c.args, c.input);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.out, "") << c.message;
    // The fault on the first line, the pointer to --help on the second.
    EXPECT_NE(run.err.substr(0, run.err.find('\n')).find(c.message), std::string::npos) << run.err;
    // Two line ends mean that both lines are complete and nothing follows them.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
  }
}

TEST(StrategyCommand, AnswersEachHandWithAHoldOfItsOwnCards) {
  // The chart's holds of a few hands in the game, in the hand's order, and shuffled hands.
  std::string input = "7h Ad 7d 7s 4c\nTs Js Qs Ks 3d\n\n2c 4d 7h 9s 3d\n";
  // The fixed seed makes a failure repeat on the same machine. The order std::shuffle gives may
  // still differ from one standard library to another, so the shuffled hands are checked by rules
  // and not by expected holds.
  std::mt19937 random(7);
  std::vector<strategy::CardCode> deck(52);
  std::iota(deck.begin(), deck.end(), 0);
  for (int i = 0; i < 300; ++i) {
    std::shuffle(deck.begin(), deck.end(), random);
    // The first five codes of a shuffled deck are five different cards, so no hand is refused for
    // a card named twice.
    input += strategy::CardListName({deck.begin(), deck.begin() + 5}) + "\n";
  }
  const AnalyzerRun run = Strategy({"--hands", "-"}, input);
  ASSERT_EQ(run.status, 0) << run.err;
  // Three hands written out and 300 shuffled ones. The blank line in the input gives no line of
  // output.
  ASSERT_EQ(run.lines.size(), 303U);
  EXPECT_EQ(run.lines[0], "7h Ad 7d 7s 4c|7h 7d 7s");
  EXPECT_EQ(run.lines[1], "Ts Js Qs Ks 3d|Ts Js Qs Ks");
  for (const std::string& line : run.lines) {
    const std::size_t bar = line.find('|');
    ASSERT_NE(bar, std::string::npos) << line;
    const std::vector<std::string> hand = Words(line.substr(0, bar));
    const std::vector<std::string> held = Words(line.substr(bar + 1));
    ASSERT_EQ(hand.size(), 5U) << line;
    ASSERT_FALSE(held.empty()) << line;
    // A lone "-" means that no card is held, so there is nothing to look up in the hand.
    if (held == std::vector<std::string>{"-"}) continue;
    // Cards of the hand, in its order.
    std::size_t at = 0;
    // The position in the hand moves only forward, which checks order and membership in one pass.
    // For 7h Ad 7d 7s 4c held as 7h 7d 7s it matches at 0, skips Ad, then matches at 2 and 3. A
    // card that is foreign or out of order runs it to 5 and fails.
    for (const std::string& card : held) {
      while (at < hand.size() && hand[at] != card) ++at;
      EXPECT_LT(at, hand.size()) << line;
      ++at;
    }
  }
}

// An input that never ends, as /dev/zero piped in.
struct EndlessBuffer : std::streambuf {
  std::array<char, 4096> zeros{};
  // Called whenever the buffer is used up. It offers the same 4096 zeros again and returns the
  // first of them, 0, which is not the end-of-file value, so the reader meets neither a line end
  // nor an end of input.
  int underflow() override {
    setg(zeros.data(), zeros.data(), zeros.data() + zeros.size());
    return 0;
  }
};

TEST(StrategyCommand, HandsReadsLinesOfBoundedLength) {
  // RunAnalyzer is called directly because RunOn takes its input as a finished string. A reader
  // that gathered the whole line before measuring it would never come back from here.
  EndlessBuffer endless;
  std::istream in(&endless);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunAnalyzer({"strategy", "--hands", "-"}, in, out, err), 2);
  EXPECT_TRUE(err.str().starts_with(
      "tabrill-analyze: line 1 of standard input is longer than 200 characters\n"))
      << err.str();
  // Two hundred characters is a line still, with or without its line end.
  const std::string hand = "7h Ad 7d 7s 4c";
  // The hand has 14 characters, so 186 blanks bring the line to exactly 200.
  const std::string longest = hand + std::string(200 - hand.size(), ' ');
  const AnalyzerRun run = Strategy({"--hands", "-", "--cut", "45"}, longest + "\n" + longest);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.lines, std::vector<std::string>(2, "7h Ad 7d 7s 4c|7h 7d 7s"));
}

TEST(StrategyCommand, JsonGivesTheLinesAndTheReturns) {
  const AnalyzerRun run = Strategy({"--pay-table", "jacks-9-6", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Searching backwards from position 0 can match only at the start, so this tests a prefix.
  EXPECT_EQ(
      run.out.rfind("{\"setting\": \"no bonus\", \"pay_table\": \"jacks-9-6\", \"lines\": [", 0),
      0U);
  const std::regex line(
      "\\{\"rank\": (\\d+), \"hold\": \"([^\"]+)\", \"value\": "
      "(-?\\d+(\\.\\d+)?(e-\\d+)?|null)\\}");
  // Counts the lines as they are matched: ranks must run 1, 2, 3 without a gap. If the pattern
  // matched nothing, the count would stay 0 and fail the lower bound below.
  int rank = 0;
  std::string last;
  for (std::sregex_iterator it(run.out.begin(), run.out.end(), line), end; it != end; ++it) {
    EXPECT_EQ(std::stoi((*it)[1]), ++rank);
    last = (*it)[2];
  }
  EXPECT_GE(rank, 10);
  EXPECT_LE(rank, 60);
  EXPECT_EQ(last, "nothing: draw five cards");
  std::smatch totals;
  const std::regex returns(
      "\"chart_return\": (\\d\\.\\d{10,17}), \"best_return\": (\\d\\.\\d{10,17}), "
      "\"loss\": (\\d\\.\\d+(e-\\d+)?)\\}\n$");
  ASSERT_TRUE(std::regex_search(run.out, totals, returns)) << run.out;
  // Eight characters are the leading "0." and six decimals, cut off and not rounded.
  EXPECT_EQ(totals[2].str().substr(0, 8), "0.995439");
  // Every digit, so the loss is the difference of the two returns to the last bit.
  EXPECT_EQ(std::stod(totals[2]) - std::stod(totals[1]), std::stod(totals[3]));
  EXPECT_LE(std::stod(totals[3]), 0.0005);
}

}  // namespace
}  // namespace tabrill::analyze
