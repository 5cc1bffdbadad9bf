// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_command.h"

#include <cstdio>
#include <istream>
#include <ostream>

#include "progress.h"
#include "return_table.h"

namespace tabrill::analyze {

namespace {

// Probabilities keep nine decimals: a royal flush comes about once in 40,000 hands.
constexpr int kProbabilityPlaces = 9;

// Pads text with spaces to at least width columns, on the right when left is true and otherwise on
// the left. Width is only a minimum: longer text is kept whole and pushes later columns along, up
// to the 127 characters that fit the buffer beside the terminator.
std::string Padded(const std::string& text, int width, bool left = false) {
  char line[128];
  std::snprintf(line, sizeof line, left ? "%-*s" : "%*s", width, text.c_str());
  return line;
}

// Writes the table as one JSON object, with numbers left unquoted and the totals in their own
// object after the rows.
void PrintJson(const Arguments& args, const strategy::ReturnTable& table, std::ostream& out) {
  out << "{\"setting\": " << Quoted(args.SettingName()) << ", \"rows\": [";
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const strategy::ReturnTableRow& row = table.rows[i];
    // The comma goes before each row but the first, so none trails the last one, and a table
    // without rows still gives a valid empty array.
    out << (i ? ",\n  " : "\n  ") << "{\"outcome\": " << Quoted(HandClassName(row.outcome))
        << ", \"pays\": " << row.pays << ", \"combinations\": " << row.combinations
        << ", \"probability\": " << JsonNumber(row.probability)
        << ", \"return\": " << JsonNumber(row.return_part)
        << ", \"variance\": " << JsonNumber(row.variance_part) << "}";
  }
  out << "\n], \"total\": {\"combinations\": " << table.combinations
      << ", \"return\": " << JsonNumber(table.return_)
      << ", \"variance\": " << JsonNumber(table.variance)
      << ", \"standard_deviation\": " << JsonNumber(table.standard_deviation)
      << ", \"hit_rate\": " << JsonNumber(table.hit_rate) << "}}\n";
}

void PrintText(const Arguments& args, const strategy::ReturnTable& table, std::ostream& out) {
  out << "Return table of best play, " << args.SettingName() << "\n";
  // The heading, the rows and the total all go through this lambda, so one set of widths keeps
  // them aligned. A probability such as 0.000024935 fills its 11 columns exactly.
  const auto line = [&](const std::string& outcome, const std::string& pays,
                        const std::string& combinations, const std::string& probability,
                        const std::string& part, const std::string& variance) {
    out << Padded(outcome, 15, true) << " " << Padded(pays, 5) << " " << Padded(combinations, 20)
        << " " << Padded(probability, 11) << " " << Padded(part, 9) << " " << Padded(variance, 10)
        << "\n";
  };
  line("Outcome", "Pays", "Combinations", "Probability", "Return", "Variance");
  for (const strategy::ReturnTableRow& row : table.rows) {
    line(std::string(HandClassName(row.outcome)), std::to_string(row.pays),
         std::to_string(row.combinations), Decimals(row.probability, kProbabilityPlaces),
         Decimals(row.return_part), Decimals(row.variance_part));
  }
  // The total's probability is the constant 1.0, not a sum of the rows, and its pays cell stays
  // blank to hold the column.
  line("Total", "", std::to_string(table.combinations), Decimals(1.0, kProbabilityPlaces),
       Decimals(table.return_), Decimals(table.variance));
  out << "Standard deviation " << Decimals(table.standard_deviation) << "\n";
  out << "Hit rate " << Decimals(table.hit_rate) << "\n";
}

// Computes the whole table before printing, so an exception during the computation leaves nothing
// on out. Progress goes to err, which keeps it out of redirected JSON or text.
int RunTable(const Arguments& args, std::istream& /*in*/, std::ostream& out, std::ostream& err) {
  Progress progress(err, "tabrill-analyze table");
  strategy::ReturnsOptions run;
  run.threads = args.threads;
  // The callback holds progress by reference, so progress must outlive the computation; declared
  // before run, it is also destroyed after it.
  run.progress = [&](double done) { progress.Update(done); };
  const strategy::ReturnTable table =
      strategy::ComputeReturnTable(args.pay, args.ChosenSituation(), run);
  if (args.json) {
    PrintJson(args, table, out);
  } else {
    PrintText(args, table, out);
  }
  return 0;
}

}  // namespace

// Ties the command's name and help text to RunTable. The command takes only shared options, so its
// own option and positional lists stay empty.
Command TableCommand() {
  return {
      .name = "table",
      .usage = "[--cut N | --random-cut] [--pay-table NAME] [--threads N] [--json]",
      .description =
          "The return table of best play: for each outcome what it pays in net\n"
          "bets, its combinations over every deal, draw and bonus card, its\n"
          "probability and its parts of the return and the variance; then the\n"
          "return, variance, standard deviation and hit rate.",
      .syntax = {.shared = kCutOption | kPayTableOption | kJsonOption | kThreadsOption,
                 .value_options = {},
                 .flag_options = {},
                 .positional = {}},
      .run = RunTable,
  };
}

}  // namespace tabrill::analyze
