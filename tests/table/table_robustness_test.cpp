// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <random>
#include <set>
#include <string>

#include "amount_text.h"
#include "modal_watch.h"
#include "table_fixture.h"
#include "table_states.h"

namespace tabrill::testing {
namespace {

using TableRobustness = TableTest;

// The money a box names, after its "$".
std::int32_t AmountIn(const std::string& text) {
  const auto dollar = text.rfind('$');
  return dollar == std::string::npos ? 0 : std::stoi(text.substr(dollar + 1));
}

bool IsPayout(std::int32_t amount, std::int32_t bet) {
  for (int multiple : {2, 3, 4, 5, 8, 25, 50, 1000}) {
    if (amount == multiple * bet) return true;
  }
  return false;
}

// Random clicks, keys, menu commands, dialog answers and window sizes. After every step the
// hand holds five different cards, the controls stand in a state the game knows, and the
// money has moved only as the boxes shown in that step said.
TEST_F(TableRobustness, NoSequenceOfInputsBreaksTheRules) {
  // Start some runs poor so that games end, one rich so that New Games asks.
  for (auto [seed, money] : {std::pair{1u, 5000}, {2u, 300}, {3u, 200}, {4u, 6000}}) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    state.Money = money;
    table->SetMoneyCaption(FormatAmount(money));
    auto chance = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };

    // Every box gets an answer the player could give; the game is never quit.
    boxes.on_show = [&](const ScriptedBoxes::Shown& box) {
      if (box.title == "Quit Tabrill 3.0") {
        boxes.Answer(BoxAnswer::No);
      } else if (box.style == BoxStyle::YesNoQuestion || box.style == BoxStyle::YesNoExclamation) {
        boxes.Answer(chance(2) == 0 ? BoxAnswer::Yes : BoxAnswer::No);
      } else if (box.style == BoxStyle::OkCancelStop) {
        boxes.Answer(BoxAnswer::Cancel);  // looking at cards costs money by its own rules
      } else {
        boxes.Answer(BoxAnswer::Ok);
      }
    };
    // Whatever modal window opens is answered at random: take, discard, or close it.
    const ModalWatch modals(
        "",
        [&](QWidget& modal) {
          const char* names[] = {"BonusTake", "BonusDiscard"};
          auto* button = modal.findChild<QPushButton*>(names[chance(2)]);
          if (button != nullptr && chance(4) != 0) {
            button->click();
          } else {
            modal.close();
          }
        },
        ModalWatch::kEach);

    for (int step = 0; step < 400; ++step) {
      const std::int32_t money_before = state.Money;
      const std::size_t boxes_before = boxes.shown.size();
      // Deals and draws come most often, so that hands are played to their end.
      const int roll = chance(24);
      const int what = roll < 5 ? 0 : roll < 10 ? 1 : roll < 13 ? 2 : roll < 16 ? 4 : roll - 10;
      if (what == 0) {
        Click(Button("Deal"));
      } else if (what == 1) {
        Click(Button("Go"));
      } else if (what <= 3) {
        Click(Hold(1 + chance(5)));
      } else if (what <= 5) {
        ClickCard(1 + chance(5));
      } else if (what == 6) {
        Action("MenuGamesNew")->trigger();
      } else if (what == 7) {
        const char* menu[] = {"MenuGamesExit", "MenuGamesViewCards", "MenuAbout",
                              "MenuGamesOption"};
        Action(menu[chance(4)])->trigger();
      } else if (what == 8) {
        table->resize(1 + chance(2600), 1 + chance(1200));
        QTest::qWait(0);
      } else if (what == 9) {
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(table.get(), &activate);
      } else {
        QWidget* focus = QApplication::focusWidget();
        if (focus != nullptr) {
          QTest::keyClick(focus, chance(2) == 0 ? Qt::Key_Tab : Qt::Key_Space);
        }
      }
      ASSERT_EQ(QApplication::activeModalWidget(), nullptr);

      // Money: replay the boxes of this step.
      std::int32_t expected = money_before;
      bool new_game = false;
      for (std::size_t k = boxes_before; k < boxes.shown.size(); ++k) {
        const auto& box = boxes.shown[k];
        if (box.title == "You Win") {
          EXPECT_TRUE(IsPayout(AmountIn(box.text), state.Bet)) << box.text;
          expected += AmountIn(box.text);
        } else if (box.title == "You Lose") {
          EXPECT_EQ(AmountIn(box.text), state.Bet) << box.text;
          expected -= state.Bet;
        }
        if (box.title == "You Win" || box.title == "You Lose" || box.title == "Nobody Wins") {
          if (expected > 0 && expected < state.Bet) expected = state.Bet;
        }
      }
      if (what == 6) new_game = true;
      if (state.Money == 5000 && state.Bet == 100 && expected != 5000) {
        // A new game: asked for, or a replay accepted after the balance ran out.
        bool allowed =
            new_game && (money_before <= 5000 || boxes.shown.back().title == "New Game?");
        for (std::size_t k = boxes_before; k < boxes.shown.size(); ++k) {
          allowed = allowed || boxes.shown[k].title == "Games Over";
        }
        EXPECT_TRUE(allowed) << "step " << step;
      } else {
        EXPECT_EQ(state.Money, expected) << "step " << step << " action " << what;
      }
      EXPECT_EQ(Caption("MoneyLCD").toStdString(), FormatAmount(state.Money));

      // The hand: five different cards on the table once dealt.
      if (state.DeckPos != 0) {
        std::set<int> shown;
        std::set<int> held;
        for (int i = 1; i <= 5; ++i) {
          shown.insert(CardBox(i)->PictureIndex());
          held.insert(state.Hand[i].Picture);
        }
        EXPECT_EQ(shown.size(), 5u) << "step " << step;
        EXPECT_EQ(held.size(), 5u) << "step " << step;
        EXPECT_EQ(shown.count(-1), 0u);
      }
      // The controls stand in one of the game's states.
      const bool deal = Button("Deal")->isEnabled();
      const bool go = Button("Go")->isEnabled();
      const bool view_cards = Action("MenuGamesViewCards")->isEnabled();
      int holds_on = 0;
      for (int i = 1; i <= 5; ++i) {
        holds_on += Hold(i)->isEnabled() ? 1 : 0;
        EXPECT_TRUE(state.Held[i] == 0 || state.Held[i] == 1);
        EXPECT_EQ(Hold(i)->text(), state.Held[i] == 1 ? "Hold" : "UnHold");
      }
      EXPECT_TRUE(holds_on == 0 || holds_on == 5) << "step " << step;
      EXPECT_TRUE(state.BonusPending == 0 || state.BonusPending == -1);
      EXPECT_NE(StateOf({deal, go, holds_on == 5, view_cards}, state.BonusPending == -1, false),
                nullptr)
          << "step " << step << ": Deal " << deal << ", Go " << go << ", holds " << holds_on
          << ", View Cards " << view_cards << ", bonus " << state.BonusPending;
      EXPECT_TRUE(deal || go || state.Money <= 0) << "only a game over closes everything";
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace tabrill::testing
