// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QWidget>
#include <functional>

class QKeyEvent;

namespace tabrill {

// The table's keys as the table plays them; true when the key is one of them.
using TableKeys = std::function<bool(const QKeyEvent& event)>;

// Makes a window beside the table a tool of it: the window stays in front of the table, opens
// without taking the keyboard from it, closes on Escape, comes back where the player left it,
// and while it is the active window the keys it has no use for are played at the table. The
// tool belongs to the window it is attached to.
class TableTool : public QObject {
  Q_OBJECT

 public:
  // `window` becomes a window of its own owned by `table`; its owner must delete it before the
  // table goes.
  static TableTool& Attach(QWidget& window, QWidget& table, TableKeys table_keys);
  // The tool of a window attached before, else null.
  static TableTool* Of(const QWidget& window);

  // Shows the window in front of the table, where it last was, leaving the keyboard where it is.
  void Present();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TableTool(QWidget& window, TableKeys table_keys);

  QWidget& window_;
  TableKeys table_keys_;
  QByteArray left_at_;  // where the player left the window, once it has been hidden
};

}  // namespace tabrill
