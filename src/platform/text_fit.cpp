// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace tabrill {

namespace {

// Never smaller than this, whatever the box: a caption that small is no longer read.
constexpr double kSmallestPoints = 5.0;
constexpr double kStepPoints = 0.25;

bool FitsIn(const QRect& box, const QSize& text) {
  return text.width() <= box.width() && text.height() <= box.height();
}

bool LabelFits(const QLabel& label, const QFontMetrics& metrics) {
  if (label.text().isEmpty() || label.textFormat() == Qt::RichText) return true;
  const int margin = label.margin();
  const QRect box = label.contentsRect().adjusted(margin, margin, -margin, -margin);
  int flags = static_cast<int>(label.alignment());
  if (label.wordWrap()) flags |= Qt::TextWordWrap;
  const QRect text = metrics.boundingRect(box, flags, label.text());
  if (label.wordWrap()) return FitsIn(box, text.size());
  // One line: a box a little lower than the face's line still shows it whole, so only the
  // width counts.
  return text.width() <= box.width();
}

bool ButtonFits(const QAbstractButton& button, const QFontMetrics& metrics) {
  if (button.text().isEmpty()) return true;
  const QSize text = metrics.size(Qt::TextShowMnemonic, button.text());
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
    contents = QStyle::SE_RadioButtonContents;
  } else if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
    contents = QStyle::SE_CheckBoxContents;
  } else if (qobject_cast<const QPushButton*>(&button) == nullptr) {
    return text.width() <= button.contentsRect().width();
  }
  QStyleOptionButton option;
  option.initFrom(&button);
  option.fontMetrics = metrics;
  option.text = button.text();
  const QRect box = button.style()->subElementRect(contents, &option, &button);
  return text.width() <= box.width();
}

bool GroupTitleFits(const QGroupBox& group, const QFontMetrics& metrics) {
  if (group.title().isEmpty()) return true;
  QStyleOptionGroupBox option;
  option.initFrom(&group);
  option.fontMetrics = metrics;
  option.text = group.title();
  option.lineWidth = 1;
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  const QRect title =
      group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
  const QSize text = metrics.size(Qt::TextShowMnemonic, group.title());
  // The title starts inside the frame; it must end inside it too.
  return title.left() + text.width() <= group.width() - title.left();
}

// Watches one control: it refits before every paint, which follows any change of caption, size
// or font.
class TextFit : public QObject {
 public:
  explicit TextFit(QWidget& control) : QObject(&control), control_(control), own_(control.font()) {
    control.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &control_) return false;
    if (event->type() == QEvent::FontChange && !refitting_) own_ = control_.font();
    if (event->type() == QEvent::Paint) Refit();
    return false;
  }

 private:
  void Refit() {
    QFont font = own_;
    while (!TextFitsWhole(control_, font) && font.pointSizeF() - kStepPoints >= kSmallestPoints) {
      font.setPointSizeF(font.pointSizeF() - kStepPoints);
    }
    if (font == control_.font()) return;
    refitting_ = true;
    control_.setFont(font);
    refitting_ = false;
  }

  QWidget& control_;
  // The font the window gave the control, which it has whenever the caption fits in it.
  QFont own_;
  bool refitting_ = false;
};

}  // namespace

bool TextFitsWhole(const QWidget& control, const QFont& font) {
  const QFontMetrics metrics(font);
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return LabelFits(*label, metrics);
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
    return ButtonFits(*button, metrics);
  }
  if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
    return GroupTitleFits(*group, metrics);
  }
  return true;
}

void KeepTextWhole(QWidget& control) {
  if (control.findChild<QObject*>(QStringLiteral("TextFit"), Qt::FindDirectChildrenOnly)) return;
  auto* fit = new TextFit(control);
  fit->setObjectName(QStringLiteral("TextFit"));
}

}  // namespace tabrill
