// SPDX-License-Identifier: GPL-3.0-or-later
#include "modal_watch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

namespace tabrill::testing {

// Polls from a zero-interval timer, which keeps firing inside a dialog's own event loop, so a test
// can act while the call that opened the dialog is still blocked.
ModalWatch::ModalWatch(QString name, std::function<void(QWidget&)> act, Times times)
    : name_(std::move(name)), act_(std::move(act)), times_(times) {
  timer_.setInterval(0);
  QObject::connect(&timer_, &QTimer::timeout, this, &ModalWatch::Poll);
  timer_.start();
}

void ModalWatch::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) return;
  if (!name_.isEmpty() && modal->objectName() != name_) {
    ADD_FAILURE() << "a modal window " << qPrintable(modal->objectName()) << " opened, not "
                  << qPrintable(name_);
    modal->close();
    return;
  }
  // Stopped before act_ runs, since act_ may spin the event loop and re-enter Poll.
  if (times_ == kOnce) timer_.stop();
  ++acted_;
  // Turns null if act_ deletes the window.
  const QPointer<QWidget> still(modal);
  act_(*modal);
  if (still && still->isVisible() && QApplication::activeModalWidget() == still) still->close();
}

}  // namespace tabrill::testing
