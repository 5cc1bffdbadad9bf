// SPDX-License-Identifier: GPL-3.0-or-later
#include "hand_command.h"

#include <algorithm>
#include <istream>
#include <optional>
#include <ostream>

#include "advice.h"
#include "card_text.h"
#include "looks_report.h"
#include "play_text.h"
#include "situation.h"

namespace tabrill::analyze {

namespace {

using strategy::CardCode;

// Checks all the input, works out all the values and only then writes, because BadInput must be
// thrown before anything reaches `out`. The hand and the seen cards are parsed and compared,
// AdviseAt values the holds, and HandLooks adds the looks when asked. The JSON and the text are
// then printed from the same two results, with the holds in the order the advice gives them. The
// positional can be dereferenced unchecked because HandCommand names one, so ReadArguments throws
// when it is missing.
int RunHand(const Arguments& args, std::istream& /*in*/, std::ostream& out, std::ostream& /*err*/) {
  const strategy::CardList dealt_list = strategy::ParseCardList(*args.positional);
  if (!dealt_list.error.empty()) throw BadInput("in the hand: " + dealt_list.error);
  // This check also keeps the copy into the fixed-size `dealt` below within its bounds.
  if (dealt_list.cards.size() != 5) {
    throw BadInput("a hand is five cards, not " + std::to_string(dealt_list.cards.size()));
  }
  const strategy::ComingList seen = strategy::ParseComingCards(args.Value("--seen").value_or(""));
  if (!seen.error.empty()) throw BadInput("in the seen cards: " + seen.error);
  const strategy::ComingCards& coming = seen.coming;
  strategy::DealtHand dealt{};
  std::copy(dealt_list.cards.begin(), dealt_list.cards.end(), dealt.begin());
  // A card lies in one place of the deck only, so one that is both in the hand and among the
  // coming cards is refused before any value is worked out.
  for (const CardCode card : coming.Seen()) {
    if (std::find(dealt.begin(), dealt.end(), card) != dealt.end()) {
      throw BadInput("the card " + strategy::CardName(card) + " is both dealt and seen");
    }
  }
  const strategy::Situation situation = args.ChosenSituation();
  const strategy::Advice advice = strategy::AdviseAt(
      dealt, coming, situation, strategy::TablesFor(args.pay, situation, args.threads));

  std::optional<strategy::LookPolicy> looks;
  // HandLooks can throw BadInput for --money, --bet or a gap in the seen cards, so it has to run
  // before the first write to `out`.
  if (args.Has("--looks")) looks = HandLooks(args, dealt, coming, situation);

  const auto held_cards = [&](const strategy::HoldValue& hold) {
    std::vector<CardCode> kept;
    for (int slot = 0; slot < strategy::kHandSize; ++slot) {
      // Bit `slot` of the mask stands for dealt[slot]: a mask of 9 (binary 01001) keeps dealt[0]
      // and dealt[3], and 0 keeps nothing.
      if (hold.held & (1 << slot)) kept.push_back(dealt[static_cast<std::size_t>(slot)]);
    }
    return kept;
  };
  if (args.json) {
    out << "{\"hand\": " << Quoted(strategy::CardListName(dealt_list.cards))
        << ", \"setting\": " << Quoted(args.SettingName()) << ", \"seen\": [";
    // Each place up to the last one seen, null for one not looked at.
    std::size_t places = coming.at.size();
    while (places > 0 && !coming.at[places - 1]) --places;
    // Unseen places after the last seen card were trimmed off, but gaps before it stay: "Qh - 3d"
    // is written as "Qh", null, "3d", and with nothing seen the array is empty.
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
      out << "], \"value\": " << JsonNumber(advice.Bets(hold)) << ", \"exact\": \""
          << exact.numerator << "/" << exact.denominator
          << "\", \"bonus\": " << (hold.brings_bonus ? "true" : "false") << "}";
    }
    out << "\n]";
    // The fragment brings its own leading comma, so it must come after the holds array is closed
    // and before the outer brace is.
    if (looks) WriteLooksJson(out, *looks);
    out << "}\n";
    return 0;
  }
  for (const strategy::HoldValue& hold : advice.holds) {
    out << Decimals(advice.Bets(hold)) << " "
        << play::KeptText(dealt, hold.held, TextForm::kCommandLine)
        << (hold.brings_bonus ? " bonus" : "") << "\n";
  }
  if (looks) WriteLooksText(out, *looks);
  return 0;
}

}  // namespace

// The option names here must match the strings that RunHand and HandLooks look up.
Command HandCommand() {
  return {
      .name = "hand",
      .usage =
          "\"2c 4c 7d 9h Js\" [--cut N | --random-cut] [--seen \"Qh - 3d\"]\n"
          "          [--looks [--money N] [--bet N]] [--pay-table NAME] [--threads N] [--json]",
      .description =
          "The expected net win of each of the 32 holds of a dealt hand, best\n"
          "first, marked \"bonus\" where the draw brings a bonus card. --seen\n"
          "gives the coming cards in the order the draw deals them, - for one\n"
          "not looked at. --looks adds best play with View Cards: never\n"
          "looking (or stopping), each paid move and the best, the looks' cost\n"
          "taken off; the places up to the last seen count as paid, and\n"
          "--money and --bet (5000, 100) decide which looks the money allows.",
      .syntax = {.shared = kCutOption | kPayTableOption | kJsonOption | kThreadsOption,
                 .value_options = {"--seen", "--money", "--bet"},
                 .flag_options = {"--looks"},
                 .positional = "the five dealt cards, e.g. \"2c 4c 7d 9h Js\""},
      .run = RunHand,
  };
}

}  // namespace tabrill::analyze
