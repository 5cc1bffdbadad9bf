// SPDX-License-Identifier: GPL-3.0-or-later
#include "short_thumb_style.h"

#include <QScrollBar>
#include <QStyleOptionSlider>

namespace tabrill {

namespace {

// The same scroll bar as the style sees it, with no page: its thumb takes the least length.
QStyleOptionSlider WithoutPage(const QStyleOptionComplex* option) {
  // The cast gives null for any other kind of option, so callers must ask IsScrollBar first. The
  // change is made to a copy: the bar keeps its real page step for paging.
  QStyleOptionSlider slider = *qstyleoption_cast<const QStyleOptionSlider*>(option);
  slider.pageStep = 0;
  return slider;
}

// Both tests are needed: the control says what is drawn, and the cast, null on a mismatch, proves
// that the option carries slider fields.
bool IsScrollBar(QStyle::ComplexControl control, const QStyleOptionComplex* option) {
  return control == QStyle::CC_ScrollBar && qstyleoption_cast<const QStyleOptionSlider*>(option);
}

}  // namespace

// Drawing, hit testing and part rectangles must all use the pageless copy. If one saw the real
// page, the thumb on screen would differ from the one that takes the mouse.
void ShortThumbStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const {
  if (!IsScrollBar(control, option)) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  const QStyleOptionSlider slider = WithoutPage(option);
  QProxyStyle::drawComplexControl(control, &slider, painter, widget);
}

QStyle::SubControl ShortThumbStyle::hitTestComplexControl(ComplexControl control,
                                                          const QStyleOptionComplex* option,
                                                          const QPoint& pos,
                                                          const QWidget* widget) const {
  if (!IsScrollBar(control, option)) {
    return QProxyStyle::hitTestComplexControl(control, option, pos, widget);
  }
  const QStyleOptionSlider slider = WithoutPage(option);
  return QProxyStyle::hitTestComplexControl(control, &slider, pos, widget);
}

// A base style may come back here through its proxy with an option already stripped; setting the
// page to 0 again changes nothing.
QRect ShortThumbStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                      SubControl part, const QWidget* widget) const {
  if (!IsScrollBar(control, option)) {
    return QProxyStyle::subControlRect(control, option, part, widget);
  }
  const QStyleOptionSlider slider = WithoutPage(option);
  return QProxyStyle::subControlRect(control, &slider, part, widget);
}

void UseShortThumb(QScrollBar& bar) {
  auto* style = new ShortThumbStyle;
  // QWidget::setStyle does not take ownership, so the bar is made the parent and the style is
  // deleted with it. Each bar has its own instance.
  style->setParent(&bar);
  bar.setStyle(style);
}

}  // namespace tabrill
