// SPDX-License-Identifier: GPL-3.0-or-later
#include "analyze_command.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <new>
#include <ostream>
#include <system_error>

#include "analyze_options.h"
#include "card_text.h"
#include "hand_command.h"
#include "returns_command.h"
#include "strategy_command.h"
#include "table_command.h"

namespace tabrill::analyze {

namespace {

// Turns a command line into one run of a command and an exit status. RunAnalyzer answers plain
// requests for help or the version first, then looks up the first word among the commands, has
// ReadArguments check the rest against that command's syntax, and hands the result to the
// command's run function. Bad input travels as a BadInput exception from whichever of these steps
// finds it to a single handler. The same command list serves both the lookup and the help text, so
// a command added there appears in both.
constexpr std::string_view kProgram = "tabrill-analyze";

// Every command, in the order --help lists them.
std::vector<Command> Commands() {
  return {
      HandCommand(),
      ReturnsCommand(),
      TableCommand(),
      StrategyCommand(),
  };
}

void PrintHelp(const std::vector<Command>& commands, std::ostream& out) {
  out << "Usage: " << kProgram << " COMMAND [ARGUMENTS]\n"
      << "Exact values of Tabrill's holds and of whole games under best play.\n\nCommands:\n";
  for (const Command& command : commands) {
    out << "  " << command.name << " " << command.usage << "\n";
    std::string_view text = command.description;
    while (!text.empty()) {
      const std::size_t end = std::min(text.find('\n'), text.size());
      out << "      " << text.substr(0, end) << "\n";
      text.remove_prefix(std::min(end + 1, text.size()));
    }
  }
  out << "\nOptions:\n"
         "  --cut N            The deck cut at card N (1 to 52). --random-cut: cut at\n"
         "                     random. With neither, no draw brings a bonus card.\n"
         "  --pay-table NAME   "
      << PayTableNames()
      << " (the first is the game's own).\n"
         "  --threads N        Count on N threads, 1 to "
      << kMostThreads
      << " (by default every core).\n"
         "  --json             The report as JSON.\n"
         "  -h, --help         Show this help and exit.\n"
         "  -v, --version      Show the version and exit.\n\n"
         "Cards are a rank (2-9, T, J, Q, K, A) and a suit (c, d, h, s), e.g. Qh.\n"
         "Bad input ends the program with status 2; a report that cannot be written, with\n"
         "status 1.\n";
}

bool AsksFor(const std::string& arg, std::string_view short_name, std::string_view long_name) {
  return arg == short_name || arg == long_name;
}

bool AsksForHelpOrVersion(const std::string& arg) {
  return AsksFor(arg, "-h", "--help") || AsksFor(arg, "-v", "--version");
}

// The report is only done once it is written: a stdout that is closed, a full disk or /dev/full
// fail here, when the last of it is flushed, if they did not fail before. Returns the run's
// status, or 1 with one line on `err` naming what could not be written.
int Written(int status, std::ostream& out, std::ostream& err) {
  // errno is left as the failed write set it, perhaps long before this flush.
  out.flush();
  if (out) return status;
  const int error = errno;
  err << kProgram << ": cannot write to standard output"
      << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << "\n"
      << std::flush;
  return 1;
}

}  // namespace

int RunAnalyzer(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err) {
  const std::vector<Command> commands = Commands();
  // --help and --version alone, or together as the game takes them: help first.
  const bool only_help_or_version =
      !args.empty() && std::all_of(args.begin(), args.end(), AsksForHelpOrVersion);
  const bool help_asked = std::any_of(args.begin(), args.end(), [](const std::string& arg) {
    return AsksFor(arg, "-h", "--help");
  });
  // "hand --help" is a request for help too.
  const bool command_help = args.size() == 2 && AsksFor(args[1], "-h", "--help") &&
                            std::any_of(commands.begin(), commands.end(),
                                        [&](const Command& c) { return c.name == args[0]; });
  if ((only_help_or_version && help_asked) || command_help) {
    PrintHelp(commands, out);
    return Written(0, out, err);
  }
  if (only_help_or_version) {
    out << kProgram << " " << TABRILL_VERSION << "\n";
    return Written(0, out, err);
  }
  try {
    if (args.empty()) throw BadInput("no command given");
    if (AsksForHelpOrVersion(args[0])) {
      const auto extra = std::find_if_not(args.begin(), args.end(), AsksForHelpOrVersion);
      throw BadInput(args[0] + " takes nothing after it, not " + strategy::QuotedShort(*extra));
    }
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&](const Command& c) { return c.name == args[0]; });
    if (command == commands.end()) {
      const bool option = args[0].starts_with("-");
      throw BadInput(std::string(option ? "unexpected argument " : "unknown command ") +
                     strategy::QuotedShort(args[0]));
    }
    const Arguments read =
        ReadArguments(command->name, command->syntax, std::span(args).subspan(1));
    return Written(command->run(read, in, out, err), out, err);
  } catch (const BadInput& bad) {
    err << kProgram << ": " << bad.what() << "\nTry '" << kProgram
        << " --help' for more information.\n";
    return 2;
  } catch (const std::system_error& failed) {
    // The system refused what the run needs, such as its threads: not the user's input.
    err << kProgram << ": " << failed.what() << "\n";
    return 1;
  } catch (const std::bad_alloc&) {
    err << kProgram << ": not enough memory for the run\n";
    return 1;
  }
}

int RunAnalyzer(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunAnalyzer(args, std::cin, out, err);
}

}  // namespace tabrill::analyze
