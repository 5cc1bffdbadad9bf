// SPDX-License-Identifier: GPL-3.0-or-later
#include "strategy_command.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "card_text.h"
#include "named_pay_tables.h"
#include "parallel.h"
#include "progress.h"
#include "situation.h"
#include "strategy_chart.h"

namespace tabrill::analyze {

// Apart from the other commands' helpers, which share a unity build with these.
namespace strategy_report {
namespace {

using strategy::CardCode;

struct BadInput : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct StrategyOptions {
  std::optional<int> cut;
  bool random_cut = false;
  std::string pay_table = "game";
  bool json = false;
  std::optional<std::string> hands;
  int threads = 0;
};

int WholeNumber(const std::string& text, const std::string& what) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw BadInput(what + " must be a whole number, not \"" + text + "\"");
  }
  return value;
}

StrategyOptions ParseStrategyOptions(const std::vector<std::string>& args) {
  StrategyOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw BadInput(arg + " needs a value");
      return args[++i];
    };
    if (arg == "--json") {
      options.json = true;
    } else if (arg == "--cut") {
      options.cut = WholeNumber(value(), "the cut");
      if (*options.cut < 1 || *options.cut > 52) {
        throw BadInput("the cut must be a card number from 1 to 52, not " +
                       std::to_string(*options.cut));
      }
    } else if (arg == "--random-cut") {
      options.random_cut = true;
    } else if (arg == "--pay-table") {
      options.pay_table = value();
      if (!strategy::PayTableNamed(options.pay_table)) {
        std::string names;
        for (const auto& named : strategy::NamedPayTables()) {
          names += (names.empty() ? "" : ", ") + std::string(named.name);
        }
        throw BadInput("unknown pay table \"" + options.pay_table + "\" (known: " + names + ")");
      }
    } else if (arg == "--hands") {
      options.hands = value();
    } else if (arg == "--threads") {
      options.threads = WholeNumber(value(), "--threads");
      if (options.threads < 1) throw BadInput("--threads must be 1 or more");
    } else {
      throw BadInput("unexpected argument \"" + arg + "\" for strategy");
    }
  }
  if (options.cut && options.random_cut) throw BadInput("give --cut or --random-cut, not both");
  return options;
}

std::string Decimals(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", value);
  const std::string shown = text;
  return shown == "-0.000000" ? "0.000000" : shown;
}

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// "drawing 2 or 3 cards": the draws that bring a bonus card under a fixed cut.
std::string BonusDrawWords(const strategy::Situation& situation) {
  std::vector<int> draws;
  for (int k = 0; k <= strategy::kHandSize; ++k) {
    if (situation.BringsBonus(k)) draws.push_back(k);
  }
  if (draws.empty()) return "no draw brings a bonus card";
  std::string text = "a bonus card after drawing ";
  for (std::size_t i = 0; i < draws.size(); ++i) {
    if (i > 0) text += i + 1 == draws.size() ? " or " : ", ";
    text += std::to_string(draws[i]);
  }
  return text + (draws.size() == 1 && draws[0] == 1 ? " card" : " cards");
}

// The hands to answer, one a line, all read and checked before any is answered.
std::vector<strategy::CardList> ReadHands(std::istream& in) {
  std::vector<strategy::CardList> hands;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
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
    const std::vector<CardCode>& cards = hands[i].cards;
    text += strategy::CardListName(cards);
    text += '|';
    bool any = false;
    for (int slot = 0; slot < strategy::kHandSize; ++slot) {
      if ((held[i] >> slot) & 1) {
        if (any) text += ' ';
        text += strategy::CardName(cards[static_cast<std::size_t>(slot)]);
        any = true;
      }
    }
    if (!any) text += '-';
    text += '\n';
  }
  out << text;
}

int Run(const StrategyOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
  std::vector<strategy::CardList> hands;
  if (options.hands) {
    if (*options.hands == "-") {
      hands = ReadHands(in);
    } else {
      std::ifstream file(*options.hands);
      if (!file) throw BadInput("cannot read the hands from \"" + *options.hands + "\"");
      hands = ReadHands(file);
    }
  }
  const strategy::PayTable pay = *strategy::PayTableNamed(options.pay_table);
  const strategy::Situation situation = options.cut ? strategy::Situation::FixedCut(*options.cut)
                                        : options.random_cut ? strategy::Situation::RandomCut()
                                                             : strategy::Situation::NoBonus();
  Progress progress(err, "tabrill-analyze strategy");
  strategy::ChartOptions build;
  build.threads = options.threads;
  build.progress = [&](double done) { progress.Update(done); };
  const strategy::StrategyChart chart = strategy::BuildStrategyChart(pay, situation, build);
  if (options.hands) {
    AnswerHands(chart, hands, options.threads, out);
    return 0;
  }
  const std::string setting = options.cut          ? "cut " + std::to_string(*options.cut)
                              : options.random_cut ? "random cut"
                                                   : "no bonus";
  const auto& lines = chart.Lines();
  if (options.json) {
    out << "{\"setting\": " << Quoted(setting) << ", \"pay_table\": " << Quoted(options.pay_table)
        << ", \"lines\": [";
    for (std::size_t i = 0; i < lines.size(); ++i) {
      out << (i ? ",\n  " : "\n  ") << "{\"rank\": " << i + 1
          << ", \"hold\": " << Quoted(lines[i].hold)
          << ", \"value\": " << (lines[i].share > 0 ? Decimals(lines[i].value) : "null") << "}";
    }
    out << "\n], \"chart_return\": " << Decimals(chart.chart_return)
        << ", \"best_return\": " << Decimals(chart.best_return)
        << ", \"loss\": " << Decimals(chart.Loss()) << "}\n";
    return 0;
  }
  out << "Strategy chart: " << setting << ", " << options.pay_table << " pay table";
  if (options.cut) out << ", " << BonusDrawWords(situation);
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
        << (lines[i].share > 0 ? Decimals(lines[i].value) : "-") << "\n";
  }
  out << "chart return " << Decimals(chart.chart_return) << "\n"
      << "best return " << Decimals(chart.best_return) << "\n"
      << "loss " << Decimals(chart.Loss()) << "\n";
  return 0;
}

}  // namespace
}  // namespace strategy_report

int RunStrategy(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err) {
  try {
    return strategy_report::Run(strategy_report::ParseStrategyOptions(args), in, out, err);
  } catch (const strategy_report::BadInput& bad) {
    err << "tabrill-analyze strategy: " << bad.what() << "\n";
    return 2;
  }
}

}  // namespace tabrill::analyze
