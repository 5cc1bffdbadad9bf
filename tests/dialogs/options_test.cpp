#include <QTest>

#include "dialog_fixture.h"
#include "option_form.h"
#include "options.h"

namespace tabrill::testing {
namespace {

class OptionsTest : public DialogTest {
 protected:
  OptionsTest() {
    state.MainWidth = 9600;
    state.MainHeight = 7200;
    state.Bet = 100;
    state.CutCard = 7;
    state.CutAtNumber = 0;
    form.Load();
    QObject::connect(&form, &QDialog::finished, [this](int result) { closedWith = result; });
  }

  void TypeCardNumber(const QString& text) {
    QTest::mouseClick(form.NumberCut, Qt::LeftButton);
    form.CardID->clear();
    QTest::keyClicks(form.CardID, text);
  }

  OptionForm form{main, state, seams};
  int closedWith = -1;  // the dialog's result once it has closed
};

TEST_F(OptionsTest, LoadsTheBetAndTheRandomCut) {
  EXPECT_EQ(form.windowTitle(), "Tabrill Option");
  EXPECT_EQ(form.MoneyFrame->title(), "Initialiaze Your Bet");
  EXPECT_EQ(form.CutCardsFrame->title(), "Cut Cards Options");
  EXPECT_EQ(form.MoneyBar->value(), 100);
  EXPECT_EQ(form.MoneyLabel->text(), "$ 100");
  EXPECT_TRUE(form.MoneyBar->isEnabled());
  EXPECT_FALSE(form.MoneyBar->hasTracking());
  EXPECT_EQ(form.CardID->text(), "7");
  EXPECT_TRUE(form.RandomCut->isChecked());
  EXPECT_FALSE(form.CardID->isEnabled());
}

TEST_F(OptionsTest, AnArrowHeldWhileAModalWindowOpensStepsOnce) {
  form.show();
  const QPoint arrow = PointOn(*form.MoneyBar, QStyle::SC_ScrollBarAddLine);
  // A modal window comes up while the arrow is down and stays past the arrow's repeat delay; the
  // mouse is let go meanwhile.
  QTimer::singleShot(100, [&] { ModalWindowFor(&form, 900); });
  QTimer::singleShot(200, [&] { SystemRelease(*form.MoneyBar, arrow); });
  SystemPress(*form.MoneyBar, arrow);
  QTest::qWait(1200);
  EXPECT_EQ(form.MoneyBar->value(), 200);
  EXPECT_EQ(form.MoneyLabel->text(), "$ 200");
}

TEST_F(OptionsTest, TheBetBarComesAfterCancelAndTakesItsKeys) {
  Activate(form);
  EXPECT_EQ(QApplication::focusWidget(), form.RandomCut) << "the tab order starts at the cut";
  QScrollBar& bar = *form.MoneyBar;
  form.OptionCancel->setFocus();
  QTest::keyClick(form.OptionCancel, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), &bar);
  EXPECT_TRUE(Framed(bar));
  const std::pair<Qt::Key, int> steps[] = {{Qt::Key_Right, 200},     {Qt::Key_Left, 100},
                                           {Qt::Key_PageDown, 1000}, {Qt::Key_PageUp, 0},
                                           {Qt::Key_End, 1000},      {Qt::Key_Home, 0}};
  for (const auto& [key, value] : steps) {
    SCOPED_TRACE(QKeySequence(key).toString().toStdString());
    QTest::keyClick(&bar, key);
    EXPECT_EQ(bar.value(), value);
    EXPECT_EQ(form.MoneyLabel->text(), QString("$ %1").arg(value));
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
  state.CutAtNumber = 1;  // so that the card number can take the focus
  for (const Case& c : cases) {
    SCOPED_TRACE(c.focus);
    OptionForm dialog(main, state, seams);
    dialog.Load();
    int result = -1;
    QObject::connect(&dialog, &QDialog::finished, [&](int r) { result = r; });
    Activate(dialog);
    auto* focus = dialog.findChild<QWidget*>(c.focus);
    focus->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), focus);
    QTest::keyClick(focus, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(result, c.result);
  }
}

TEST_F(OptionsTest, ANumberCutInForceIsSelectedAndEnablesTheCardNumber) {
  state.CutAtNumber = 1;
  OptionForm again(main, state, seams);
  again.Load();
  EXPECT_TRUE(again.NumberCut->isChecked());
  EXPECT_TRUE(again.CardID->isEnabled());
  EXPECT_EQ(state.CutAtNumber, 1);
}

TEST_F(OptionsTest, CentredOnTheSavedSizeOnly) {
  EXPECT_FLOAT_EQ(form.LeftTwips(), 1537.5f);
  EXPECT_FLOAT_EQ(form.TopTwips(), 2197.5f);
  main.setGeometry(500, 300, 300, 200);
  OptionForm again(main, state, seams);
  again.Load();
  EXPECT_FLOAT_EQ(again.LeftTwips(), 1537.5f);
  EXPECT_FLOAT_EQ(again.TopTwips(), 2197.5f);
  EXPECT_NEAR(again.frameGeometry().x() * 15.0, 1537.5, 7.5);
  EXPECT_NEAR(again.frameGeometry().y() * 15.0, 2197.5, 7.5);
  EXPECT_EQ(again.size(), QSize(6525 / 15, 2805 / 15));
}

TEST_F(OptionsTest, CardNumbersOneToFiftyTwoAreStoredRoundedHalfToEven) {
  const std::pair<const char*, int> accepted[] = {
      {"1", 1}, {"52", 52}, {"1.5", 2}, {"2.5", 2}, {" 30 ", 30}};
  for (const auto& [text, stored] : accepted) {
    SCOPED_TRACE(text);
    OptionForm dialog(main, state, seams);
    dialog.Load();
    QTest::mouseClick(dialog.NumberCut, Qt::LeftButton);
    dialog.CardID->setText(text);
    QTest::mouseClick(dialog.OptionOK, Qt::LeftButton);
    EXPECT_EQ(state.CutCard, stored);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(OptionsTest, AnythingElseIsRefusedAndNothingIsStored) {
  for (const char* text : {"0", "53", "52.4", "-1", "", "abc", "1e400", "nan", "1.2.3", "7x"}) {
    SCOPED_TRACE(text);
    boxes.shown.clear();
    form.MoneyBar->setValue(500);
    TypeCardNumber(text);
    QTest::mouseClick(form.OptionOK, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Card Number Must Be Form 1 to 52");
    EXPECT_EQ(boxes.shown[0].title, "Invalid Card Number");
    EXPECT_EQ(boxes.shown[0].style, BoxStyle::OkExclamation);
    EXPECT_EQ(state.CutCard, 7);
    EXPECT_EQ(state.Bet, 100);
    EXPECT_TRUE(table.log.empty());
    EXPECT_EQ(closedWith, -1);
  }

  // Corrected, the number and the bet are both stored.
  TypeCardNumber("12");
  QTest::mouseClick(form.OptionOK, Qt::LeftButton);
  EXPECT_EQ(state.CutCard, 12);
  EXPECT_EQ(state.Bet, 500);
  EXPECT_EQ(table.betCaption, "500");
  EXPECT_EQ(closedWith, QDialog::Accepted);
}

TEST_F(OptionsTest, TheRandomCutLeavesTheCardNumberUnread) {
  TypeCardNumber("xyz");
  QTest::mouseClick(form.RandomCut, Qt::LeftButton);
  EXPECT_EQ(state.CutAtNumber, 0);
  EXPECT_FALSE(form.CardID->isEnabled());
  QTest::mouseClick(form.OptionOK, Qt::LeftButton);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(state.CutCard, 7);
  EXPECT_EQ(closedWith, QDialog::Accepted);
}

TEST_F(OptionsTest, ThePickedCutStaysWhenCancelled) {
  TypeCardNumber("30");
  form.MoneyBar->setValue(800);
  QTest::mouseClick(form.OptionCancel, Qt::LeftButton);
  EXPECT_EQ(closedWith, QDialog::Rejected);
  EXPECT_EQ(state.CutAtNumber, 1);
  EXPECT_EQ(state.CutCard, 7);
  EXPECT_EQ(state.Bet, 100);
  EXPECT_TRUE(table.log.empty());
}

TEST_F(OptionsTest, TheBetIsFixedDuringAHand) {
  table.dealEnabled = false;
  state.Bet = 300;
  OptionForm during(main, state, seams);
  during.Load();
  EXPECT_FALSE(during.MoneyBar->isEnabled());
  WheelNotch(*during.MoneyBar, true);
  EXPECT_EQ(during.MoneyLabel->text(), "$ 300");
  QTest::mouseClick(during.OptionOK, Qt::LeftButton);
  EXPECT_EQ(state.Bet, 300);
  EXPECT_EQ(table.betCaption, "300");
}

TEST_F(OptionsTest, TheBarSetsTheBetZeroIncluded) {
  QScrollBar& bar = *form.MoneyBar;
  bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(form.MoneyLabel->text(), "$ 200");
  bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(form.MoneyLabel->text(), "$ 1000");
  bar.triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(bar.value(), 0);
  EXPECT_EQ(form.MoneyLabel->text(), "$ 0");
  QTest::mouseClick(form.OptionOK, Qt::LeftButton);
  EXPECT_EQ(state.Bet, 0);
  EXPECT_EQ(table.betCaption, "0");
}

TEST_F(OptionsTest, RunsModallyOverTheTable) {
  WhenModal<OptionForm>([](OptionForm& dialog) {
    dialog.MoneyBar->setValue(500);
    QTest::mouseClick(dialog.OptionOK, Qt::LeftButton);
  });
  ShowOptions(main, state, seams);
  EXPECT_EQ(state.Bet, 500);
  EXPECT_EQ(table.betCaption, "500");
}

}  // namespace
}  // namespace tabrill::testing
