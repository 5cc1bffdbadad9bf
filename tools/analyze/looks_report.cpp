// SPDX-License-Identifier: GPL-3.0-or-later
#include "looks_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "card_text.h"
#include "game_returns.h"
#include "parallel.h"
#include "play_text.h"
#include "progress.h"

namespace tabrill::analyze {

namespace {

// Gives `fallback` when the option is absent, without checking it against the range. Text that was
// given must be a whole number from `least` to `most`, both included, or BadInput names the
// option, the range and the text.
std::int64_t WholeOption(const Arguments& args, std::string_view option, std::int64_t fallback,
                         std::int64_t least, std::int64_t most) {
  const std::optional<std::string> text = args.Value(option);
  if (!text) return fallback;
  std::size_t used = 0;
  std::int64_t value = 0;
  try {
    // stoll throws when there is no number or it does not fit, and it stops quietly at the first
    // character that is not part of one. `used` catches both: "12x" gives 12 with `used` 2 against
    // a size of 3, and is refused.
    value = std::stoll(*text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used == 0 || used != text->size() || value < least || value > most) {
    throw BadInput(std::string(option) + " takes a whole number from " + std::to_string(least) +
                   " to " + std::to_string(most) + ", not " + strategy::QuotedShort(*text));
  }
  return value;
}

// The paid move that is worth most, if the money allows one.
std::optional<strategy::Fraction> BestMove(const strategy::LookPolicy& policy) {
  // Moves the policy leaves empty are skipped, and on a tie the earlier place stays because the
  // comparison is strict. With no move at all the result is empty, which WriteLooksJson prints as
  // null.
  std::optional<strategy::Fraction> best;
  for (const auto& move : policy.move) {
    if (move && (!best || move->ToDouble() > best->ToDouble())) best = move;
  }
  return best;
}

}  // namespace

// Turns the options and the seen cards into the stage and money that BestLooks needs. It throws
// BadInput, so callers must run it before writing any output.
strategy::LookPolicy HandLooks(const Arguments& args, const strategy::DealtHand& dealt,
                               const strategy::ComingCards& coming,
                               const strategy::Situation& situation) {
  strategy::LookMoney money;
  money.money = WholeOption(args, "--money", 5000, -1000000000, 1000000000);
  money.bet = WholeOption(args, "--bet", 100, 0, 1000000);
  strategy::LookStage stage;
  stage.seen = coming;
  // Searches from the last place down, so the first hit is the furthest card seen: with places 1
  // and 3 seen, paid_up_to becomes 3. Places count from 1, the array from 0.
  for (int place = strategy::ComingCards::kPlaces; place >= 1; --place) {
    if (coming.at[static_cast<std::size_t>(place - 1)]) {
      stage.paid_up_to = place;
      break;
    }
  }
  // A gap before the last seen place is refused only while money is left after the bet. With 5000
  // and 100 there is 4900, so seeing places 1 and 3 without 2 is an error; with 100 and 100
  // nothing is left and the gap is accepted.
  if (money.money - money.bet > 0 && coming.FirstUnseen() < stage.paid_up_to) {
    throw BadInput(
        "with --looks, every place up to the last one seen is seen: the window shows them "
        "for nothing");
  }
  return strategy::BestLooks(dealt, stage, money, situation, args.pay, args.threads);
}

// `policy.move` is indexed by place. No move to place 1 while a later place has one means that
// looking has already begun, so the first line says "stop"; when no move exists at all it says "no
// look".
void WriteLooksText(std::ostream& out, const strategy::LookPolicy& policy) {
  const bool opened =
      !policy.move[1].has_value() && std::any_of(policy.move.begin() + 2, policy.move.end(),
                                                 [](const auto& move) { return move.has_value(); });
  out << (opened ? "looks: stop " : "looks: no look ") << Decimals(policy.stop.ToDouble()) << "\n";
  for (int place = 1; place <= strategy::ComingCards::kPlaces; ++place) {
    const auto& move = policy.move[static_cast<std::size_t>(place)];
    if (move) {
      out << "looks: " << play::MoveText(place, TextForm::kCommandLine) << " "
          << Decimals(move->ToDouble()) << "\n";
    }
  }
  // A best_place of 0 means that the best play is to hold now, without a further look.
  out << "looks: best play " << Decimals(policy.best.ToDouble()) << ", "
      << (policy.best_place == 0 ? std::string("hold")
                                 : play::MoveText(policy.best_place, TextForm::kCommandLine))
      << "\n";
}

// The key stays "no_look" even where the text form would say "stop".
void WriteLooksJson(std::ostream& out, const strategy::LookPolicy& policy) {
  const std::optional<strategy::Fraction> open = BestMove(policy);
  out << ", \"looks\": {\"no_look\": " << JsonNumber(policy.stop.ToDouble())
      << ", \"open\": " << (open ? JsonNumber(open->ToDouble()) : std::string("null"))
      << ", \"policy\": " << JsonNumber(policy.best.ToDouble()) << "}";
}

// Samples only what looks add: each return is the exact one without looks plus the mean gain over
// random deals, so the sampling error comes from the gain alone. Settings with the same bonus
// chances share one situation and its samples. Exact returns come first, then the situations,
// their tables, the deals, the gains in parallel and last the report.
int RunReturnsWithLooks(const Arguments& args, std::ostream& out, std::ostream& err) {
  const auto deals = static_cast<std::size_t>(WholeOption(args, "--deals", 200, 1, 1000000));
  constexpr unsigned kSeed = 24;
  // Its clock starts before the exact returns are counted, so the seconds shown include that work,
  // while the percentage follows the sampling alone.
  Progress progress(err, "tabrill-analyze returns --looks");
  strategy::ReturnsOptions run;
  run.threads = args.threads;
  const strategy::GameReturns exact = strategy::ComputeGameReturns(args.pay, run);

  // The settings, and the situations they come to: most cuts bring no bonus card to any draw.
  std::vector<std::pair<std::string, strategy::Situation>> settings = {
      {"plain", strategy::Situation::NoBonus()}, {"random", strategy::Situation::RandomCut()}};
  // Runs parallel to `settings`: plain is 0, random is 1 and cut N is N + 1, so cut 45 sits at 46
  // and takes its return from exact.cut[44].
  std::vector<double> without = {exact.plain, exact.random};
  for (int cut = 1; cut <= 52; ++cut) {
    settings.emplace_back("cut " + std::to_string(cut), strategy::Situation::FixedCut(cut));
    without.push_back(exact.cut[static_cast<std::size_t>(cut - 1)]);
  }
  std::map<std::array<int, 7>, std::size_t> situation_of;
  std::vector<strategy::Situation> situations;
  std::vector<std::size_t> setting_situation;
  for (const auto& [name, situation] : settings) {
    std::array<int, 7> key{};
    for (int draws = 0; draws <= 5; ++draws) {
      key[static_cast<std::size_t>(draws)] = situation.BonusChanceIn52(draws);
    }
    key[6] = situation.CutUnknown();
    // emplace leaves an existing key alone and returns its index. A new key gets the current size,
    // which is the index the situation takes when it is pushed next.
    const auto [at, added] = situation_of.emplace(key, situations.size());
    if (added) situations.push_back(situation);
    setting_situation.push_back(at->second);
  }
  for (const strategy::Situation& situation : situations) {
    // Done before the parallel part with the full thread count, since each BestLooks call below is
    // given a single thread.
    strategy::PrepareLookTables(args.pay, situation, args.threads);
  }

  // The same deals for every situation, the gain of looks over best play without them each.
  std::mt19937 random(kSeed);
  std::vector<strategy::DealtHand> hands(deals);
  std::array<strategy::CardCode, strategy::kDeckSize> deck{};
  std::iota(deck.begin(), deck.end(), 0);
  for (auto& hand : hands) {
    // The deck is shuffled again from its last order, and the first five cards are the hand. The
    // fixed seed repeats the same deals from run to run, though another standard library may
    // shuffle differently.
    std::shuffle(deck.begin(), deck.end(), random);
    std::copy_n(deck.begin(), hand.size(), hand.begin());
  }
  // One block of `deals` gains for each situation: with 200 deals, index 450 is deal 50 of
  // situation 2.
  std::vector<double> gains(situations.size() * deals);
  const strategy::LookMoney money{5000, 100};
  strategy::ParallelFor(
      gains.size(), args.threads,
      [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
          const strategy::LookPolicy policy =
              strategy::BestLooks(hands[i % deals], {}, money, situations[i / deals], args.pay, 1);
          // Both values come from the same policy for the same deal, so the luck of the deal
          // largely cancels out.
          gains[i] = policy.best.ToDouble() - policy.stop.ToDouble();
        }
      },
      [&](double done) { progress.Update(done); });

  // The sample variance divides by n - 1, and the error is the root of variance / n. Gains of 1
  // and 3 give mean 2, variance (10 - 8) / 1 = 2 and error 1. A single deal reports an error of 0,
  // and max keeps a variance that rounding made slightly negative out of sqrt.
  const auto mean_and_error = [&](std::size_t situation) {
    double sum = 0;
    double squares = 0;
    for (std::size_t deal = 0; deal < deals; ++deal) {
      const double gain = gains[situation * deals + deal];
      sum += gain;
      squares += gain * gain;
    }
    const double n = static_cast<double>(deals);
    const double mean = sum / n;
    const double variance = deals > 1 ? (squares - n * mean * mean) / (n - 1) : 0;
    return std::pair<double, double>(mean, std::sqrt(std::max(0.0, variance) / n));
  };
  if (args.json) {
    out << "{\"looks\": true, \"exact\": false, \"deals\": " << deals << ", \"seed\": " << kSeed
        << ", \"returns\": [";
  } else {
    out << "sampled: " << deals << " random deals (seed " << kSeed
        << "), the same for each setting; each return is best play without looks, exact, "
           "plus the mean gain of looks on them, then its standard error\n";
  }
  for (std::size_t i = 0; i < settings.size(); ++i) {
    // Settings that share a situation print the same error and add the same gain, each to its own
    // exact return.
    const auto [gain, error] = mean_and_error(setting_situation[i]);
    if (args.json) {
      out << (i ? ", " : "") << "{\"setting\": " << Quoted(settings[i].first)
          << ", \"return\": " << JsonNumber(without[i] + gain)
          << ", \"error\": " << JsonNumber(error) << "}";
    } else {
      out << settings[i].first << " " << Decimals(without[i] + gain) << " " << Decimals(error)
          << "\n";
    }
  }
  if (args.json) out << "]}\n";
  return 0;
}

}  // namespace tabrill::analyze
