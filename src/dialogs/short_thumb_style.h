// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>
#include <QScrollBar>

namespace tabrill {

// Draws a scroll bar's thumb at its shortest, however large the page step: the bet and the
// view-cards sliders jump far on a trough click but keep a small thumb and a wide trough.
class ShortThumbStyle : public QProxyStyle {
  Q_OBJECT

 public:
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;
  SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   const QPoint& pos,
                                   const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget = nullptr) const override;
};

// Gives the scroll bar the short thumb; the style lives as long as the bar.
void UseShortThumb(QScrollBar& bar);

}  // namespace tabrill
