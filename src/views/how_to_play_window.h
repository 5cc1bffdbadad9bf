// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>
#include <QTextBrowser>
#include <QWidget>

namespace tabrill {

// The help: the aim, a hand step by step, the pay table, the bonus card, looks, the cut, the
// keys, the advisor and the statistics, with two pictures of the table. Modeless.
class HowToPlayWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HowToPlayWindow(QWidget* parent = nullptr);

  QTextBrowser* Text() const { return text_; }

 private:
  QTextBrowser* text_;
  QPushButton* close_;
};

}  // namespace tabrill
