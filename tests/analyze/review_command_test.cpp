// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analyze_command.h"
#include "analyzer_run.h"

namespace tabrill::analyze {
namespace {

const std::string kHeader =
    "hand,cut,bet,dealt,held,seen,drawn,bonus card,bonus use,outcome,amount,looks\r\n";
// Hand 1: a pat full house at $10, cut at card 1 (no draw brings a bonus card), after a $10 look
// at the next card. The look was worth 17/47 of a bet (the one king left, 1 in 47, makes four
// of a kind, 25 bets, for the full house's 8): best play would not have paid for it, and the
// mistake costs $10 less $3.617. Hand 2: four to a royal flush held and filled at a random cut,
// the bonus card discarded.
const std::string kHands =
    kHeader +
    "1,card 1,10,Kh Kd Ks 2c 2d,Kh Kd Ks 2c 2d,Ah,Kh Kd Ks 2c 2d,,,Full house,80,1:10\r\n"
    "2,random,10,Ts Js Qs Ks 3d,Ts Js Qs Ks,,Ts Js Qs Ks As,4c,discarded,Royal flush,7990,\r\n";

// The figures of a run add up, to the cent: net = expected from the play + luck, best play's
// expected = the play's + the mistakes' cost; text and JSON say the same.
TEST(Review, FiguresOfEachHandAndTheirTotal) {
  const AnalyzerRun json = RunOn({"review", "-", "--json"}, kHands);
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_NE(json.out.find("{\"hand\": 1, \"net\": 70.00, \"expected_from_play\": 70.00, "
                          "\"expected_from_best_play\": 76.38, \"luck\": 0.00, "
                          "\"mistakes_cost\": 6.38}"),
            std::string::npos)
      << json.out;
  // Luck is the net less the play's expected: the royal flush's luck.
  EXPECT_NE(json.out.find("\"total\": {\"hands\": 2, \"net\": 8060.00, \"expected_from_play\": "
                          "314.64, \"expected_from_best_play\": 321.02, \"luck\": 7745.36, "
                          "\"mistakes_cost\": 6.38}"),
            std::string::npos)
      << json.out;
  const AnalyzerRun text = RunOn({"review", "-"}, kHands);
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("\n1             70.00          70.00          76.38         0.00"
                          "         6.38\n"),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("\nTotal       8060.00"), std::string::npos) << text.out;

  // The same from a file.
  const std::string path = ::testing::TempDir() + "tabrill-review-hands.csv";
  std::ofstream(path, std::ios::binary) << kHands;
  EXPECT_EQ(RunOn({"review", path}).out, text.out);
}

TEST(Review, BadFilesAreNamedOnOneLineAndAnswerNothing) {
  struct Case {
    std::vector<std::string> args;
    std::string in;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"review"}, "", "review"},
      {{"review", "/nonexistent/h.csv"}, "", "cannot read the hands from \"/nonexistent/h.csv\""},
      {{"review", "-"}, "", "standard input, line 1: no line of column names"},
      {{"review", "-"},
       kHeader + "1,card 1,10,Kh Kd Ks 2c 2x,,,Kh Kd Ks 2c 2d,,,x,80,\r\n",
       "standard input, line 2: dealt: unknown card \"2x\""},
      {{"review", "-"}, kHands + "3,random,10\r\n", "standard input, line 4: 3 fields, not 12"},
      {{"review", "-", "--cut", "3"}, kHands, "--cut"},
  };
  for (const Case& c : cases) {
    const AnalyzerRun run = RunOn(c.args, c.in);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.out, "") << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.rfind('\n', run.err.find("--help")))
        << "one line, then the pointer to --help: " << run.err;
  }
}

}  // namespace
}  // namespace tabrill::analyze
