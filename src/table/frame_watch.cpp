// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_watch.h"

#include <xcb/xproto.h>

#include <QCoreApplication>
#include <QTimer>
#include <QWindow>

namespace tabrill {

FrameWatch::FrameWatch(QWidget& window, std::function<void()> changed)
    : QObject(&window), window_(window), changed_(std::move(changed)) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

FrameWatch::~FrameWatch() {
  QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool FrameWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  // While a call is queued further events are skipped, so a burst of property changes leads to one
  // call of changed_.
  if (eventType != "xcb_generic_event_t" || queued_) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit marks events sent with SendEvent; masking it leaves the event type.
  if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
  const QWindow* handle = window_.windowHandle();
  // Asking a QWindow for winId() can create the native window, so the filter leaves first if there
  // is none yet.
  if (handle == nullptr || !window_.testAttribute(Qt::WA_WState_Created)) return false;
  const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
  if (property->window != handle->winId()) return false;
  // Qt reads the property after this filter; the window looks once that is done.
  queued_ = true;
  QTimer::singleShot(0, this, [this] {
    // Cleared first, so that a property change during changed_ can queue another call.
    queued_ = false;
    changed_();
  });
  return false;
}

}  // namespace tabrill
