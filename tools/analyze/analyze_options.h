// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "pay_table.h"
#include "situation.h"

namespace tabrill::analyze {

// Bad input: RunAnalyzer prints the message on one line of stderr, points to --help and ends
// with status 2, before anything goes to stdout.
struct BadInput : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The options every command may share, one bit each.
enum SharedOption : unsigned {
  kCutOption = 1,       // --cut N, or --random-cut (never both)
  kPayTableOption = 2,  // --pay-table NAME
  kJsonOption = 4,      // --json
  kThreadsOption = 8,   // --threads N
};

// The most threads a run may be asked for: more than any desktop has cores, few enough to start.
inline constexpr int kMostThreads = 256;

// What a command accepts after its name.
struct CommandSyntax {
  unsigned shared = 0;                          // SharedOption bits
  std::vector<std::string_view> value_options;  // options of its own that take a value
  std::vector<std::string_view> flag_options;   // options of its own that take none
  std::string_view positional;  // what its one plain argument is ("the five dealt cards"); empty:
                                // it takes none
};

// A command's arguments, read and checked.
struct Arguments {
  std::optional<int> cut;
  bool random_cut = false;
  std::string pay_table_name = "game";
  strategy::PayTable pay = strategy::GamePayTable();
  bool json = false;
  int threads = 0;  // 0: every core
  std::optional<std::string> positional;
  std::map<std::string, std::string, std::less<>> values;  // the command's own options given

  // One of the command's own options was given.
  bool Has(std::string_view option) const;
  // The value given to one of the command's own options, if it was given.
  std::optional<std::string> Value(std::string_view option) const;
  // The pay table is the game's own (the default), whose charts and returns the program stores.
  bool GamePayTableChosen() const { return pay_table_name == "game"; }
  // The cut chosen: a fixed cut, the random cut, or by default a draw that never brings a bonus.
  strategy::Situation ChosenSituation() const;
  // "no bonus", "cut 45" or "random cut".
  std::string CutName() const;
  // The cut's name followed by ", jacks-9-6" for a pay table other than the game's.
  std::string SettingName() const;
};

// One command of tabrill-analyze: its name, what --help says of it and what it accepts. Its run
// may read `in` (hands given as "-"), writes the report to `out` and progress to `err`, and
// returns the exit status; bad input it finds after reading the arguments it throws as BadInput,
// before writing to `out`.
struct Command {
  std::string_view name;
  std::string_view usage;        // the arguments after the name, e.g. "[--threads N] [--json]"
  std::string_view description;  // what it prints, lines of at most 72 characters
  CommandSyntax syntax;
  int (*run)(const Arguments& args, std::istream& in, std::ostream& out,
             std::ostream& err) = nullptr;
};

// Reads the arguments after the command's name. Throws BadInput for an option the command does
// not take, an option given twice, a missing or bad value, a second plain argument, or the plain
// argument missing.
Arguments ReadArguments(std::string_view command, const CommandSyntax& syntax,
                        std::span<const std::string> args);

// The names --pay-table takes, "game, jacks-9-6, jacks-8-5".
std::string PayTableNames();

// Between double quotes, whole: for output. What the user typed is quoted in a message with
// strategy::QuotedShort (card_text.h).
std::string Quoted(std::string_view text);

// Every digit the double holds, in the fewest that read back as the same double: for JSON.
std::string JsonNumber(double value);

// Six decimals in the command line's form (number_text.h); a value that rounds to nothing is
// 0.000000, never -0.000000.
std::string Decimals(double value, int places = 6);

}  // namespace tabrill::analyze
