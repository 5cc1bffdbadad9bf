// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "card_text.h"
#include "enumeration_oracle.h"
#include "hands_csv.h"
#include "play_record.h"

namespace tabrill::trainer {
namespace {

using strategy::testing::Dealt;

strategy::CardCode Card(const char* name) {
  return *strategy::ParseCard(name);
}

HoldJudgement Judged(std::uint8_t held, std::uint8_t best_held, strategy::Fraction value,
                     strategy::Fraction best) {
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
    record.Looked(0, Card("Ah"), 100, JudgeLook(Policy({13, 4}, {5, 2}), true, 1));
    record.Drawn(0b00111, Dealt("7h 7d 7s Ah 4d"), Judged(0b00111, 0b01111, {3, 1}, {13, 4}), 100);
    record.Scored(Outcome::ThreeOfAKind, 300, 100);

    record.StartHand(false, 1, Dealt("2h 5h 8h Jh 3c"));
    record.DrewWithoutLooking(JudgeLook(Policy({1, 5}, {1, 2}), true, 0), 50);
    record.Drawn(0b01111, Dealt("2h 5h 8h Jh 4c"), Judged(0b01111, 0b01111, {1, 5}, {1, 5}), 50);
    record.BonusOffered(Card("Kh"));
    record.BonusChosen(BonusMove::kTake, 50);
    record.BonusPlaced(1, 50);
    record.Scored(Outcome::Nothing, -50, 50);

    record.StartHand(false, 1, Dealt("Ts Js Qs Ks 3d"));
    record.Drawn(0b01111, Dealt("Ts Js Qs Ks As"), std::nullopt, 100);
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
  record.Drawn(0, Dealt("2d 3d 4d 5d 6d"), std::nullopt, 100);
  record.Scored(Outcome::StraightFlush, 5000, 100);
  EXPECT_EQ(record.Hands().at(0).number, 1);
}

// The fields of a CSV text, as RFC 4180 reads them.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
  std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    std::string& field = rows.back().back();
    if (quoted) {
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
      rows.back().emplace_back();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      rows.emplace_back(1);
    } else {
      field += c;
    }
  }
  if (rows.back().size() == 1 && rows.back()[0].empty()) rows.pop_back();
  return rows;
}

TEST_F(ScriptedRecord, TheHandsReadBackAsCsv) {
  const auto rows = ReadCsv(HandsCsv(record.Hands()));
  ASSERT_EQ(rows.size(), 4u);
  const std::vector<std::string> header = {
      "hand",       "cut",        "bet",        "dealt",    "held",   "seen",
      "drawn",      "bonus card", "bonus use",  "outcome",  "amount", "value of the play made",
      "best value", "cost",       "bonus cost", "look cost"};
  EXPECT_EQ(rows[0], header);
  EXPECT_EQ(rows[1],
            (std::vector<std::string>{"1", "card 20", "100", "7h 7d 7s 2c 9d", "7h 7d 7s", "Ah",
                                      "7h 7d 7s Ah 4d", "", "", "Three of a kind", "300",
                                      "3.000000", "3.250000", "0.250000", "", "0.750000"}));
  EXPECT_EQ(rows[2],
            (std::vector<std::string>{"2", "random", "50", "2h 5h 8h Jh 3c", "2h 5h 8h Jh", "",
                                      "2h 5h 8h Jh 4c", "Kh", "in place of 2h", "Nothing", "-50",
                                      "0.200000", "0.200000", "0.000000", "6", "0.300000"}));
  // Not judged: the values are left empty.
  EXPECT_EQ(rows[3][11], "");
  EXPECT_EQ(rows[3][13], "");
  EXPECT_EQ(rows[3][15], "");
  EXPECT_EQ(rows[3][9], "Royal flush");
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
  EXPECT_EQ(read, "plain|a, b|say \"hi\"|two/lines||\"|,\n2 16\n");
#endif
}

}  // namespace
}  // namespace tabrill::trainer
