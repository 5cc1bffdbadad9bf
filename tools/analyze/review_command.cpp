// SPDX-License-Identifier: GPL-3.0-or-later
#include "review_command.h"

#include <cstdio>
#include <fstream>
#include <istream>
#include <ostream>

#include "best_play.h"
#include "card_text.h"
#include "luck.h"
#include "number_text.h"
#include "played_hands_csv.h"

namespace tabrill::analyze {

namespace {

// Cents as dollars to two places, "-12.05"; no sign on nothing.
std::string Cents(std::int64_t cents) {
  return CentsText(cents, Sign::kLossOnly, TextForm::kCommandLine);
}

// One line of the report. RunReview puts the total last, and PrintJson depends on that place
// rather than on the name.
struct Row {
  std::string name;  // the hand's number, or "Total"
  review::LuckFigures figures;
};

// The headings go through the same lambda as the figures, so one format string keeps the columns
// aligned.
void PrintText(const std::vector<Row>& rows, std::ostream& out) {
  const auto line = [&](const std::string& hand, const std::string& net, const std::string& played,
                        const std::string& best, const std::string& luck,
                        const std::string& mistakes) {
    char text[256];
    // The widths are minimums: a usual line is 76 characters with its line end, a longer field
    // pushes the rest to the right, and snprintf cuts the text at the buffer's size.
    std::snprintf(text, sizeof text, "%-6s %12s %14s %14s %12s %12s\n", hand.c_str(), net.c_str(),
                  played.c_str(), best.c_str(), luck.c_str(), mistakes.c_str());
    out << text;
  };
  out << "The hands reviewed, in dollars: the net won (looks included), expected from the play\n"
         "made, expected from best play, luck (net less expected from the play), and the\n"
         "mistakes' cost (best play's expected less the play's).\n";
  line("Hand", "Net", "Your play", "Best play", "Luck", "Mistakes");
  for (const Row& row : rows) {
    const review::LuckFigures& f = row.figures;
    line(row.name, Cents(f.net_cents), Cents(f.expected_played_cents), Cents(f.expected_best_cents),
         Cents(f.LuckCents()), Cents(f.MistakesCents()));
  }
}

// Returns members without braces, so that the hands and the total can each put their own fields
// around them. The amounts are unquoted and read as JSON numbers, in dollars.
std::string JsonFigures(const review::LuckFigures& f) {
  return "\"net\": " + Cents(f.net_cents) +
         ", \"expected_from_play\": " + Cents(f.expected_played_cents) +
         ", \"expected_from_best_play\": " + Cents(f.expected_best_cents) +
         ", \"luck\": " + Cents(f.LuckCents()) + ", \"mistakes_cost\": " + Cents(f.MistakesCents());
}

// Needs at least the total row, since it reads rows.back() and prints size - 1 as the number of
// hands. With no hands the array is empty and the count 0.
void PrintJson(const std::vector<Row>& rows, std::ostream& out) {
  out << "{\"hands\": [";
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    out << (i ? ",\n  " : "\n  ") << "{\"hand\": " << rows[i].name << ", "
        << JsonFigures(rows[i].figures) << "}";
  }
  out << "\n], \"total\": {\"hands\": " << rows.size() - 1 << ", "
      << JsonFigures(rows.back().figures) << "}}\n";
}

// Reads and checks the whole input before judging any hand, so bad input leaves `out` untouched.
// Each hand is then judged once, and its values feed both its own row and the total.
int RunReview(const Arguments& args, std::istream& in, std::ostream& out, std::ostream& /*err*/) {
  const std::string& from = *args.positional;
  review::SavedHands saved;
  if (from == "-") {
    saved = review::ReadSavedHands(in);
  } else {
    // Binary mode passes the line ends to ReadSavedHands as they are in the file.
    std::ifstream file(from, std::ios::binary);
    if (!file) throw BadInput("cannot read the hands from " + strategy::QuotedShort(from));
    saved = review::ReadSavedHands(file);
  }
  const std::string name = from == "-" ? "standard input" : strategy::QuotedShort(from);
  if (!saved.error.empty()) throw BadInput(name + ", " + saved.error);

  const int threads = args.threads;
  // JudgeHand asks for tables through this callback, by situation. They are always for the game's
  // own pay table, and the command accepts no --pay-table.
  const review::TablesSource tables = [threads](const strategy::Situation& situation) {
    return std::optional<strategy::AdviceTables>(
        strategy::TablesFor(play::GamePay(), situation, threads));
  };
  std::vector<Row> rows;
  review::LuckSums total;
  for (const review::PlayedHand& hand : saved.hands) {
    const review::HandValues values = review::JudgeHand(hand, tables);
    review::LuckSums one;
    one.Add(values);
    // The total adds up the judged values, not the rows' finished figures, so it is rounded once
    // and need not equal the sum of the cents printed above it.
    total.Add(values);
    rows.push_back({std::to_string(hand.number), one.Figures()});
  }
  // Must stay the last row added.
  rows.push_back({"Total", total.Figures()});
  if (args.json) {
    PrintJson(rows, out);
  } else {
    PrintText(rows, out);
  }
  return 0;
}

}  // namespace

// The shared bits leave out the cut and the pay table, so ReadArguments refuses both. The named
// positional makes FILE required, which lets RunReview dereference it.
Command ReviewCommand() {
  return {
      .name = "review",
      .usage = "FILE [--threads N] [--json]",
      .description =
          "The hands saved by Save Hands... (FILE, or - for stdin), each decision\n"
          "judged with what was known when it was made: per hand and in total,\n"
          "the net won with the looks' cost, expected from the play made,\n"
          "expected from best play, luck (the net less expected from the play)\n"
          "and the mistakes' cost, in dollars, exact and rounded once.",
      .syntax = {.shared = kJsonOption | kThreadsOption,
                 .value_options = {},
                 .flag_options = {},
                 .positional = "the saved hands (FILE, or - for stdin)"},
      .run = RunReview,
  };
}

}  // namespace tabrill::analyze
