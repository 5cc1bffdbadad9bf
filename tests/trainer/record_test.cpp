// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "best_play.h"
#include "card_text.h"
#include "enumeration_oracle.h"
#include "hand_query.h"
#include "hands_csv.h"
#include "look.h"
#include "play_record.h"
#include "played_hand.h"
#include "played_hands_csv.h"

namespace tabrill::trainer {
namespace {

using strategy::testing::Dealt;

// The parse result is dereferenced unchecked, so the name must be a valid card such as "Ah".
strategy::CardCode Card(const char* name) {
  return *strategy::ParseCard(name);
}

HoldJudgement Judged(std::uint8_t held, std::uint8_t best_held, strategy::Fraction value,
                     strategy::Fraction best) {
  // The braces fill the fields by position: the two masks, the two values, then the cost.
  return {held,
          best_held,
          value,
          best,
          {best.numerator * value.denominator - value.numerator * best.denominator,
           best.denominator * value.denominator}};
}

// Best play with looks of a hand: stopping, opening View Cards, and which is best.
strategy::LookPolicy Policy(strategy::Fraction stop, strategy::Fraction open) {
  strategy::LookPolicy policy;
  policy.stop = stop;
  policy.move[1] = open;
  const bool opens = open.numerator * stop.denominator > stop.numerator * open.denominator;
  policy.best = opens ? open : stop;
  policy.best_place = opens ? 1 : 0;
  return policy;
}

// Three hands: a hold that cost a quarter of a bet after opening View Cards, which cost three
// quarters of a bet against never looking; a draw that left out a look paying three tenths of
// a bet, the best hold, then the bonus card taken rightly and put in the wrong slot; a hand
// drawn before the odds were worked out.
class ScriptedRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    record.StartHand(true, 20, Dealt("7h 7d 7s 2c 9d"));
    record.Looked(0, Card("Ah"), 100);
    record.JudgeLatestLook(JudgeLook(Policy({13, 4}, {5, 2}), true, 1));
    record.Drawn(0b00111, Dealt("7h 7d 7s Ah 4d"), 100);
    record.JudgeDraw(std::nullopt, std::nullopt, Judged(0b00111, 0b01111, {3, 1}, {13, 4}));
    record.Scored(Outcome::ThreeOfAKind, 300, 100);

    record.StartHand(false, 1, Dealt("2h 5h 8h Jh 3c"));
    record.Drawn(0b01111, Dealt("2h 5h 8h Jh 4c"), 50);
    record.JudgeDraw(JudgeLook(Policy({1, 5}, {1, 2}), true, 0), std::nullopt,
                     Judged(0b01111, 0b01111, {1, 5}, {1, 5}));
    record.BonusOffered(Card("Kh"));
    record.BonusChosen(BonusMove::kTake, 50);
    record.BonusPlaced(1, 50);
    record.Scored(Outcome::Nothing, -50, 50);

    record.StartHand(false, 1, Dealt("Ts Js Qs Ks 3d"));
    record.Drawn(0b01111, Dealt("Ts Js Qs Ks As"), 100);
    record.Scored(Outcome::RoyalFlush, 100000, 100);
  }

  PlayRecord record;
};

TEST_F(ScriptedRecord, CountsTheDecisionsCarriedOutAndTheirCost) {
  EXPECT_EQ(record.Hands().size(), 3u);
  EXPECT_EQ(record.DecisionsJudged(), 5);
  EXPECT_EQ(record.DecisionsBest(), 2);
  EXPECT_EQ(record.Mistakes(), 3);
  EXPECT_DOUBLE_EQ(record.MistakeBets(), 0.25 + 0.3 + 6);
  EXPECT_DOUBLE_EQ(record.MistakeDollars(), 25 + 15 + 300);
  EXPECT_EQ(record.FirstJudgedHand(), 1);
  EXPECT_EQ(record.LooksBelowCost(), 1);
  EXPECT_DOUBLE_EQ(record.LookLossBets(), 0.75);
  EXPECT_DOUBLE_EQ(record.LookLossDollars(), 75);

  ASSERT_EQ(record.Lines().size(), 4u);
  const MistakeLine& look = record.Lines()[0];
  EXPECT_TRUE(look.look);
  EXPECT_EQ(look.hand, 1);
  EXPECT_EQ(look.play, "opened View Cards");
  EXPECT_EQ(look.best, "no further look (+3.2500)");
  const MistakeLine& left_out = record.Lines()[2];
  EXPECT_FALSE(left_out.look);
  EXPECT_EQ(left_out.hand, 2);
  EXPECT_EQ(left_out.play, "drew without opening View Cards");
  EXPECT_EQ(left_out.best, "open View Cards (+0.5000)");
  EXPECT_DOUBLE_EQ(left_out.cost_dollars, 15);
  const MistakeLine& hold = record.Lines()[1];
  EXPECT_EQ(hold.hand, 1);
  EXPECT_EQ(hold.play, "held 7\u2665 7\u2666 7\u2660");
  EXPECT_EQ(hold.best, "hold 7\u2665 7\u2666 7\u2660 2\u2663 (+3.2500)");
  const MistakeLine& place = record.Lines()[3];
  EXPECT_EQ(place.hand, 2);
  EXPECT_EQ(place.play, "put the bonus card K\u2665 in place of 2\u2665");
  EXPECT_EQ(place.best, "put it in place of 4\u2663: a flush");
  EXPECT_DOUBLE_EQ(place.cost_dollars, 300);
}

TEST_F(ScriptedRecord, ResetForgetsTheHandsButNotTheHandInPlay) {
  record.StartHand(false, 1, Dealt("2c 4c 7d 9h Js"));
  record.Reset();
  EXPECT_TRUE(record.Hands().empty());
  EXPECT_EQ(record.DecisionsJudged(), 0);
  EXPECT_TRUE(record.Lines().empty());
  EXPECT_FALSE(record.FirstJudgedHand());
  ASSERT_NE(record.InPlay(), nullptr);
  EXPECT_EQ(record.InPlay()->number, 1);
  record.Drawn(0, Dealt("2d 3d 4d 5d 6d"), 100);
  record.Scored(Outcome::StraightFlush, 5000, 100);
  EXPECT_EQ(record.Hands().at(0).number, 1);
}

// The fields of a CSV text, as RFC 4180 reads them.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
  // Starts with one row of one empty field, so that there is a current field to append to from the
  // first character on.
  std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Fetched anew for each character, since adding a field or a row can move the strings and
    // leave an older reference dangling.
    std::string& field = rows.back().back();
    if (quoted) {
      // Inside quotes a doubled quote is one literal quote and both characters are consumed; a
      // single one closes the quoted part.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      // Opens the next field even if nothing follows, so a trailing comma yields a last empty
      // field.
      rows.back().emplace_back();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      rows.emplace_back(1);
    } else {
      field += c;
    }
  }
  // The line break that ends the text has already opened another row, which is dropped here. A
  // last row that is truly one empty field would be dropped with it.
  if (rows.back().size() == 1 && rows.back()[0].empty()) rows.pop_back();
  return rows;
}

std::optional<strategy::AdviceTables> NotReady(const strategy::Situation&) {
  return std::nullopt;
}

std::optional<strategy::AdviceTables> Counted(const strategy::Situation& situation) {
  return strategy::TablesFor(play::GamePay(), situation);
}

TEST_F(ScriptedRecord, TheHandsReadBackAsCsv) {
  const auto rows = ReadCsv(HandsCsv(record.Hands(), NotReady));
  ASSERT_EQ(rows.size(), 4u);
  const std::vector<std::string> header = {"hand",
                                           "cut",
                                           "bet",
                                           "dealt",
                                           "held",
                                           "seen",
                                           "drawn",
                                           "bonus card",
                                           "bonus use",
                                           "outcome",
                                           "amount",
                                           "value of the play made",
                                           "best value",
                                           "cost",
                                           "bonus cost",
                                           "looks",
                                           "hold expected at best",
                                           "hold expected as played",
                                           "looks expected at best",
                                           "looks expected as played",
                                           "bonus expected at best",
                                           "bonus expected as played",
                                           "look cost"};
  EXPECT_EQ(rows[0], header);
  EXPECT_EQ(rows[1], (std::vector<std::string>{"1",
                                               "card 20",
                                               "100",
                                               "7h 7d 7s 2c 9d",
                                               "7h 7d 7s",
                                               "Ah",
                                               "7h 7d 7s Ah 4d",
                                               "",
                                               "",
                                               "Three of a kind",
                                               "300",
                                               "3.000000",
                                               "3.250000",
                                               "0.250000",
                                               "",
                                               "1:100",
                                               "325.000000",
                                               "300.000000",
                                               "-25.000000",
                                               "-100.000000",
                                               "",
                                               "",
                                               "0.750000"}));
  const int flush = play::GamePay().Of(strategy::HandClass::kFlush);
  EXPECT_EQ(rows[2], (std::vector<std::string>{"2",
                                               "random",
                                               "50",
                                               "2h 5h 8h Jh 3c",
                                               "2h 5h 8h Jh",
                                               "",
                                               "2h 5h 8h Jh 4c",
                                               "Kh",
                                               "in place of 2h",
                                               "Nothing",
                                               "-50",
                                               "0.200000",
                                               "0.200000",
                                               "0.000000",
                                               "6",
                                               "",
                                               "10.000000",
                                               "10.000000",
                                               "0.000000",
                                               "0.000000",
                                               std::to_string(flush * 50) + ".000000",
                                               "-50.000000",
                                               "0.300000"}));
  // Not judged: the values are left empty.
  EXPECT_EQ(rows[3][11], "");
  EXPECT_EQ(rows[3][13], "");
  EXPECT_EQ(rows[3][15], "");
  EXPECT_EQ(rows[3][9], "Royal flush");
  EXPECT_EQ(rows[3][16], "");
  // Judged once the counting tables are ready.
  EXPECT_NE(ReadCsv(HandsCsv(record.Hands(), Counted))[3][16], "");
}

// The hands drawn before the odds were ready are judged once they are: their holds and their
// paid looks, each look with the cards seen before it.
TEST_F(ScriptedRecord, HandsDrawnBeforeTheOddsAreJudgedOnceTheyAreReady) {
  const int judged_before = record.DecisionsJudged();
  const int mistakes_before = record.Mistakes();
  const int looks_before = record.LooksBelowCost();
  const std::size_t lines_before = record.Lines().size();
  record.StartHand(false, 1, Dealt("7h 7d 7s 2c 9d"));
  record.Looked(1, Card("Ah"), 100);
  record.Looked(0, Card("Kd"), 0);  // already paid for
  record.Drawn(0b00011, Dealt("7h 7d Kd Ah 5c"), 100);
  record.Scored(Outcome::LowerPair, -100, 100);
  EXPECT_FALSE(record.JudgeLate(NotReady));
  EXPECT_EQ(record.DecisionsJudged(), judged_before);

  ASSERT_TRUE(record.JudgeLate(Counted));
  EXPECT_FALSE(record.JudgeLate(Counted)) << "judged once";
  // The holds of both hands drawn before the odds (the royal flush above and this one) are
  // judged, this one with both cards its looks showed; the looks, kept with no question of
  // best play with looks to judge them on, stay unjudged.
  EXPECT_EQ(record.DecisionsJudged(), judged_before + 2);
  EXPECT_EQ(record.Mistakes(), mistakes_before + 1);
  EXPECT_EQ(record.LooksBelowCost(), looks_before);
  const strategy::Situation random = strategy::Situation::RandomCut();
  const strategy::AdviceTables tables = *Counted(random);
  const HandRecord& late = record.Hands()[3];
  ASSERT_TRUE(late.hold);
  EXPECT_EQ(late.seen.Count(), 2);
  const strategy::Advice advice = strategy::AdviseAt(late.dealt, late.seen, random, tables);
  EXPECT_EQ(late.hold->best_held, advice.Best().held);
  EXPECT_EQ(late.hold->value.numerator * advice.denominator,
            advice.ForHold(0b00011).numerator * late.hold->value.denominator);
  ASSERT_EQ(record.Lines().size(), lines_before + 1);
  EXPECT_EQ(record.Lines().back().hand, 4);
  EXPECT_EQ(record.Lines().back().play, "held 7\u2665 7\u2666");
  EXPECT_EQ(record.FirstJudgedHand(), 1);
}

// The saved hands read back judge every decision as the record does, to the cent.
TEST_F(ScriptedRecord, SavedHandsGiveTheRecordsLuck) {
  std::istringstream saved(HandsCsv(record.Hands(), Counted));
  const review::SavedHands read = review::ReadSavedHands(saved);
  ASSERT_EQ(read.error, "");
  ASSERT_EQ(read.hands.size(), 3u);
  const review::LuckFigures from_record = review::LuckOf(PlayedHandsOf(record.Hands()), Counted);
  const review::LuckFigures from_file = review::LuckOf(read.hands, Counted);
  EXPECT_EQ(from_file.hands_judged, 3);
  EXPECT_EQ(from_file.net_cents, from_record.net_cents);
  EXPECT_EQ(from_file.net_cents, (300 - 100 - 50 + 100000) * 100);
  // The file's hands are judged anew with what the hand shows: the scripted judgements above
  // are not a real hand's, so only the hands judged alike are compared.
  const review::HandValues real = review::JudgeHand(read.hands[2], Counted);
  const review::HandValues kept = review::JudgeHand(PlayedHandOf(record.Hands()[2]), Counted);
  EXPECT_EQ(real.ExpectedPlayed(), kept.ExpectedPlayed());
  EXPECT_EQ(real.ExpectedBest(), kept.ExpectedBest());
  // The bonus card put in place of the first card drawn, read back from the file as from the
  // record (which counts slots from 1) at the same place.
  EXPECT_EQ(read.hands[1].bonus_slot, 0);
  EXPECT_EQ(PlayedHandOf(record.Hands()[1]).bonus_slot, read.hands[1].bonus_slot);
}

// The review's look at the first place not looked at is the strategy library's value of a look,
// also with a card seen past it.
TEST(LookWorth, AtTheFirstPlaceNotLookedAtIsTheLibrarysValueOfALook) {
  const strategy::DealtHand dealt = Dealt("Kh Qh 7c 4d 2s");
  const strategy::Situation situation = strategy::Situation::FixedCut(30);
  const strategy::AdviceTables tables = *Counted(situation);
  for (const bool seen_past : {false, true}) {
    SCOPED_TRACE(seen_past);
    strategy::ComingCards coming;
    if (seen_past) coming.at[1] = Card("Jh");
    const auto library = strategy::ValueOfLookAt(dealt, coming, situation, tables);
    const auto review = review::LookWorth(dealt, coming, situation, tables, 0);
    ASSERT_TRUE(library && review);
    EXPECT_EQ(library->numerator * review->denominator, review->numerator * library->denominator);
  }
}

TEST(HandsCsv, FieldsWithCommasQuotesAndLineBreaksReadBackWhole) {
  const std::vector<std::string> fields = {"plain", "a, b", "say \"hi\"", "two\r\nlines",
                                           "",      "\"",   ","};
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + CsvField(fields[i]);
  line += "\r\n";
  const auto rows = ReadCsv(line);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], fields);
#ifdef TABRILL_PYTHON
  // And with the csv module of Python, a reader no one here wrote.
  const std::string path = ::testing::TempDir() + "tabrill-fields.csv";
  std::ofstream(path, std::ios::binary) << line << HandsCsv({});
  const std::string command =
      std::string(TABRILL_PYTHON) +
      " -c \"import csv,sys; rows=list(csv.reader(open(sys.argv[1], newline=''))); "
      "print('|'.join(rows[0]).replace('\\r\\n', '/')); print(len(rows), len(rows[1]))\" " +
      path;
  std::unique_ptr<FILE, int (*)(FILE*)> python(popen(command.c_str(), "r"), pclose);
  ASSERT_TRUE(python);
  char out[512] = {};
  std::string read;
  while (std::fgets(out, sizeof out, python.get()) != nullptr) read += out;
  EXPECT_EQ(read, "plain|a, b|say \"hi\"|two/lines||\"|,\n2 23\n");
#endif
}

}  // namespace
}  // namespace tabrill::trainer
