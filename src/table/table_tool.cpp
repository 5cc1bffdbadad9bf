// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_tool.h"

#include <QEvent>
#include <QKeyEvent>
#include <QShortcut>

namespace tabrill {

TableTool::TableTool(QWidget& window, TableKeys table_keys)
    : QObject(&window), window_(window), table_keys_(std::move(table_keys)) {
  setObjectName("TableTool");
}

TableTool& TableTool::Attach(QWidget& window, QWidget& table, TableKeys table_keys) {
  // A tool window owned by the table is transient for it: the window manager keeps it above
  // the table, maximized or not. (A plain window owned by the table is not, under X11.)
  window.setParent(&table, (window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
  window.setAttribute(Qt::WA_ShowWithoutActivating);
  // The table alone keeps the program running.
  window.setAttribute(Qt::WA_QuitOnClose, false);
  auto* tool = new TableTool(window, std::move(table_keys));
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
  connect(escape, &QShortcut::activated, &window, &QWidget::close);
  window.installEventFilter(tool);
  return *tool;
}

TableTool* TableTool::Of(const QWidget& window) {
  return window.findChild<TableTool*>("TableTool", Qt::FindDirectChildrenOnly);
}

void TableTool::Present() {
  if (!window_.isVisible() && !left_at_.isEmpty()) window_.restoreGeometry(left_at_);
  window_.show();
  window_.raise();
}

bool TableTool::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_) {
    if (event->type() == QEvent::Hide) left_at_ = window_.saveGeometry();
    // A key reaches the window itself only when none of its controls took it.
    if (event->type() == QEvent::KeyPress && table_keys_(*static_cast<QKeyEvent*>(event))) {
      event->accept();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tabrill
