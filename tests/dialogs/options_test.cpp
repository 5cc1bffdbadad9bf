// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <cmath>
#include <map>

#include "dialog_fixture.h"
#include "options_dialog.h"

namespace tabrill::testing {
namespace {

// Drives the options dialog through its own widgets, found by object name, and checks what reaches
// the game state, the table and the message boxes. The fixture fills `state` before `form.Load()`,
// so a test that needs other settings changes `state` and loads a second dialog. Picking a cut
// writes `CutAtNumber` at once, while the bet and the card number wait for an accepted OK. The
// contrast helpers measure a grabbed picture of the dialog instead of its palette.
class OptionsTest : public DialogTest {
 protected:
  // 9600 by 7200 twips is the 640 by 480 window of the base fixture at 15 twips a pixel.
  // `CutAtNumber` 0 makes `Load` select the random cut, so `CardID` starts disabled, showing 7.
  OptionsTest() {
    state.MainWidth = 9600;
    state.MainHeight = 7200;
    state.Bet = 100;
    state.CutCard = 7;
    state.CutAtNumber = 0;
    form.Load();
    QObject::connect(&form, &QDialog::finished, [this](int result) { closedWith = result; });
  }

  // The number cut is picked first because `CardID` is disabled under the random cut and would
  // ignore the keys. The box is cleared so that the loaded 7 does not become part of the entry.
  // The click also leaves `state.CutAtNumber` at 1.
  void TypeCardNumber(const QString& text) {
    QTest::mouseClick(Child<QRadioButton>(form, "NumberCut"), Qt::LeftButton);
    Child<QLineEdit>(form, "CardID")->clear();
    QTest::keyClicks(Child<QLineEdit>(form, "CardID"), text);
  }

  OptionsDialog form{main, state, services};
  // -1 is neither `Rejected` (0) nor `Accepted` (1), so it means that the dialog is still open.
  int closedWith = -1;  // the dialog's result once it has closed
};

// The contrast ratio of two colours as the accessibility guidelines measure it: 1 for none, 21
// for black on white; text is legible from 4.5.
double Contrast(QRgb a, QRgb b) {
  // Relative luminance, from 0 for black to 1 for white: the three weights add up to 1. The grey
  // of 53 in the dark palette below comes to about 0.036, so white on it has a contrast of 1.05 /
  // 0.086, about 12.
  const auto luminance = [](QRgb colour) {
    const auto linear = [](int channel) {
      const double c = channel / 255.0;
      // The sRGB curve is a straight line near black and a power above it: channel 10 (0.039)
      // takes the first branch, channel 11 (0.043) the second.
      return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05 keeps
  // the divisor above zero for black: 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How far the text drawn in `area` of the picture stands out from its ground: the ground is
// the commonest colour there, the text the colour that differs most from it.
double TextContrast(const QImage& picture, const QRect& area) {
  std::map<QRgb, int> counts;
  // `bottom()` and `right()` of a `QRect` are the last row and column inside it, hence `<=`.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ++counts[picture.pixel(x, y) | 0xFF000000u];
  }
  // An empty area gives 0, below any real ratio, so a caption rectangle worked out wrongly fails
  // the test, and `max_element` is never dereferenced on an empty map.
  if (counts.empty()) return 0;
  const QRgb ground =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first;
  // Smoothed edges of letters are blends of text and ground, so the largest ratio is taken, not an
  // average. It starts at 1, the ratio of the ground to itself, which is the result when no text
  // is drawn.
  double most = 1;
  for (const auto& [colour, count] : counts) most = std::max(most, Contrast(colour, ground));
  return most;
}

// Every text of the dialog against the ground it is drawn on, under a dark palette as a dark
// desktop theme gives it: the cut frame stays white, so the captions on it must be dark.
TEST_F(OptionsTest, EveryTextStandsOutFromItsGroundUnderADarkPalette) {
  const QPalette saved = QApplication::palette();
  QPalette dark;
  for (const auto& [role, colour] : std::vector<std::pair<QPalette::ColorRole, QColor>>{
           {QPalette::Window, QColor(53, 53, 53)},
           {QPalette::WindowText, Qt::white},
           {QPalette::Base, QColor(42, 42, 42)},
           {QPalette::AlternateBase, QColor(66, 66, 66)},
           {QPalette::Text, Qt::white},
           {QPalette::Button, QColor(53, 53, 53)},
           {QPalette::ButtonText, Qt::white},
           {QPalette::Highlight, QColor(42, 130, 218)},
           {QPalette::HighlightedText, Qt::black}}) {
    dark.setColor(role, colour);
  }
  // `form` was already built under the old palette, so the dialog to be measured is made after
  // this call.
  QApplication::setPalette(dark);
  {
    OptionsDialog dialog(main, state, services);
    dialog.Load();
    const QImage picture = dialog.grab().toImage();
    // Equal sizes mean one picture pixel for each widget pixel, so the rectangles below can index
    // the picture unscaled.
    ASSERT_EQ(picture.size(), dialog.size());
    for (const char* name : {"RandomCut", "NumberCut"}) {
      auto* cut = Child<QRadioButton>(dialog, name);
      QStyleOptionButton option;
      option.initFrom(cut);
      option.text = cut->text();
      QRect caption = cut->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, cut);
      // The words alone, not the card number's box beside them.
      caption.setWidth(
          std::min(caption.width(), cut->fontMetrics().horizontalAdvance(cut->text()) + 2));
      EXPECT_GE(TextContrast(picture, caption.translated(cut->pos())), 4.5) << name;
    }
    for (const char* name : {"CutCardsFrame", "MoneyFrame"}) {
      auto* frame = Child<QGroupBox>(dialog, name);
      QStyleOptionGroupBox option;
      option.initFrom(frame);
      option.text = frame->title();
      option.textAlignment = frame->alignment();
      // `initFrom` fills in only what all widgets share. The title, its alignment and the parts
      // present have to be set by hand for the style to place the label where the frame draws it.
      option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
      option.lineWidth = 1;
      const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, frame);
      EXPECT_GE(TextContrast(picture, title.translated(frame->pos())), 4.5) << name;
    }
    auto* money = Child<QLabel>(dialog, "MoneyLabel");
    // `mapTo` climbs through every parent up to the dialog, so the rectangle is right however deep
    // the label is nested.
    EXPECT_GE(TextContrast(picture, QRect(money->mapTo(&dialog, QPoint()), money->size())), 4.5);
  }
  QApplication::setPalette(saved);
}

TEST_F(OptionsTest, LoadsTheBetAndTheRandomCut) {
  EXPECT_EQ(form.windowTitle(), "Tabrill Option");
  EXPECT_EQ(Child<QGroupBox>(form, "MoneyFrame")->title(), "Initialiaze Your Bet");
  EXPECT_EQ(Child<QGroupBox>(form, "CutCardsFrame")->title(), "Cut Cards Options");
  EXPECT_EQ(Child<QScrollBar>(form, "MoneyBar")->value(), 100);
  EXPECT_EQ(Child<QLabel>(form, "MoneyLabel")->text(), "$ 100");
  EXPECT_TRUE(Child<QScrollBar>(form, "MoneyBar")->isEnabled());
  EXPECT_FALSE(Child<QScrollBar>(form, "MoneyBar")->hasTracking());
  EXPECT_EQ(Child<QLineEdit>(form, "CardID")->text(), "7");
  EXPECT_TRUE(Child<QRadioButton>(form, "RandomCut")->isChecked());
  EXPECT_FALSE(Child<QLineEdit>(form, "CardID")->isEnabled());
}

TEST_F(OptionsTest, AnArrowHeldWhileAModalWindowOpensStepsOnce) {
  // The window has a handle for the system mouse events only once it is shown.
  form.show();
  const QPoint arrow = PointOn(*Child<QScrollBar>(form, "MoneyBar"), QStyle::SC_ScrollBarAddLine);
  // A modal window comes up while the arrow is down and stays past the arrow's repeat delay; the
  // mouse is let go meanwhile.
  QTimer::singleShot(100, [&] { ModalWindowFor(&form, 900); });
  // Both timers are set before the press. The modal window is up from about 100 to 1000 ms, so the
  // release at 200 is swallowed, and the wait of 1200 outlasts it. One step takes the bet from 100
  // to 200; an arrow still repeating would carry it further.
  QTimer::singleShot(200, [&] { SystemRelease(*Child<QScrollBar>(form, "MoneyBar"), arrow); });
  SystemPress(*Child<QScrollBar>(form, "MoneyBar"), arrow);
  QTest::qWait(1200);
  EXPECT_EQ(Child<QScrollBar>(form, "MoneyBar")->value(), 200);
  EXPECT_EQ(Child<QLabel>(form, "MoneyLabel")->text(), "$ 200");
}

TEST_F(OptionsTest, TheBetBarComesAfterCancelAndTakesItsKeys) {
  Activate(form);
  EXPECT_EQ(QApplication::focusWidget(), Child<QRadioButton>(form, "RandomCut"))
      << "the tab order starts at the cut";
  QScrollBar& bar = *Child<QScrollBar>(form, "MoneyBar");
  Child<QPushButton>(form, "OptionCancel")->setFocus();
  QTest::keyClick(Child<QPushButton>(form, "OptionCancel"), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), &bar);
  EXPECT_TRUE(Framed(bar));
  // Each key starts from the value the one before left: PageDown from 100 stops at the top, 1000,
  // and PageUp from there goes down to 0.
  const std::pair<Qt::Key, int> steps[] = {{Qt::Key_Right, 200},     {Qt::Key_Left, 100},
                                           {Qt::Key_PageDown, 1000}, {Qt::Key_PageUp, 0},
                                           {Qt::Key_End, 1000},      {Qt::Key_Home, 0}};
  for (const auto& [key, value] : steps) {
    SCOPED_TRACE(QKeySequence(key).toString().toStdString());
    QTest::keyClick(&bar, key);
    EXPECT_EQ(bar.value(), value);
    EXPECT_EQ(Child<QLabel>(form, "MoneyLabel")->text(), QString("$ %1").arg(value));
  }
  // One notch of the wheel is one step of $100.
  bar.setValue(100);
  WheelNotch(bar, true);
  EXPECT_EQ(bar.value(), 200);
  WheelNotch(bar, false);
  EXPECT_EQ(bar.value(), 100);
}

TEST_F(OptionsTest, ReturnAndEnterPressTheFocusedButtonElseOK) {
  struct Case {
    const char* focus;
    Qt::Key key;
    int result;
  };
  const Case cases[] = {{"OptionCancel", Qt::Key_Return, QDialog::Rejected},
                        {"OptionCancel", Qt::Key_Enter, QDialog::Rejected},
                        {"OptionOK", Qt::Key_Enter, QDialog::Accepted},
                        {"CardID", Qt::Key_Return, QDialog::Accepted},
                        {"MoneyBar", Qt::Key_Enter, QDialog::Accepted}};
  // The stored card number 7 is valid, so OK accepts in the cases that reach it.
  state.CutAtNumber = 1;  // so that the card number can take the focus
  for (const Case& c : cases) {
    SCOPED_TRACE(c.focus);
    OptionsDialog dialog(main, state, services);
    dialog.Load();
    int result = -1;
    QObject::connect(&dialog, &QDialog::finished, [&](int r) { result = r; });
    Activate(dialog);
    auto* focus = dialog.findChild<QWidget*>(c.focus);
    focus->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), focus);
    // `QDialog` answers the keypad's Enter when it carries the keypad modifier, as a real key
    // press does.
    QTest::keyClick(focus, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(result, c.result);
  }
}

TEST_F(OptionsTest, ANumberCutInForceIsSelectedAndEnablesTheCardNumber) {
  state.CutAtNumber = 1;
  OptionsDialog again(main, state, services);
  again.Load();
  EXPECT_TRUE(Child<QRadioButton>(again, "NumberCut")->isChecked());
  EXPECT_TRUE(Child<QLineEdit>(again, "CardID")->isEnabled());
  // Selecting the button while loading must not change the setting it was loaded from.
  EXPECT_EQ(state.CutAtNumber, 1);
}

TEST_F(OptionsTest, CentredOnTheSavedSizeOnly) {
  // (9600 - 6525) / 2 = 1537.5 and (7200 - 2805) / 2 = 2197.5: the saved main size less the
  // dialog's own, halved. Moving and resizing the real window below changes neither.
  EXPECT_FLOAT_EQ(form.LeftTwips(), 1537.5f);
  EXPECT_FLOAT_EQ(form.TopTwips(), 2197.5f);
  main.setGeometry(500, 300, 300, 200);
  OptionsDialog again(main, state, services);
  again.Load();
  EXPECT_FLOAT_EQ(again.LeftTwips(), 1537.5f);
  EXPECT_FLOAT_EQ(again.TopTwips(), 2197.5f);
  // 1537.5 twips are 102.5 pixels. A window sits on whole pixels, so 102 (1530) and 103 (1545) are
  // both right, each 7.5 twips off.
  EXPECT_NEAR(again.frameGeometry().x() * 15.0, 1537.5, 7.5);
  EXPECT_NEAR(again.frameGeometry().y() * 15.0, 2197.5, 7.5);
  EXPECT_EQ(again.size(), QSize(6525 / 15, 2805 / 15));
}

TEST_F(OptionsTest, CardNumbersOneToFiftyTwoAreStoredRoundedHalfToEven) {
  // The halves go to the even neighbour, so 1.5 and 2.5 both store 2. Spaces around a number are
  // ignored.
  const std::pair<const char*, int> accepted[] = {
      {"1", 1}, {"52", 52}, {"1.5", 2}, {"2.5", 2}, {" 30 ", 30}};
  for (const auto& [text, stored] : accepted) {
    SCOPED_TRACE(text);
    OptionsDialog dialog(main, state, services);
    dialog.Load();
    QTest::mouseClick(Child<QRadioButton>(dialog, "NumberCut"), Qt::LeftButton);
    Child<QLineEdit>(dialog, "CardID")->setText(text);
    QTest::mouseClick(Child<QPushButton>(dialog, "OptionOK"), Qt::LeftButton);
    EXPECT_EQ(state.CutCard, stored);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(OptionsTest, AnythingElseIsRefusedAndNothingIsStored) {
  // 52.4 would round to 52 and is still refused: the limit holds for the number as typed. 1e400 is
  // too large for a double, and 7x is refused for what follows its digit.
  for (const char* text : {"0", "53", "52.4", "-1", "", "abc", "1e400", "nan", "1.2.3", "7x"}) {
    SCOPED_TRACE(text);
    boxes.shown.clear();
    // The bar is moved as well, to show that a refused card number holds back the bet too.
    Child<QScrollBar>(form, "MoneyBar")->setValue(500);
    TypeCardNumber(text);
    QTest::mouseClick(Child<QPushButton>(form, "OptionOK"), Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(IsBox(boxes.shown[0], "Card Number Must Be Form 1 to 52", "Invalid Card Number",
                      BoxStyle::OkExclamation));
    EXPECT_EQ(state.CutCard, 7);
    EXPECT_EQ(state.Bet, 100);
    EXPECT_TRUE(table.log.empty());
    EXPECT_EQ(closedWith, -1);
  }

  // Corrected, the number and the bet are both stored.
  TypeCardNumber("12");
  QTest::mouseClick(Child<QPushButton>(form, "OptionOK"), Qt::LeftButton);
  EXPECT_EQ(state.CutCard, 12);
  EXPECT_EQ(state.Bet, 500);
  EXPECT_EQ(table.bet_caption, "500");
  EXPECT_EQ(closedWith, QDialog::Accepted);
}

// The unreadable text stays in the box, yet OK raises no message and the stored 7 is kept.
TEST_F(OptionsTest, TheRandomCutLeavesTheCardNumberUnread) {
  TypeCardNumber("xyz");
  QTest::mouseClick(Child<QRadioButton>(form, "RandomCut"), Qt::LeftButton);
  EXPECT_EQ(state.CutAtNumber, 0);
  EXPECT_FALSE(Child<QLineEdit>(form, "CardID")->isEnabled());
  QTest::mouseClick(Child<QPushButton>(form, "OptionOK"), Qt::LeftButton);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(state.CutCard, 7);
  EXPECT_EQ(closedWith, QDialog::Accepted);
}

TEST_F(OptionsTest, ThePickedCutStaysWhenCancelled) {
  TypeCardNumber("30");
  Child<QScrollBar>(form, "MoneyBar")->setValue(800);
  QTest::mouseClick(Child<QPushButton>(form, "OptionCancel"), Qt::LeftButton);
  EXPECT_EQ(closedWith, QDialog::Rejected);
  // The cut was written when its button was clicked and Cancel does not take it back, unlike the
  // card number and the bet.
  EXPECT_EQ(state.CutAtNumber, 1);
  EXPECT_EQ(state.CutCard, 7);
  EXPECT_EQ(state.Bet, 100);
  EXPECT_TRUE(table.log.empty());
}

TEST_F(OptionsTest, TheBetIsFixedDuringAHand) {
  // A table that cannot deal is how the dialog knows that a hand is in play. It has to be set
  // before `Load`, and OK then stores the same 300 again.
  table.deal_enabled = false;
  state.Bet = 300;
  OptionsDialog during(main, state, services);
  during.Load();
  EXPECT_FALSE(Child<QScrollBar>(during, "MoneyBar")->isEnabled());
  WheelNotch(*Child<QScrollBar>(during, "MoneyBar"), true);
  EXPECT_EQ(Child<QLabel>(during, "MoneyLabel")->text(), "$ 300");
  QTest::mouseClick(Child<QPushButton>(during, "OptionOK"), Qt::LeftButton);
  EXPECT_EQ(state.Bet, 300);
  EXPECT_EQ(table.bet_caption, "300");
}

TEST_F(OptionsTest, TheBarSetsTheBetZeroIncluded) {
  QScrollBar& bar = *Child<QScrollBar>(form, "MoneyBar");
  bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(Child<QLabel>(form, "MoneyLabel")->text(), "$ 200");
  // A page up from 200 stops at 1000, and a page down from there reaches 0, which OK accepts as a
  // bet.
  bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(Child<QLabel>(form, "MoneyLabel")->text(), "$ 1000");
  bar.triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(bar.value(), 0);
  EXPECT_EQ(Child<QLabel>(form, "MoneyLabel")->text(), "$ 0");
  QTest::mouseClick(Child<QPushButton>(form, "OptionOK"), Qt::LeftButton);
  EXPECT_EQ(state.Bet, 0);
  EXPECT_EQ(table.bet_caption, "0");
}

TEST_F(OptionsTest, RunsModallyOverTheTable) {
  // `Run` returns only after the dialog has closed, so the clicks that close it are set up
  // beforehand.
  const ModalWatch watch("OptionForm", [](QWidget& dialog) {
    Child<QScrollBar>(dialog, "MoneyBar")->setValue(500);
    QTest::mouseClick(Child<QPushButton>(dialog, "OptionOK"), Qt::LeftButton);
  });
  OptionsDialog::Run(main, state, services);
  EXPECT_EQ(watch.acted(), 1);
  EXPECT_EQ(state.Bet, 500);
  EXPECT_EQ(table.bet_caption, "500");
}

}  // namespace
}  // namespace tabrill::testing
