// SPDX-License-Identifier: GPL-3.0-or-later
#include "analyze_command.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "advice.h"
#include "card_text.h"
#include "game_returns.h"
#include "pay_table.h"
#include "progress.h"
#include "situation.h"
#include "strategy_command.h"

namespace tabrill::analyze {

namespace {

using strategy::CardCode;

constexpr const char* kUsage =
    "usage: tabrill-analyze returns [--threads N] [--json]\n"
    "       tabrill-analyze hand \"2c 4c 7d 9h Js\" [--cut N | --random-cut] [--seen \"Qh 3d\"]\n"
    "                       [--threads N] [--json]\n"
    "       tabrill-analyze strategy [--cut N | --random-cut] [--pay-table NAME] [--json]\n"
    "                       [--hands FILE|-] [--threads N]\n"
    "Cards are a rank (2-9, T, J, Q, K, A) and a suit (c, d, h, s). --seen gives the coming\n"
    "cards in the order the draw deals them, - for one not looked at (\"Qh - 3d\").\n";

// Bad input: the message goes to stderr and the program ends with status 2.
struct BadInput : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Options {
  std::string command;
  std::optional<std::string> hand;
  std::optional<int> cut;
  bool random_cut = false;
  std::string seen;
  int threads = 0;
  bool json = false;
};

int WholeNumber(const std::string& text, const std::string& what) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw BadInput(what + " must be a whole number, not \"" + text + "\"");
  }
  return value;
}

Options ParseOptions(const std::vector<std::string>& args) {
  if (args.empty()) throw BadInput("no command given");
  Options options;
  options.command = args[0];
  if (options.command != "returns" && options.command != "hand") {
    throw BadInput("unknown command \"" + options.command + "\"");
  }
  const bool hand = options.command == "hand";
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw BadInput(arg + " needs a value");
      return args[++i];
    };
    if (arg == "--json") {
      options.json = true;
    } else if (arg == "--threads") {
      options.threads = WholeNumber(value(), "--threads");
      if (options.threads < 1) throw BadInput("--threads must be 1 or more");
    } else if (hand && arg == "--cut") {
      options.cut = WholeNumber(value(), "the cut");
      if (*options.cut < 1 || *options.cut > 52) {
        throw BadInput("the cut must be a card number from 1 to 52, not " +
                       std::to_string(*options.cut));
      }
    } else if (hand && arg == "--random-cut") {
      options.random_cut = true;
    } else if (hand && arg == "--seen") {
      options.seen = value();
    } else if (hand && !arg.starts_with("--") && !options.hand) {
      options.hand = arg;
    } else {
      throw BadInput("unexpected argument \"" + arg + "\" for " + options.command);
    }
  }
  if (hand && !options.hand)
    throw BadInput("hand needs the five dealt cards, e.g. \"2c 4c 7d 9h Js\"");
  if (options.cut && options.random_cut) throw BadInput("give --cut or --random-cut, not both");
  return options;
}

// Six decimals; a value that rounds to nothing is 0.000000, never -0.000000.
std::string Decimals(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", value);
  const std::string shown = text;
  return shown == "-0.000000" ? "0.000000" : shown;
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

int RunReturns(const Options& options, std::ostream& out, std::ostream& err) {
  Progress progress(err, "tabrill-analyze returns");
  strategy::ReturnsOptions run;
  run.threads = options.threads;
  run.progress = [&](double done) { progress.Update(done); };
  const strategy::GameReturns returns = strategy::ComputeGameReturns(strategy::GamePayTable(), run);
  if (options.json) {
    out << "{\"plain\": " << Decimals(returns.plain) << ", \"random\": " << Decimals(returns.random)
        << ", \"cuts\": [";
    for (int cut = 1; cut <= 52; ++cut) {
      out << (cut > 1 ? ", " : "") << "{\"cut\": " << cut
          << ", \"return\": " << Decimals(returns.cut[static_cast<std::size_t>(cut - 1)]) << "}";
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

int RunHand(const Options& options, std::ostream& out) {
  const strategy::CardList dealt_list = strategy::ParseCardList(*options.hand);
  if (!dealt_list.error.empty()) throw BadInput("in the hand: " + dealt_list.error);
  if (dealt_list.cards.size() != 5) {
    throw BadInput("a hand is five cards, not " + std::to_string(dealt_list.cards.size()));
  }
  const strategy::ComingList seen = strategy::ParseComingCards(options.seen);
  if (!seen.error.empty()) throw BadInput("in the seen cards: " + seen.error);
  const strategy::ComingCards& coming = seen.coming;
  strategy::DealtHand dealt{};
  std::copy(dealt_list.cards.begin(), dealt_list.cards.end(), dealt.begin());
  for (const CardCode card : coming.Seen()) {
    if (std::find(dealt.begin(), dealt.end(), card) != dealt.end()) {
      throw BadInput("the card " + strategy::CardName(card) + " is both dealt and seen");
    }
  }
  const strategy::Situation situation = options.cut ? strategy::Situation::FixedCut(*options.cut)
                                        : options.random_cut ? strategy::Situation::RandomCut()
                                                             : strategy::Situation::NoBonus();
  const strategy::Advice advice =
      strategy::AdviseAt(dealt, coming, situation,
                         strategy::TablesFor(strategy::GamePayTable(), situation, options.threads));

  const auto held_cards = [&](const strategy::HoldValue& hold) {
    std::vector<CardCode> kept;
    for (int slot = 0; slot < strategy::kHandSize; ++slot) {
      if (hold.held & (1 << slot)) kept.push_back(dealt[static_cast<std::size_t>(slot)]);
    }
    return kept;
  };
  if (options.json) {
    const std::string setting = options.cut          ? "cut " + std::to_string(*options.cut)
                                : options.random_cut ? "random cut"
                                                     : "no bonus";
    out << "{\"hand\": " << Quoted(strategy::CardListName(dealt_list.cards))
        << ", \"setting\": " << Quoted(setting) << ", \"seen\": [";
    // Each place up to the last one seen, null for one not looked at.
    std::size_t places = coming.at.size();
    while (places > 0 && !coming.at[places - 1]) --places;
    for (std::size_t i = 0; i < places; ++i) {
      out << (i ? ", " : "") << (coming.at[i] ? Quoted(strategy::CardName(*coming.at[i])) : "null");
    }
    out << "], \"holds\": [";
    for (std::size_t i = 0; i < advice.holds.size(); ++i) {
      const strategy::HoldValue& hold = advice.holds[i];
      const strategy::Fraction exact = advice.ValueOf(hold).Reduced();
      out << (i ? ",\n  " : "\n  ") << "{\"held\": [";
      const std::vector<CardCode> kept = held_cards(hold);
      for (std::size_t k = 0; k < kept.size(); ++k) {
        out << (k ? ", " : "") << Quoted(strategy::CardName(kept[k]));
      }
      out << "], \"value\": " << Decimals(advice.Bets(hold)) << ", \"exact\": \"" << exact.numerator
          << "/" << exact.denominator << "\", \"bonus\": " << (hold.brings_bonus ? "true" : "false")
          << "}";
    }
    out << "\n]}\n";
    return 0;
  }
  for (const strategy::HoldValue& hold : advice.holds) {
    const std::vector<CardCode> kept = held_cards(hold);
    out << Decimals(advice.Bets(hold)) << " "
        << (kept.empty() ? std::string("-") : strategy::CardListName(kept))
        << (hold.brings_bonus ? " bonus" : "") << "\n";
  }
  return 0;
}

}  // namespace

int RunAnalyzer(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kUsage;
    return 0;
  }
  if (!args.empty() && args[0] == "strategy") {
    return RunStrategy({args.begin() + 1, args.end()}, std::cin, out, err);
  }
  try {
    const Options options = ParseOptions(args);
    return options.command == "returns" ? RunReturns(options, out, err) : RunHand(options, out);
  } catch (const BadInput& bad) {
    err << "tabrill-analyze: " << bad.what() << "\n" << kUsage;
    return 2;
  }
}

}  // namespace tabrill::analyze
