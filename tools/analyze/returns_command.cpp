// SPDX-License-Identifier: GPL-3.0-or-later
#include "returns_command.h"

#include <istream>
#include <ostream>

#include "game_returns.h"
#include "looks_report.h"
#include "progress.h"
#include "stored_charts.h"

namespace tabrill::analyze {

namespace {

// Chooses where the figures come from, then prints them in one of two forms. --looks hands the
// whole run, output included, to RunReturnsWithLooks. Otherwise the stored returns are used, or
// replaced by counted ones for another pay table.
int RunReturns(const Arguments& args, std::istream& /*in*/, std::ostream& out, std::ostream& err) {
  if (args.Has("--looks")) return RunReturnsWithLooks(args, out, err);
  // The game's own returns are stored in the program, the very ones counted (a test holds them
  // equal bit for bit); any other pay table's are counted here.
  strategy::GameReturns returns = strategy::kStoredGameReturns;
  // The block ends before anything is printed, so Progress's destructor closes its line on the
  // terminal before the report starts. The callback refers to `progress`, which outlives the call
  // that uses it.
  if (!args.GamePayTableChosen()) {
    Progress progress(err, "tabrill-analyze returns");
    strategy::ReturnsOptions run;
    run.threads = args.threads;
    run.progress = [&](double done) { progress.Update(done); };
    returns = strategy::ComputeGameReturns(args.pay, run);
  }
  if (args.json) {
    out << "{\"plain\": " << JsonNumber(returns.plain)
        << ", \"random\": " << JsonNumber(returns.random) << ", \"cuts\": [";
    // Cuts count from 1 and the array from 0: cut 45 is read from returns.cut[44].
    for (int cut = 1; cut <= 52; ++cut) {
      out << (cut > 1 ? ", " : "") << "{\"cut\": " << cut
          << ", \"return\": " << JsonNumber(returns.cut[static_cast<std::size_t>(cut - 1)]) << "}";
    }
    out << "]}\n";
    return 0;
  }
  out << "plain " << Decimals(returns.plain) << "\n";
  out << "random " << Decimals(returns.random) << "\n";
  for (int cut = 1; cut <= 52; ++cut) {
    out << "cut " << cut << " " << Decimals(returns.cut[static_cast<std::size_t>(cut - 1)]) << "\n";
  }
  return 0;
}

}  // namespace

// Leaves out kCutOption, so ReadArguments refuses --cut and --random-cut: the report already
// covers every setting. It takes no plain argument either.
Command ReturnsCommand() {
  return {
      .name = "returns",
      .usage = "[--looks [--deals N]] [--pay-table NAME] [--threads N] [--json]",
      .description =
          "The return under best play (1 + the mean net win per bet) of plain\n"
          "play, the random cut and each cut from 1 to 52. --looks: under best\n"
          "play with View Cards, sampled over N random deals (200) with the\n"
          "standard error of each return.",
      .syntax = {.shared = kPayTableOption | kJsonOption | kThreadsOption,
                 .value_options = {"--deals"},
                 .flag_options = {"--looks"},
                 .positional = {}},
      .run = RunReturns,
  };
}

}  // namespace tabrill::analyze
