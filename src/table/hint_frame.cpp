// SPDX-License-Identifier: GPL-3.0-or-later
#include "hint_frame.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace tabrill {

namespace {

// Draws the two gold hint marks and keeps them in line with the cards through event filters. A
// HintFrame is a child of its card, so only its size has to be kept in step. A HintBanner is a
// sibling of the cards, so it has to follow both their moves and their resizes. Both start hidden
// and let clicks through; ShowStep places and shows the banner, while a frame is shown or hidden
// by its owner.
const QColor kGold(255, 200, 0);
constexpr int kFrameWidth = 4;

}  // namespace

HintFrame::HintFrame(QWidget& card) : QWidget(&card) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(card.rect());
  card.installEventFilter(this);
  hide();
}

bool HintFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Resize) {
    setGeometry(parentWidget()->rect());
  }
  return QWidget::eventFilter(watched, event);
}

void HintFrame::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QPen pen(kGold, kFrameWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // The pen is centred on the path: inset by 2 of its 4 pixels, the line stays inside the widget
  // instead of being clipped.
  const qreal half = kFrameWidth / 2.0;
  painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

HintBanner::HintBanner(QWidget& first_card, QWidget& last_card)
    : QWidget(first_card.parentWidget()), first_(first_card), last_(last_card) {
  setObjectName("HintBanner");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  first_.installEventFilter(this);
  last_.installEventFilter(this);
  hide();
}

void HintBanner::ShowStep(const QString& step) {
  caption_ = step.isEmpty() ? QString() : QString("Hint: %1").arg(step);
  setAccessibleName(caption_);
  if (caption_.isEmpty()) {
    hide();
    return;
  }
  // Moves of the cards are ignored while the banner is hidden, so its place is worked out afresh
  // before it is shown.
  FollowCards();
  show();
  raise();
  update();
}

void HintBanner::FollowCards() {
  // A margin round the cards for the frame, and room above them for the tab.
  const int tab = fontMetrics().height() + 6;
  // Both rectangles are relative to the cards' parent, so the two cards must share one.
  const QRect row = first_.geometry().united(last_.geometry());
  setGeometry(
      row.adjusted(-kFrameWidth * 2, -tab / 2 - kFrameWidth, kFrameWidth * 2, kFrameWidth * 2));
}

bool HintBanner::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == &first_ || watched == &last_) &&
      (event->type() == QEvent::Resize || event->type() == QEvent::Move) && isVisible()) {
    FollowCards();
  }
  return QWidget::eventFilter(watched, event);
}

void HintBanner::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Must match the height in FollowCards. With a tab of 20 the widget starts 14 pixels above the
  // cards and the dashed line covers rows 8 to 12, clear of them.
  const int tab_height = fontMetrics().height() + 6;
  QPen pen(kGold, kFrameWidth, Qt::DashLine);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  const qreal half = kFrameWidth / 2.0;
  painter.drawRect(QRectF(rect()).adjusted(half, tab_height / 2.0, -half, -half));
  QFont bold = font();
  bold.setBold(true);
  painter.setFont(bold);
  const int tab_width = QFontMetrics(bold).horizontalAdvance(caption_) + 16;
  const QRectF tab((width() - tab_width) / 2.0, 0, tab_width, tab_height);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kGold);
  painter.drawRoundedRect(tab, 4, 4);
  painter.setPen(Qt::black);
  painter.drawText(tab, Qt::AlignCenter, caption_);
}

}  // namespace tabrill
