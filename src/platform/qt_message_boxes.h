// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

#include "run_time.h"

namespace tabrill {

// Message boxes as real modal Qt boxes over the given parent window.
class QtMessageBoxes : public MessageBoxes {
 public:
  explicit QtMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  BoxAnswer Show(std::string_view text, BoxStyle style, std::string_view title = {}) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace tabrill
