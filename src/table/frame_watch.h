// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QWidget>
#include <functional>

namespace tabrill {

// Tells the window when the window manager may have given its frame new margins. Under X11 a
// window manager reports them in a property of the window, often after the resize that changed
// them, and Qt raises no event for it; `changed` then runs once the property has been read.
class FrameWatch : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  FrameWatch(QWidget& window, std::function<void()> changed);
  ~FrameWatch() override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  QWidget& window_;
  std::function<void()> changed_;
  bool queued_ = false;
};

}  // namespace tabrill
