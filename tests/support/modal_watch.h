// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace tabrill::testing {

// Acts on a modal window from inside its own event loop, once it is the active modal window and
// on screen. While it lives it watches for the next window named `name` (any window for an
// empty name; every one of them with `kEach`). A window still open after `act` is closed, and
// a modal window of another name is closed as a failure, so no test can hang on a dialog.
class ModalWatch : public QObject {
 public:
  enum Times { kOnce, kEach };

  ModalWatch(QString name, std::function<void(QWidget&)> act, Times times = kOnce);

  // How many windows it has acted on.
  int acted() const { return acted_; }

 private:
  void Poll();

  QString name_;
  std::function<void(QWidget&)> act_;
  Times times_;
  int acted_ = 0;
  QTimer timer_;
};

// The child named `name`, failing the test when there is none of that kind.
template <class Widget>
Widget* Child(const QObject& parent, const char* name) {
  auto* child = parent.findChild<Widget*>(QString::fromLatin1(name));
  if (child == nullptr) ADD_FAILURE() << "no control " << name;
  return child;
}

}  // namespace tabrill::testing
