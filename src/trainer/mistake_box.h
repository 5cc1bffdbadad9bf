// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace tabrill::trainer {

// The trainer's question when a choice costs against best play: a modal box titled "Mistake?"
// with the text, a button that carries the choice out and one that goes back to it. Going
// back is the default and what Escape and the close box answer.
class MistakeBox {
 public:
  // True when the player keeps the choice (`keep`), false to go back (`back`).
  static bool Ask(QWidget* parent, const QString& text, const QString& keep, const QString& back);
};

// Waits, with "Working out the odds…" and a Cancel button in a modal window, until `ready`
// says the odds can be counted; the event loop runs on meanwhile. True once ready (at once,
// showing nothing, when it already is), false when the player cancels.
class OddsWait {
 public:
  static bool Run(QWidget* parent, const std::function<bool()>& ready);
};

}  // namespace tabrill::trainer
