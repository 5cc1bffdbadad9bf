// SPDX-License-Identifier: GPL-3.0-or-later
#include "how_to_play_window.h"

#include <QBuffer>
#include <QByteArray>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

#include "command_button.h"
#include "design_style.h"
#include "how_to_play_text.h"
#include "table_palette.h"

namespace tabrill {

namespace {

// The help's pictures are cut from screenshots of the maximized table at 1280 x 800 and shown
// pixel for pixel, so that the cards' pixel art stays crisp: the five cards with their hold
// buttons, each in a strip of its own, close together.
constexpr int kCardLefts[] = {143, 370, 598, 825, 1053};
constexpr int kStripMargin = 17;
constexpr int kStripWidth = 120;
constexpr QRect kCardRow(0, 90, 5 * kStripWidth, 225);
// The bonus card's offer, as it stands over the table.
constexpr QRect kBonusOffer(462, 400, 357, 213);

QImage CardRow(const QImage& shot) {
  QImage row(kCardRow.size(), QImage::Format_RGB32);
  QPainter painter(&row);
  for (int strip = 0; strip < 5; ++strip) {
    const QRect from(kCardLefts[strip] - kStripMargin, kCardRow.top(), kStripWidth,
                     kCardRow.height());
    painter.drawImage(QPoint(strip * kStripWidth, 0), shot, from);
  }
  return row;
}

QImage DealPicture(const QImage& shot) {
  return CardRow(shot);
}

// The card row with the offer under it, on the table's green.
QImage BonusPicture(const QImage& shot) {
  QImage picture(kCardRow.width(), kCardRow.height() + kBonusOffer.height() + 12,
                 QImage::Format_RGB32);
  picture.fill(kFeltGreen);
  QPainter painter(&picture);
  painter.drawImage(QPoint(0, 0), CardRow(shot));
  painter.drawImage(QPoint((picture.width() - kBonusOffer.width()) / 2, kCardRow.height() + 12),
                    shot, kBonusOffer);
  return picture;
}

// The document keeps the picture as PNG, a few kilobytes where its pixels would take one or
// two megabytes, and decodes it, pixel for pixel, as it draws it.
void AddPicture(QTextDocument& document, const QString& name, const QImage& picture) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  document.addResource(QTextDocument::ImageResource, QUrl(name), png);
}

}  // namespace

HowToPlayWindow::HowToPlayWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      text_(new QTextBrowser(this)),
      close_(new CommandButton("&Close", this)) {
  setObjectName("HowToPlayWindow");
  setWindowTitle("How to Play");
  PaintOnFelt(*this);

  text_->setObjectName("HowToPlayText");
  text_->setOpenLinks(false);
  text_->setFrameShape(QFrame::NoFrame);
  text_->setFont(SerifFont(12, false));
  QPalette palette = text_->palette();
  palette.setColor(QPalette::Base, kFeltGreen);
  palette.setColor(QPalette::Text, kChalkWhite);
  text_->setPalette(palette);
  QTextDocument& document = *text_->document();
  document.setDocumentMargin(18);
  document.setDefaultStyleSheet(
      "h1 { color: #ffd700; font-size: 20pt; }"
      "h2 { color: #ffd700; font-size: 14pt; margin-top: 14px; }"
      "p.picture { color: #e0e0e0; font-size: 10pt; }"
      "table.pay td { padding-right: 24px; }"
      "td.key { font-weight: bold; padding-right: 18px; }");
  AddPicture(document, kDealPicture, DealPicture(QImage(":/help/table-deal.png")));
  AddPicture(document, kBonusPicture, BonusPicture(QImage(":/help/table-bonus.png")));
  text_->setHtml(HowToPlayHtml());

  close_->setObjectName("HowToPlayClose");
  close_->setFont(SansFont(8.25, true));
  close_->setMinimumSize(113, 33);
  connect(close_, &QPushButton::clicked, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 12, 12);
  layout->addWidget(text_, 1);
  layout->addLayout(buttons);
  resize(680, 760);
}

}  // namespace tabrill
