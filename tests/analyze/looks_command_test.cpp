// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "analyze_command.h"
#include "analyzer_run.h"

namespace tabrill::analyze {
namespace {

double Number(const std::string& text, const std::string& before) {
  const std::size_t at = text.find(before);
  EXPECT_NE(at, std::string::npos) << before << " in " << text;
  return at == std::string::npos ? 0 : std::stod(text.substr(at + before.size()));
}

// K♦ T♦ 9♦ J♣ 7♣: opening View Cards, then seeing the rest where the first card makes it pay,
// is worth about half a bet more than never looking.
TEST(AnalyzerLooks, HandPrintsEachFirstMoveAndTheBestPlayBesideTheHolds) {
  const AnalyzerRun run = RunOn({"hand", "Kd Td 9d Jc 7c", "--looks", "--threads", "2"});
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 35u) << run.out;
  const std::string best_hold = run.lines[0].substr(0, run.lines[0].find(' '));
  EXPECT_EQ(run.lines[32], "looks: no look " + best_hold);
  EXPECT_TRUE(run.lines[33].starts_with("looks: open View Cards ")) << run.lines[33];
  const double open = Number(run.lines[33], "View Cards ");
  EXPECT_NEAR(open - std::stod(best_hold), 0.5, 0.1);
  EXPECT_EQ(run.lines[34], "looks: best play " + run.lines[33].substr(23) + ", open View Cards");

  const AnalyzerRun json = RunOn({"hand", "Kd Td 9d Jc 7c", "--looks", "--json", "--threads", "2"});
  ASSERT_EQ(json.status, 0) << json.err;
  // Every digit of the double, the values the text rounds to six decimals.
  EXPECT_TRUE(std::regex_search(
      json.out, std::regex(R"(\], "looks": \{"no_look": -?\d\.\d{10,}, "open": (\d\.\d{10,}), )"
                           R"("policy": \1\}\}\n$)")))
      << json.out;
  EXPECT_NEAR(Number(json.out, "\"no_look\": "), std::stod(best_hold), 5e-7);
  EXPECT_NEAR(Number(json.out, "\"open\": "), open, 5e-7);
}

TEST(AnalyzerLooks, TheMoneyAndTheSeenCardsDecideTheMoves) {
  // Money - bet <= 0: the window refuses every look.
  const AnalyzerRun broke = RunOn({"hand", "Kd Td 9d Jc 7c", "--looks", "--money", "100", "--bet",
                                   "100", "--json", "--threads", "2"});
  ASSERT_EQ(broke.status, 0) << broke.err;
  const double no_look = Number(broke.out, "\"no_look\": ");
  EXPECT_NE(broke.out.find("\"open\": null"), std::string::npos) << broke.out;
  EXPECT_DOUBLE_EQ(Number(broke.out, "\"policy\": "), no_look);
  // Opened with the queen of diamonds seen: the move to the fifth place is the one offered.
  const AnalyzerRun opened =
      RunOn({"hand", "Kd Td 9d Jc 7c", "--seen", "Qd", "--looks", "--threads", "2"});
  ASSERT_EQ(opened.status, 0) << opened.err;
  ASSERT_EQ(opened.lines.size(), 35u) << opened.out;
  EXPECT_TRUE(opened.lines[32].starts_with("looks: stop ")) << opened.lines[32];
  EXPECT_TRUE(opened.lines[33].starts_with("looks: move to place 5 ")) << opened.lines[33];
  // A place paid for but not seen, with the money for the free look: refused.
  const AnalyzerRun gap = RunOn({"hand", "Kd Td 9d Jc 7c", "--seen", "Qd - 3h", "--looks"});
  EXPECT_EQ(gap.status, 2);
  EXPECT_TRUE(gap.out.empty());
  const AnalyzerRun bad_bet = RunOn({"hand", "Kd Td 9d Jc 7c", "--looks", "--bet", "lots"});
  EXPECT_EQ(bad_bet.status, 2);
}

// One deal: the form of `returns`, each return followed by its standard error, after a line
// saying that it is sampled.
TEST(AnalyzerLooks, ReturnsSaysItIsSampledAndGivesEachSettingWithItsError) {
  const AnalyzerRun run = RunOn({"returns", "--looks", "--deals", "1", "--threads", "2"});
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 55u) << run.out;
  EXPECT_TRUE(run.lines[0].starts_with("sampled: 1 random deals (seed 24)")) << run.lines[0];
  EXPECT_TRUE(std::regex_match(run.lines[1], std::regex(R"(^plain 1\.\d{6} 0\.000000$)")))
      << run.lines[1];
  EXPECT_TRUE(std::regex_match(run.lines[2], std::regex(R"(^random 1\.\d{6} 0\.000000$)")));
  for (int cut = 1; cut <= 52; ++cut) {
    EXPECT_TRUE(
        std::regex_match(run.lines[static_cast<std::size_t>(cut + 2)],
                         std::regex("^cut " + std::to_string(cut) + R"( \d\.\d{6} 0\.000000$)")))
        << run.lines[static_cast<std::size_t>(cut + 2)];
  }
}

}  // namespace
}  // namespace tabrill::analyze
