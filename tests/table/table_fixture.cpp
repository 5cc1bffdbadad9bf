#include "table_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

namespace tabrill::testing {

const std::vector<Card> kNothingThenLowerPair = {
    {3, kHearts}, {4, kHearts},   {6, kClubs}, {8, kSpades}, {10, kHearts},
    {2, kHearts}, {2, kDiamonds}, {5, kClubs}, {9, kSpades}, {13, kHearts}};

void TableTest::SetUp() {
  table = std::make_unique<Main>(state, boxes, random);
  table->show();
  table->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(table.get()));
}

void TableTest::TearDown() {
  table.reset();
}

PictureBox* TableTest::CardBox(int slot) const {
  auto* card = table->findChild<PictureBox*>(QString("Card%1").arg(slot));
  EXPECT_NE(card, nullptr) << slot;
  return card;
}

QPushButton* TableTest::Hold(int slot) const {
  return Button(qPrintable(QString("Hold%1").arg(slot)));
}

QPushButton* TableTest::Button(const char* name) const {
  auto* button = table->findChild<QPushButton*>(name);
  EXPECT_NE(button, nullptr) << name;
  return button;
}

QAction* TableTest::Action(const char* name) const {
  auto* action = table->findChild<QAction*>(name);
  EXPECT_NE(action, nullptr) << name;
  return action;
}

QString TableTest::Caption(const char* labelName) const {
  auto* label = table->findChild<QLabel*>(labelName);
  EXPECT_NE(label, nullptr) << labelName;
  return label != nullptr ? label->text() : QString();
}

void TableTest::Click(QWidget* widget) {
  ASSERT_NE(widget, nullptr);
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

void TableTest::DoubleClick(QWidget* widget) {
  ASSERT_NE(widget, nullptr);
  const QPoint at(5, 5);
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
  QMouseEvent second(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &second);
  QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
}

void TableTest::ScriptDeck(const std::vector<std::pair<int, Card>>& placed, int cut) {
  std::vector<Card> spare;
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) {
      bool used = false;
      for (const auto& [position, c] : placed) used = used || (c.rank == rank && c.suit == suit);
      if (!used) spare.push_back({rank, suit});
    }
  }
  std::vector<Card> order;
  std::size_t next = 0;
  for (int position = 1; position <= 52; ++position) {
    bool found = false;
    for (const auto& [at, c] : placed) {
      if (at == position) {
        order.push_back(c);
        found = true;
      }
    }
    if (!found) order.push_back(spare.at(next++));
  }
  for (const Card& c : order) {
    random.Push((c.rank - 0.5) / 13.0);
    random.Push((c.suit - 0.5) / 4.0);
  }
  if (state.CutAtNumber == 0) random.Push((cut - 0.5) / 52.0);
}

void TableTest::ScriptDeckFrom(int cut, const std::vector<Card>& cards) {
  std::vector<std::pair<int, Card>> placed;
  int position = cut;
  for (const Card& c : cards) {
    placed.push_back({position, c});
    position = position == 52 ? 1 : position + 1;
  }
  ScriptDeck(placed, cut);
}

void TableTest::ScriptBonusHand(Card bonus) {
  ScriptDeckFrom(16, {{3, kClubs},
                      {5, kDiamonds},
                      {8, kHearts},
                      {10, kClubs},
                      {12, kDiamonds},
                      {2, kHearts},
                      {7, kDiamonds},
                      {9, kClubs},
                      {11, kSpades},
                      {4, kHearts},
                      bonus});
}

bool TableTest::Go(const QString& bonusButton, const std::function<void()>& whileOpen) {
  bool opened = false;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal->objectName() != "Bonus" || !modal->isVisible()) return;
    poll.stop();
    opened = true;
    if (whileOpen) whileOpen();
    if (bonusButton.isEmpty()) {
      modal->close();
    } else {
      auto* button = modal->findChild<QPushButton*>(bonusButton);
      if (button == nullptr) {
        ADD_FAILURE() << "no button " << qPrintable(bonusButton);
        modal->close();
        return;
      }
      QTest::mouseClick(button, Qt::LeftButton);
    }
  });
  poll.start();
  Click(Button("Go"));
  poll.stop();
  return opened;
}

void TableTest::ExpectRow(const Row& row) const {
  EXPECT_EQ(Button("Deal")->isEnabled(), row.deal);
  EXPECT_EQ(Button("Go")->isEnabled(), row.go);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(Hold(i)->isEnabled(), row.holds) << "Hold" << i;
  EXPECT_EQ(Action("MenuGamesViewCards")->isEnabled(), row.viewCards);
}

}  // namespace tabrill::testing
