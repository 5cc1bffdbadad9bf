// SPDX-License-Identifier: GPL-3.0-or-later
#include "analyze_command.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <regex>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "analyze_options.h"
#include "analyzer_run.h"
#include "named_pay_tables.h"
#include "progress.h"
#include "return_table.h"

namespace tabrill::analyze {
namespace {

TEST(Analyzer, BadInputGetsOneLineAndStatusTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::string hand = "2c 4c 7d 9h Js";
  const std::string huge(100'000, 'K');
  const std::vector<Case> cases = {
      {{}, "no command"},
      {{"deal"}, "unknown command \"deal\""},
      {{"--version", "extra"}, "--version takes nothing after it, not \"extra\""},
      {{"--help", "table"}, "--help takes nothing after it"},
      {{"--version", "-h", "extra"}, "--version takes nothing after it, not \"extra\""},
      {{"--cut", "3"}, "unexpected argument \"--cut\""},
      {{"hand"}, "five dealt cards"},
      {{"hand", "2c 4c 7d 9h Xs"}, "unknown card \"Xs\""},
      {{"hand", "2c 4c 7d 9h 2c"}, "2c is named twice"},
      {{"hand", "2c 4c 7d 9h"}, "five cards, not 4"},
      {{"hand", hand, hand}, "unexpected argument \"2c 4c 7d 9h Js\" for hand"},
      {{"hand", hand, "--cut", "53"}, "from 1 to 52, not 53"},
      {{"hand", hand, "--cut", "0"}, "from 1 to 52, not 0"},
      {{"hand", hand, "--cut", "ten"}, "whole number"},
      // Too large for any number: out of range, as a cut of 53 is.
      {{"hand", hand, "--cut", "2147483648"}, "from 1 to 52, not 2147483648"},
      {{"hand", hand, "--cut", "-99999999999"}, "from 1 to 52, not -99999999999"},
      {{"hand", hand, "--cut", std::string(300, '9')}, "from 1 to 52, not 99999999999999999999..."},
      {{"table", "--threads", "4294967297"}, "from 1 to 256, not 4294967297"},
      {{"hand", hand, "--cut", "4.5"}, "--cut takes a whole number, not \"4.5\""},
      {{"hand", hand, "--cut"}, "--cut needs a value"},
      {{"hand", hand, "--cut", "3", "--random-cut"}, "not both"},
      {{"hand", hand, "--seen", "Qh 3d 4d 5d 6d 7d"}, "at most five"},
      {{"hand", hand, "--seen", "Qh Qh"}, "Qh is named twice"},
      {{"hand", hand, "--seen", "Js"}, "Js is both dealt and seen"},
      {{"hand", hand, "--seen", "- - Qh - - 3d"}, "at most five"},
      {{"hand", hand, "--seen", "Qh - Qh"}, "Qh is named twice"},
      {{"hand", hand, "--seen", "Qh - x"}, "unknown card \"x\""},
      // Any option given twice, rather than the last one silently kept.
      {{"hand", hand, "--cut", "3", "--cut", "4"}, "--cut is given twice"},
      {{"hand", hand, "--seen", "Qh", "--seen", "3d"}, "--seen is given twice"},
      {{"table", "--json", "--json"}, "--json is given twice"},
      {{"table", "--random-cut", "--random-cut"}, "--random-cut is given twice"},
      // Threads: at least one, and no more than can be started.
      {{"hand", hand, "--threads", "0"}, "from 1 to 256, not 0"},
      {{"returns", "--threads", "100000"}, "from 1 to 256, not 100000"},
      {{"returns", "--threads", "-2"}, "from 1 to 256, not -2"},
      {{"returns", "--cut", "3"}, "unexpected argument \"--cut\" for returns"},
      {{"table", "--seen", "Qh"}, "unexpected argument \"--seen\" for table"},
      {{"table", "2c"}, "unexpected argument \"2c\" for table"},
      {{"table", "--pay-table", "jacks-9-5"},
       "unknown pay table \"jacks-9-5\" (game, jacks-9-6, jacks-8-5)"},
      {{"table", "--pay-table"}, "--pay-table needs a value"},
      // What the user typed is quoted cut short, on one line.
      {{"hand", huge}, "unknown card \"KKKKKKKKKKKKKKKKKKKK...\""},
      {{huge}, "unknown command \"KKKKKKKKKKKKKKKKKKKK...\""},
      {{"table", "--" + huge}, "unexpected argument \"--KKKKKKKKKKKKKKKKKK...\""},
      {{"deal\nnow"}, "unknown command \"deal?now\""},
      // Bytes of 0x80 and above reach the terminal only as whole characters of UTF-8: a stray
      // byte, a C1 control (ESC [ in one byte) or an overlong form is a '?'.
      {{"d\x9b"
        "2J\xff\xc3"},
       "unknown command \"d?2J??\""},
      {{"\xc2\x9b"
        "2J"},
       "unknown command \"??2J\""},
      {{"\xc0\xaf\xed\xa0\x80"}, "unknown command \"?????\""},
      {{"d\xc3\xa9\xe2\x99\xa0"}, "unknown command \"d\xc3\xa9\xe2\x99\xa0\""},
  };
  for (const Case& c : cases) {
    const AnalyzerRun run = RunOn(c.args);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_TRUE(run.out.empty()) << c.message;
    EXPECT_TRUE(run.err.starts_with("tabrill-analyze: ")) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // The message, then where to find the usage: nothing more.
    EXPECT_TRUE(run.err.ends_with("\nTry 'tabrill-analyze --help' for more information.\n"))
        << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
    EXPECT_LT(run.err.size(), 200u) << c.message;
  }
}

// Uses a command name and options of its own, so it tests the reader by the syntax it is given and
// not by the analyzer's commands.
TEST(ReadArguments, ReadsACommandsOwnOptionsBesideTheSharedOnes) {
  const CommandSyntax syntax{.shared = kCutOption | kJsonOption,
                             .value_options = {"--hands"},
                             .flag_options = {"--exact"},
                             .positional = {}};
  // A lone dash after --hands must be taken as its value, although it begins like an option.
  const std::vector<std::string> args = {"--hands", "-", "--random-cut", "--exact"};
  const Arguments read = ReadArguments("chart", syntax, args);
  EXPECT_EQ(read.Value("--hands"), "-");
  EXPECT_TRUE(read.Has("--exact"));
  EXPECT_FALSE(read.json);
  EXPECT_EQ(read.SettingName(), "random cut");
  EXPECT_FALSE(ReadArguments("chart", syntax, std::vector<std::string>{}).Has("--exact"));
  // In order: a flag given twice, an option without its value, an option with a value given twice,
  // and a shared option that this syntax does not admit, since only the cut and JSON options are
  // set in it.
  const std::vector<std::vector<std::string>> refused = {
      {"--exact", "--exact"}, {"--hands"}, {"--hands", "a", "--hands", "b"}, {"--threads", "2"}};
  for (const std::vector<std::string>& bad : refused) {
    EXPECT_THROW(ReadArguments("chart", syntax, bad), BadInput) << bad[0];
  }
}

TEST(Analyzer, HandListsTheHoldsBestFirstAndMarksThoseThatBringABonusCard) {
  // Cut at 16: the deal ends at 20, and only drawing five cards ends at position 26.
  const AnalyzerRun run = RunOn({"hand", "2c 4c 7d 9h Js", "--cut", "16"});
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 32u);
  const std::regex line(R"(^-?\d+\.\d{6} (-|([2-9TJQKA][cdhs])( [2-9TJQKA][cdhs])*)( bonus)?$)");
  double previous = 1e9;
  for (const std::string& text : run.lines) {
    EXPECT_TRUE(std::regex_match(text, line)) << text;
    const double value = std::stod(text);
    EXPECT_LE(value, previous) << text;
    previous = value;
    EXPECT_EQ(text.ends_with(" bonus"), text.ends_with(" - bonus")) << text;
  }
  EXPECT_EQ(run.lines[0], "-0.086614 - bonus");
  // Held cards keep the order of the hand.
  EXPECT_NE(run.out.find(" 9h Js\n"), std::string::npos);
}

TEST(Analyzer, ARandomCutOrNoCutMarksNoHold) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"hand", "5h 5c 9h Kh 2h", "--random-cut", "--seen", "3h"},
        std::vector<std::string>{"hand", "5h 5c 9h Kh 2h"}}) {
    const AnalyzerRun run = RunOn(args);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 32u);
    EXPECT_EQ(run.out.find("bonus"), std::string::npos);
  }
  // Seeing the 3h: drawing one to the flush makes it.
  EXPECT_EQ(RunOn({"hand", "5h 5c 9h Kh 2h", "--seen", "3h"}).lines[0], "5.000000 5h 9h Kh 2h");
}

TEST(Analyzer, SeenCardsMaySkipPlacesNotLookedAt) {
  // The queen of hearts seen second: drawing one to the royal cannot bring it.
  const AnalyzerRun run = RunOn({"hand", "Ts Js Qs Ks 3d", "--seen", "- Qh", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\"seen\": [null, \"Qh\"]"), std::string::npos) << run.out;
  // One card from the 46 unseen: As royal flush, 9s straight flush, seven spades a flush, six
  // aces or nines a straight, eight jacks, queens or kings a pair worth its bet, the three tens
  // and twenty others lose: (1000 + 50 + 35 + 24 - 23) / 46.
  EXPECT_NE(
      run.out.find("{\"held\": [\"Ts\", \"Js\", \"Qs\", \"Ks\"], \"value\": 23.608695652173914, "
                   "\"exact\": \"543/23\", \"bonus\": false}"),
      std::string::npos)
      << run.out;
  // The same card seen first makes the draw of one certain: a pair of queens, worth its bet.
  const std::vector<std::string> first = RunOn({"hand", "Ts Js Qs Ks 3d", "--seen", "Qh -"}).lines;
  EXPECT_NE(std::find(first.begin(), first.end(), "0.000000 Ts Js Qs Ks"), first.end());
}

TEST(Analyzer, HandAsJson) {
  const AnalyzerRun run =
      RunOn({"hand", "Ts Js Qs Ks 3d", "--cut", "46", "--seen", "Qh", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with(
      "{\"hand\": \"Ts Js Qs Ks 3d\", \"setting\": \"cut 46\", \"seen\": [\"Qh\"], \"holds\": ["));
  std::size_t holds = 0;
  for (std::size_t at = 0; (at = run.out.find("{\"held\": [", at)) != std::string::npos; ++at)
    ++holds;
  EXPECT_EQ(holds, 32u);
  // The draw of one is the seen Qh, then a bonus card from the 46 unseen: As royal flush, 9s
  // straight flush, seven spades a flush, six aces or nines a straight, two queens three of a
  // kind, nine tens, jacks or kings two pairs: (1000 + 50 + 35 + 24 + 6 + 18) / 46.
  EXPECT_NE(run.out.find(
                "\n  {\"held\": [\"Ts\", \"Js\", \"Qs\", \"Ks\"], \"value\": 24.630434782608695, "
                "\"exact\": \"1133/46\", \"bonus\": true},\n"),
            std::string::npos)
      << run.out;
}

// The game's returns, stored in the program, and another pay table's, counted, one line a setting
// and as JSON.
TEST(Analyzer, ReturnsOneLinePerSettingAndAsJson) {
  const AnalyzerRun run = RunOn({"returns", "--threads", "2"});
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 54u);
  EXPECT_EQ(run.lines[0], "plain 1.218142");
  EXPECT_TRUE(std::regex_match(run.lines[1], std::regex(R"(^random 1\.\d{6}$)"))) << run.lines[1];
  for (int cut = 1; cut <= 52; ++cut) {
    const std::string& text = run.lines[static_cast<std::size_t>(cut + 1)];
    EXPECT_TRUE(
        std::regex_match(text, std::regex("^cut " + std::to_string(cut) + R"( \d\.\d{6}$)")))
        << text;
  }
  EXPECT_EQ(run.lines[2], "cut 1 1.218142");  // its draws end at 6 to 11: never a bonus

  const AnalyzerRun json = RunOn({"returns", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  // Every digit of the double, the same return as the six decimals of the text.
  EXPECT_TRUE(json.out.starts_with("{\"plain\": 1.2181421811014503, \"random\": ")) << json.out;
  const std::string last = "{\"cut\": 52, \"return\": ";
  const std::size_t at = json.out.find(last);
  ASSERT_NE(at, std::string::npos) << json.out;
  const std::string digits =
      json.out.substr(at + last.size(), json.out.find('}', at) - at - last.size());
  EXPECT_GT(digits.size(), 10u) << digits;
  EXPECT_NEAR(std::stod(digits), std::stod(run.lines[53].substr(7)), 5e-7) << digits;

  // Another pay table's returns are counted: plain play of 9/6 Jacks or Better returns the
  // published 99.5439%, and a cut that never brings a bonus card returns the same.
  const AnalyzerRun jacks = RunOn({"returns", "--pay-table", "jacks-9-6", "--threads", "2"});
  ASSERT_EQ(jacks.status, 0) << jacks.err;
  ASSERT_EQ(jacks.lines.size(), 54u);
  EXPECT_EQ(jacks.lines[0], "plain 0.995439");
  EXPECT_EQ(jacks.lines[2], "cut 1 0.995439");
  EXPECT_NE(jacks.lines[1], run.lines[1]);
}

TEST(Analyzer, HelpAndVersionGoToStandardOutput) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"-h"}, {"table", "--help"}, {"hand", "-h"}}) {
    const AnalyzerRun run = RunOn(args);
    EXPECT_EQ(run.status, 0) << args[0];
    EXPECT_TRUE(run.err.empty()) << run.err;
    EXPECT_TRUE(run.out.starts_with("Usage: tabrill-analyze COMMAND [ARGUMENTS]\n")) << run.out;
    for (const char* command : {"\n  hand \"", "\n  returns [", "\n  table ["}) {
      EXPECT_NE(run.out.find(command), std::string::npos) << command;
    }
  }
  // Both together, as the game takes them: the help, whichever comes first.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help", "--version"}, {"-v", "-h"}}) {
    const AnalyzerRun run = RunOn(args);
    EXPECT_EQ(run.status, 0) << args[0];
    EXPECT_TRUE(run.out.starts_with("Usage: tabrill-analyze COMMAND [ARGUMENTS]\n")) << run.out;
  }
  for (const std::vector<std::string>& version :
       {std::vector<std::string>{"--version"}, {"-v"}, {"-v", "--version"}}) {
    const AnalyzerRun run = RunOn(version);
    EXPECT_EQ(run.status, 0) << version[0];
    EXPECT_TRUE(run.err.empty()) << run.err;
    EXPECT_TRUE(std::regex_match(run.out, std::regex("tabrill-analyze \\d+\\.\\d+(\\.\\d+)?\n")))
        << run.out;
  }
}

TEST(Analyzer, TableOfJacksOrBetterIsThePublishedOne) {
  const AnalyzerRun run = RunOn({"table", "--pay-table", "jacks-9-6"});
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 16u) << run.out;
  EXPECT_EQ(run.lines[0], "Return table of best play, no bonus, jacks-9-6");
  EXPECT_TRUE(std::regex_match(
      run.lines[1], std::regex("Outcome +Pays +Combinations +Probability +Return +Variance")));
  EXPECT_TRUE(std::regex_match(
      run.lines[2],
      std::regex(R"(Royal flush +799 +493512264 +0\.000024758 +0\.019807 +15\.805884)")))
      << run.lines[2];
  EXPECT_TRUE(run.lines[12].starts_with("Nothing")) << run.lines[12];
  EXPECT_TRUE(std::regex_match(
      run.lines[13], std::regex(R"(Total +19933230517200 +1\.000000000 +0\.995439 +19\.514676)")))
      << run.lines[13];
  EXPECT_EQ(run.lines[14], "Standard deviation 4.417542");
  EXPECT_EQ(run.lines[15], "Hit rate 0.454565");
}

TEST(Analyzer, TableAsJson) {
  const AnalyzerRun run = RunOn({"table", "--pay-table", "jacks-9-6", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string number = R"((-?\d+(?:\.\d+)?(?:e[-+]\d+)?))";
  std::string rows;
  for (const char* outcome :
       {"Royal flush", "Straight flush", "Four of a kind", "Full house", "Flush", "Straight",
        "Three of a kind", "Two pairs", "Jacks or better", "Lower pair", "Nothing"}) {
    rows += std::string(rows.empty() ? "\n  " : ",\n  ") + "\\{\"outcome\": \"" + outcome +
            "\", \"pays\": -?\\d+, \"combinations\": \\d+, \"probability\": " + number +
            ", \"return\": " + number + ", \"variance\": " + number + "\\}";
  }
  const std::regex shape(
      "\\{\"setting\": \"no bonus, jacks-9-6\", \"rows\": \\[" + rows +
      "\n\\], \"total\": \\{\"combinations\": 19933230517200, \"return\": " + number +
      ", \"variance\": " + number + ", \"standard_deviation\": " + number +
      ", \"hit_rate\": " + number + "\\}\\}\n");
  std::smatch figures;
  ASSERT_TRUE(std::regex_match(run.out, figures, shape)) << run.out;
  EXPECT_NE(run.out.find("{\"outcome\": \"Royal flush\", \"pays\": 799, \"combinations\": "
                         "493512264, "),
            std::string::npos);
  // Every figure reads back as the very double the table holds, not one rounded to a few
  // digits (the royal flush's probability and return are far below a millionth of a bet).
  const strategy::ReturnTable table = strategy::ComputeReturnTable(
      *strategy::PayTableNamed("jacks-9-6"), strategy::Situation::NoBonus(), {});
  ASSERT_EQ(table.rows.size(), 11u);
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    EXPECT_EQ(std::stod(figures[3 * i + 1]), table.rows[i].probability) << figures[3 * i + 1];
    EXPECT_EQ(std::stod(figures[3 * i + 2]), table.rows[i].return_part) << figures[3 * i + 2];
    EXPECT_EQ(std::stod(figures[3 * i + 3]), table.rows[i].variance_part) << figures[3 * i + 3];
  }
  EXPECT_EQ(std::stod(figures[34]), table.return_);
  EXPECT_EQ(std::stod(figures[35]), table.variance);
  EXPECT_EQ(std::stod(figures[36]), table.standard_deviation);
  EXPECT_EQ(std::stod(figures[37]), table.hit_rate);
  EXPECT_EQ(figures[34].str().substr(0, 8), "0.995439");

  // The game's own table, cut at 45: the setting named as `hand` names it.
  const AnalyzerRun cut = RunOn({"table", "--cut", "45", "--json"});
  ASSERT_EQ(cut.status, 0) << cut.err;
  EXPECT_TRUE(cut.out.starts_with("{\"setting\": \"cut 45\", \"rows\": [")) << cut.out;
  EXPECT_NE(cut.out.find(", \"total\": {\"combinations\": 239198766206400, \"return\": 1.89115"),
            std::string::npos)
      << cut.out;
}

// A stream that takes nothing, as /dev/full or a closed stdout does.
struct RefusingBuffer : std::streambuf {
  int overflow(int) override { return traits_type::eof(); }
};

TEST(Analyzer, AReportThatCannotBeWrittenEndsWithStatusOne) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"hand", "2c 4c 7d 9h Js"},
                                               {"returns"},
                                               {"table", "--json"},
                                               {"--version"},
                                               {"--help"}}) {
    RefusingBuffer refusing;
    std::ostream out(&refusing);
    std::ostringstream err;
    std::istringstream in;
    EXPECT_EQ(RunAnalyzer(args, in, out, err), 1) << args[0];
    const std::string said = err.str();
    EXPECT_TRUE(said.starts_with("tabrill-analyze: cannot write to standard output")) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
}

// Puts another file on descriptor 2 for one test, as the shell's 2> would.
class StderrOn {
 public:
  explicit StderrOn(int fd) : saved_(dup(STDERR_FILENO)) { dup2(fd, STDERR_FILENO); }
  ~StderrOn() {
    std::cerr.flush();
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  StderrOn(const StderrOn&) = delete;
  StderrOn& operator=(const StderrOn&) = delete;

 private:
  int saved_;
};

TEST(Progress, ShowsOnATerminalOnly) {
  const auto after_a_second = [] {
    Progress progress(std::cerr, "tabrill-analyze table");
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    progress.Update(0.5);
  };
  // A file: nothing.
  char path[] = "/tmp/tabrill-progress-XXXXXX";
  const int file = mkstemp(path);
  ASSERT_GE(file, 0);
  unlink(path);
  {
    const StderrOn on_file(file);
    after_a_second();
  }
  EXPECT_EQ(lseek(file, 0, SEEK_END), 0) << "progress written to a file";
  close(file);

  // A terminal: the line, rewritten in place.
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  {
    const StderrOn on_terminal(terminal);
    after_a_second();
  }
  // The terminal hands on what was written in pieces, as the kernel passes
  // it along: read until the line is there or nothing more comes.
  const std::string expected = "\rtabrill-analyze table: 50% (1";
  std::string shown;
  std::array<char, 256> chunk{};
  pollfd ready{master, POLLIN, 0};
  while (shown.size() < expected.size() && poll(&ready, 1, 2000) > 0) {
    const ssize_t got = read(master, chunk.data(), chunk.size());
    if (got <= 0) break;
    shown.append(chunk.data(), static_cast<std::size_t>(got));
  }
  EXPECT_EQ(shown.substr(0, expected.size()), expected);
  close(terminal);
  close(master);
}

}  // namespace
}  // namespace tabrill::analyze
