// SPDX-License-Identifier: GPL-3.0-or-later
#include "analyze_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "card_text.h"
#include "named_pay_tables.h"
#include "number_text.h"

namespace tabrill::analyze {

namespace {

using strategy::QuotedShort;

// A whole number read whole; nothing for one too large or too small to hold, which every
// option's range refuses. Throws BadInput for what is not a number at all.
std::optional<int> WholeNumber(const std::string& text, std::string_view option) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A run of digits too long for an int, such as 99999999999, is still read to its end, so the
  // caller's range check can answer it. With a letter after the digits the end falls short, and
  // the text goes on to the throw below.
  if (error == std::errc::result_out_of_range && end == text.data() + text.size()) {
    return std::nullopt;
  }
  // Empty text fails with an error, while "12x" reads 12 and stops at the x; both are refused, as
  // are a leading space or plus sign.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw BadInput(std::string(option) + " takes a whole number, not " + QuotedShort(text));
  }
  return value;
}

// A number as typed, for a message: its digits, cut short as QuotedShort cuts.
std::string AsTyped(const std::string& digits) {
  constexpr std::size_t kLongest = 20;
  // Text that got past WholeNumber is only digits with perhaps a minus, so it needs no quotes.
  // Twenty characters stay whole; the twenty-first brings the dots.
  return digits.size() <= kLongest ? digits : digits.substr(0, kLongest) + "...";
}

}  // namespace

std::string PayTableNames() {
  std::string names;
  for (const strategy::NamedPayTable& named : strategy::NamedPayTables()) {
    names += (names.empty() ? "" : ", ") + std::string(named.name);
  }
  return names;
}

// True for the command's own options only, flags included; the shared ones, such as --json, are
// kept in their own fields.
bool Arguments::Has(std::string_view option) const {
  return values.contains(option);
}

std::optional<std::string> Arguments::Value(std::string_view option) const {
  const auto found = values.find(option);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

strategy::Situation Arguments::ChosenSituation() const {
  return cut          ? strategy::Situation::FixedCut(*cut)
         : random_cut ? strategy::Situation::RandomCut()
                      : strategy::Situation::NoBonus();
}

std::string Arguments::CutName() const {
  // Tests in the same order as ChosenSituation, so the name and the situation agree.
  return cut ? "cut " + std::to_string(*cut) : random_cut ? "random cut" : "no bonus";
}

std::string Arguments::SettingName() const {
  std::string name = CutName();
  if (!GamePayTableChosen()) name += ", " + pay_table_name;
  return name;
}

// Goes through the arguments once, throwing BadInput at the first that does not fit; what depends
// on the whole line is checked after the loop.
Arguments ReadArguments(std::string_view command, const CommandSyntax& syntax,
                        std::span<const std::string> args) {
  Arguments read;
  // Options seen so far, as views into `args`; values and the positional are not entered.
  std::vector<std::string_view> given;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const auto listed = [&](const std::vector<std::string_view>& options) {
      return std::find(options.begin(), options.end(), arg) != options.end();
    };
    const bool own_value = listed(syntax.value_options);
    const bool own_flag = listed(syntax.flag_options);
    const auto takes = [&](SharedOption shared) { return (syntax.shared & shared) != 0; };
    const bool known =
        own_value || own_flag || (takes(kCutOption) && (arg == "--cut" || arg == "--random-cut")) ||
        (takes(kPayTableOption) && arg == "--pay-table") ||
        (takes(kJsonOption) && arg == "--json") || (takes(kThreadsOption) && arg == "--threads");
    if (!known) {
      // A lone "-" passes as the positional, but "-5" is refused here. A second positional is
      // refused too.
      if ((arg.starts_with("-") && arg != "-") || syntax.positional.empty() || read.positional) {
        throw BadInput("unexpected argument " + QuotedShort(arg) + " for " + std::string(command));
      }
      read.positional = arg;
      continue;
    }
    if (std::find(given.begin(), given.end(), arg) != given.end()) {
      throw BadInput(arg + " is given twice");
    }
    given.push_back(arg);
    const auto value = [&]() -> const std::string& {
      // The next argument is taken whatever it looks like: in "--cut --json" the value is
      // "--json", which WholeNumber then refuses. Moving `i` on keeps the loop from reading the
      // value again as an argument, while `arg` still refers to the option.
      if (i + 1 >= args.size()) throw BadInput(arg + " needs a value");
      return args[++i];
    };
    if (own_value) {
      read.values[arg] = value();
    } else if (own_flag) {
      read.values[arg] = "";
    } else if (arg == "--json") {
      read.json = true;
    } else if (arg == "--random-cut") {
      read.random_cut = true;
    } else if (arg == "--cut") {
      const std::string& text = value();
      read.cut = WholeNumber(text, "--cut");
      // An empty result is a number beyond int, refused with the same message as 0 or 53.
      if (!read.cut || *read.cut < 1 || *read.cut > 52) {
        throw BadInput("the cut must be a card number from 1 to 52, not " + AsTyped(text));
      }
    } else if (arg == "--threads") {
      const std::string& text = value();
      const std::optional<int> threads = WholeNumber(text, "--threads");
      if (!threads || *threads < 1 || *threads > kMostThreads) {
        throw BadInput("--threads must be from 1 to " + std::to_string(kMostThreads) + ", not " +
                       AsTyped(text));
      }
      read.threads = *threads;
    } else if (arg == "--pay-table") {
      read.pay_table_name = value();
      const auto pay = strategy::PayTableNamed(read.pay_table_name);
      if (!pay) {
        throw BadInput("unknown pay table " + QuotedShort(read.pay_table_name) + " (" +
                       PayTableNames() + ")");
      }
      read.pay = *pay;
    }
  }
  // Checked once all is read, so the order of the two does not matter; the check for repeats
  // compares names and lets this pair through.
  if (read.cut && read.random_cut) throw BadInput("give --cut or --random-cut, not both");
  if (!syntax.positional.empty() && !read.positional) {
    throw BadInput(std::string(command) + " needs " + std::string(syntax.positional));
  }
  return read;
}

std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted.append(text);
  quoted.push_back('"');
  return quoted;
}

std::string JsonNumber(double value) {
  // JSON has no way to write infinity or NaN.
  if (!std::isfinite(value)) return "null";
  char text[32];
  // Without a precision this gives the shortest text that reads back as the same double, 0.1 as
  // "0.1", at most 24 characters. No terminating null is written, so the string is built up to
  // `end`.
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : std::string("null");
}

std::string Decimals(double value, int places) {
  return BetsNumberText(value, places, Sign::kLossOnly, TextForm::kCommandLine);
}

}  // namespace tabrill::analyze
