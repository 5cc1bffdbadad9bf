// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace tabrill {

// A gold frame laid over one card picture to show that the hint would hold it. It follows the
// card's size, lets every click through to the card and paints nothing while hidden.
class HintFrame : public QWidget {
  Q_OBJECT

 public:
  explicit HintFrame(QWidget& card);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

// Laid over the row of cards, from the first card to the last, when the hint's best play looks
// before it holds: a dashed gold frame round the row with the step on a gold tab at its top
// ("Hint: open View Cards"). It takes no room of the table's layout, follows the cards, lets
// every click through and paints nothing while hidden.
class HintBanner : public QWidget {
  Q_OBJECT

 public:
  HintBanner(QWidget& first_card, QWidget& last_card);
  // Shows `step`; an empty one hides the banner.
  void ShowStep(const QString& step);
  QString Caption() const { return caption_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void FollowCards();

  QWidget& first_;
  QWidget& last_;
  QString caption_;
};

}  // namespace tabrill
