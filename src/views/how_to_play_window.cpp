// SPDX-License-Identifier: GPL-3.0-or-later
#include "how_to_play_window.h"

#include <QHBoxLayout>
#include <QImage>
#include <QUrl>
#include <QVBoxLayout>

#include "command_button.h"
#include "design_style.h"
#include "how_to_play_text.h"
#include "view_look.h"

namespace tabrill {

namespace {

constexpr int kPictureWidth = 600;

// The part of a screenshot of the maximized table that shows the cards and what happens to
// them, scaled smoothly to the page.
void AddPicture(QTextDocument& document, const QString& name, const QString& file,
                const QRect& part) {
  const QImage shot(file);
  const QImage picture = shot.copy(part).scaledToWidth(kPictureWidth, Qt::SmoothTransformation);
  document.addResource(QTextDocument::ImageResource, QUrl(name), picture);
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
  AddPicture(document, kDealPicture, ":/help/table-deal.png", QRect(120, 90, 1040, 225));
  AddPicture(document, kBonusPicture, ":/help/table-bonus.png", QRect(120, 90, 1040, 535));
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
