// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_tool.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <algorithm>
#include <cstdint>
#include <limits>

namespace tabrill {

namespace {

// A plain window (a QWidget made a window rather than a dialog or a main window) is read as a
// window, not as a filler; the same widget set inside another later is read as before.
class PlainWindowAccessible : public QAccessibleWidget {
 public:
  explicit PlainWindowAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

  QAccessible::Role role() const override {
    return widget()->isWindow() ? QAccessible::Window : QAccessibleWidget::role();
  }
};

QAccessibleInterface* PlainWindowInterface(const QString& class_name, QObject* object) {
  // Asked with each class name from the object's own up: "QWidget" is reached only by widgets
  // that no more particular class (a dialog, a button) has answered for.
  if (class_name != QLatin1String("QWidget") || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (!widget->isWindow()) return nullptr;
  return new PlainWindowAccessible(widget);
}

// Step of the places tried for a window, in pixels: fine enough to fit between the cards.
constexpr int kPlaceStep = 8;

// The places tried along one axis: a step apart, and against each edge of what is kept in view.
std::vector<int> Offsets(int from, int room, int length, const std::vector<int>& edges) {
  std::vector<int> offsets;
  for (int offset = 0; offset < room; offset += kPlaceStep) offsets.push_back(from + offset);
  offsets.push_back(from + std::max(room, 0));
  for (const int edge : edges) {
    for (const int at : {edge, edge - length}) {
      if (at > from && at < from + room) offsets.push_back(at);
    }
  }
  std::sort(offsets.begin(), offsets.end());
  offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
  return offsets;
}

// The controls a player uses at the table, where the window manager shows them now.
void AddTableControls(const QWidget& table, std::vector<KeptInView>& kept) {
  for (const QWidget* control : table.findChildren<QWidget*>()) {
    if (control->isWindow() || !control->isVisible()) continue;
    if (qobject_cast<const QAbstractButton*>(control) == nullptr &&
        qobject_cast<const QLabel*>(control) == nullptr &&
        qobject_cast<const QMenuBar*>(control) == nullptr) {
      continue;
    }
    QRect shown = control->rect();
    // A caption keeps in view what it writes, not the whole of its box.
    if (const auto* label = qobject_cast<const QLabel*>(control);
        label != nullptr && !label->text().isEmpty()) {
      const QSize text = label->fontMetrics().size(0, label->text());
      shown = QStyle::alignedRect(label->layoutDirection(), label->alignment(), text,
                                  label->contentsRect());
    }
    kept.push_back({shown.translated(control->mapToGlobal(QPoint(0, 0))), 1.0});
  }
}

}  // namespace

QPoint PlaceClearOf(QSize outer, const QRect& area, const std::vector<KeptInView>& kept) {
  const QPoint corner(area.left() + area.width() - outer.width(), area.top());
  QPoint best = area.topLeft();
  double least = std::numeric_limits<double>::max();
  std::int64_t nearest = std::numeric_limits<std::int64_t>::max();
  std::vector<int> columns;
  std::vector<int> rows;
  for (const KeptInView& each : kept) {
    columns.insert(columns.end(), {each.rect.left(), each.rect.left() + each.rect.width()});
    rows.insert(rows.end(), {each.rect.top(), each.rect.top() + each.rect.height()});
  }
  const std::vector<int> xs =
      Offsets(area.left(), area.width() - outer.width(), outer.width(), columns);
  for (const int y : Offsets(area.top(), area.height() - outer.height(), outer.height(), rows)) {
    for (const int x : xs) {
      const QRect placed(QPoint(x, y), outer);
      double covered = 0.0;
      for (const KeptInView& each : kept) {
        const QRect common = placed.intersected(each.rect);
        if (!common.isEmpty()) covered += each.weight * common.width() * common.height();
      }
      const QPoint away = QPoint(x, y) - corner;
      const std::int64_t distance =
          std::int64_t{away.x()} * away.x() + std::int64_t{away.y()} * away.y();
      if (covered < least || (covered == least && distance < nearest)) {
        least = covered;
        nearest = distance;
        best = QPoint(x, y);
      }
    }
  }
  return best;
}

TableTool::TableTool(QWidget& window, QWidget& table, TableKeys table_keys)
    : QObject(&window), window_(window), table_(table), table_keys_(std::move(table_keys)) {
  setObjectName("TableTool");
}

void TableTool::AnnounceWindowsAsWindows() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(&PlainWindowInterface);
}

TableTool& TableTool::Attach(QWidget& window, QWidget& table, TableKeys table_keys) {
  AnnounceWindowsAsWindows();
  // A tool window owned by the table is transient for it: the window manager keeps it above
  // the table, maximized or not. (A plain window owned by the table is not, under X11.)
  window.setParent(&table, (window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
  window.setAttribute(Qt::WA_ShowWithoutActivating);
  // The table alone keeps the program running.
  window.setAttribute(Qt::WA_QuitOnClose, false);
  auto* tool = new TableTool(window, table, std::move(table_keys));
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
  connect(escape, &QShortcut::activated, &window, &QWidget::close);
  // 1 to 5 (the keypad's too) hold the table's cards from every window beside it, before a
  // control of the window can take them as its own (a list jumping to a line that starts so).
  for (int key = Qt::Key_1; key <= Qt::Key_5; ++key) {
    auto* digit = new QShortcut(QKeySequence(key), &window);
    connect(digit, &QShortcut::activated, tool, [tool, key] {
      const QKeyEvent typed(QEvent::KeyPress, key, Qt::NoModifier);
      tool->table_keys_(typed);
    });
  }
  window.installEventFilter(tool);
  return *tool;
}

TableTool* TableTool::Of(const QWidget& window) {
  return window.findChild<TableTool*>("TableTool", Qt::FindDirectChildrenOnly);
}

void TableTool::Present() {
  if (!window_.isVisible() && !left_at_.isEmpty()) window_.restoreGeometry(left_at_);
  if (!placed_) PlaceFirst();
  window_.show();
  window_.raise();
}

void TableTool::PlaceFirst() {
  placed_ = true;
  QScreen* screen = table_.screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  // The window's frame is not known before it is first shown: the table's is taken for it.
  const QRect inner = table_.geometry();
  const QRect outer = table_.frameGeometry();
  const QSize frame(outer.width() - inner.width(), outer.height() - inner.height());
  // A window never resized takes the size of its contents as it is first shown: it is placed
  // at that size.
  if (!window_.testAttribute(Qt::WA_Resized)) window_.adjustSize();
  const QSize room = area.size() - frame;
  if (window_.width() > room.width() || window_.height() > room.height()) {
    window_.resize(std::min(window_.width(), room.width()),
                   std::min(window_.height(), room.height()));
  }
  std::vector<KeptInView> kept;
  AddTableControls(table_, kept);
  // The other windows beside the table matter less than the cards, but are best left in view.
  for (const QWidget* other : table_.findChildren<QWidget*>()) {
    if (other != &window_ && other->isWindow() && other->isVisible() && Of(*other) != nullptr) {
      kept.push_back({other->frameGeometry(), 0.25});
    }
  }
  window_.move(PlaceClearOf(window_.size() + frame, area, kept));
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
