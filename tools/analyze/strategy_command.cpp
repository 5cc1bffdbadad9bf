// SPDX-License-Identifier: GPL-3.0-or-later
#include "strategy_command.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "card_text.h"
#include "named_pay_tables.h"
#include "parallel.h"
#include "play_text.h"
#include "progress.h"
#include "situation.h"
#include "stored_charts.h"
#include "strategy_chart.h"

namespace tabrill::analyze {

namespace {

using strategy::CardCode;

// The longest line --hands reads: a hand is fourteen characters, and room for blanks around
// them; an input without line ends (/dev/zero) stops here rather than filling the memory.
constexpr std::size_t kLongestHandLine = 200;

// The hands to answer, one a line, all read and checked before any is answered. `from` names
// the input in a message. Throws BadInput for a bad or overlong line and for an input that
// cannot be read (a folder), rather than taking what was read as all the hands.
std::vector<strategy::CardList> ReadHands(std::istream& in, const std::string& from) {
  std::vector<strategy::CardList> hands;
  std::array<char, kLongestHandLine + 1> buffer{};
  for (int number = 1;; ++number) {
    errno = 0;
    in.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    // std::cin reads through stdin, which keeps a read error (a folder given as input) to itself.
    if (in.bad() || (&in == &std::cin && std::ferror(stdin))) {
      const int error = errno;
      throw BadInput("cannot read the hands from " + from +
                     (error != 0 ? std::string(": ") + std::strerror(error) : std::string()));
    }
    if (in.fail() && !in.eof()) {
      throw BadInput("line " + std::to_string(number) + " of " + from + " is longer than " +
                     std::to_string(kLongestHandLine) + " characters");
    }
    if (in.fail()) break;  // the end, with nothing more on a last line
    const auto length = static_cast<std::size_t>(in.gcount()) - (in.eof() ? 0 : 1);
    std::string line(buffer.data(), length);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") != std::string::npos) {
      strategy::CardList hand = strategy::ParseCardList(line);
      if (!hand.error.empty()) {
        throw BadInput("line " + std::to_string(number) + ": " + hand.error);
      }
      if (hand.cards.size() != strategy::kHandSize) {
        throw BadInput("line " + std::to_string(number) + ": a hand is five cards, not " +
                       std::to_string(hand.cards.size()));
      }
      hands.push_back(std::move(hand));
    }
    if (in.eof()) break;
  }
  return hands;
}

void AnswerHands(const strategy::StrategyChart& chart, const std::vector<strategy::CardList>& hands,
                 int threads, std::ostream& out) {
  // The chart's holds on every core, then the answers in the order of the hands.
  std::vector<std::uint8_t> held(hands.size());
  strategy::ParallelFor(hands.size(), threads, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      std::array<CardCode, strategy::kHandSize> dealt{};
      std::copy(hands[i].cards.begin(), hands[i].cards.end(), dealt.begin());
      held[i] = chart.Choose(dealt).held;
    }
  });
  std::string text;
  for (std::size_t i = 0; i < hands.size(); ++i) {
    strategy::DealtHand dealt{};
    std::copy(hands[i].cards.begin(), hands[i].cards.end(), dealt.begin());
    text += play::HandText(dealt, TextForm::kCommandLine) + '|' +
            play::KeptText(dealt, held[i], TextForm::kCommandLine) + '\n';
  }
  out << text;
}

int RunStrategy(const Arguments& args, std::istream& in, std::ostream& out, std::ostream& err) {
  const std::optional<std::string> hands_from = args.Value("--hands");
  std::vector<strategy::CardList> hands;
  if (hands_from) {
    if (*hands_from == "-") {
      hands = ReadHands(in, "standard input");
    } else {
      const std::string from = strategy::QuotedShort(*hands_from);
      errno = 0;
      std::ifstream file(*hands_from);
      if (!file) {
        const int error = errno;
        throw BadInput("cannot read the hands from " + from +
                       (error != 0 ? std::string(": ") + std::strerror(error) : std::string()));
      }
      hands = ReadHands(file, from);
    }
  }
  const strategy::Situation situation = args.ChosenSituation();
  // The game's own settings have their charts stored in the program, the very ones worked out
  // (a test holds them equal bit for bit); any other pay table's chart is worked out here.
  const strategy::StrategyChart* stored =
      args.GamePayTableChosen() ? strategy::StoredGameChart(situation) : nullptr;
  std::optional<strategy::StrategyChart> built;
  if (!stored) {
    Progress progress(err, "tabrill-analyze strategy");
    strategy::ChartOptions build;
    build.threads = args.threads;
    build.progress = [&](double done) { progress.Update(done); };
    built = strategy::BuildStrategyChart(args.pay, situation, build);
  }
  const strategy::StrategyChart& chart = stored ? *stored : *built;
  if (hands_from) {
    AnswerHands(chart, hands, args.threads, out);
    return 0;
  }
  const std::string setting = args.CutName();
  const auto& lines = chart.Lines();
  if (args.json) {
    out << "{\"setting\": " << Quoted(setting) << ", \"pay_table\": " << Quoted(args.pay_table_name)
        << ", \"lines\": [";
    for (std::size_t i = 0; i < lines.size(); ++i) {
      out << (i ? ",\n  " : "\n  ") << "{\"rank\": " << i + 1
          << ", \"hold\": " << Quoted(lines[i].hold) << ", \"value\": "
          << (lines[i].share > 0 ? JsonNumber(lines[i].value) : std::string("null")) << "}";
    }
    out << "\n], \"chart_return\": " << JsonNumber(chart.chart_return)
        << ", \"best_return\": " << JsonNumber(chart.best_return)
        << ", \"loss\": " << JsonNumber(chart.Loss()) << "}\n";
    return 0;
  }
  out << "Strategy chart: " << setting << ", " << args.pay_table_name << " pay table";
  if (args.cut) out << ", " << strategy::BonusDrawsInWords(situation);
  out << "\n"
      << "Keep the hold of the first line that fits the hand; where a line fits more than one\n"
      << "hold, keep the lower cards. High cards: J, Q, K, A. (k runs): the kept cards fit in k\n"
      << "runs of five ranks in a row (the ace low or high). Value: the average net win in bets.\n";
  std::size_t width = 0;
  for (const auto& line : lines) width = std::max(width, line.hold.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    char rank[32];
    std::snprintf(rank, sizeof rank, "%2zu  ", i + 1);
    // A line that decides no deal (drawing five, when a bonus card makes holding better) has no
    // average.
    out << rank << lines[i].hold << std::string(width + 2 - lines[i].hold.size(), ' ')
        << (lines[i].share > 0 ? Decimals(lines[i].value) : std::string("-")) << "\n";
  }
  out << "chart return " << Decimals(chart.chart_return) << "\n"
      << "best return " << Decimals(chart.best_return) << "\n"
      << "loss " << Decimals(chart.Loss()) << "\n";
  return 0;
}

}  // namespace

// --hands is listed as an option with a value, which is how ReadArguments comes to accept it and
// args.Value to find it in RunStrategy.
Command StrategyCommand() {
  return {
      .name = "strategy",
      .usage =
          "[--cut N | --random-cut] [--pay-table NAME] [--hands FILE|-] [--threads N] [--json]",
      .description =
          "A strategy chart of best play: kinds of hold, best first, each with\n"
          "its average net win, and the chart's exact return beside best play's.\n"
          "--hands FILE (or - for stdin): for each hand read, one a line, HAND|HELD\n"
          "with the chart's hold (- for none).",
      .syntax = {.shared = kCutOption | kPayTableOption | kJsonOption | kThreadsOption,
                 .value_options = {"--hands"},
                 .flag_options = {},
                 .positional = {}},
      .run = RunStrategy,
  };
}

}  // namespace tabrill::analyze
