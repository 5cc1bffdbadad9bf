// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <functional>
#include <vector>

class QKeyEvent;

namespace tabrill {

// The table's keys as the table plays them; true when the key is one of them.
using TableKeys = std::function<bool(const QKeyEvent& event)>;

// Something on screen a window beside the table should leave in view, and how much it matters.
struct KeptInView {
  QRect rect;
  double weight = 1.0;
};

// Where a window of outer size `outer` covers least of `kept`, within `area`: of the places that
// cover equally little, the one nearest the area's top right corner. A window larger than the
// area is put at its top left corner.
QPoint PlaceClearOf(QSize outer, const QRect& area, const std::vector<KeptInView>& kept);

// Makes a window beside the table a tool of it: the window stays in front of the table, opens
// without taking the keyboard from it, closes on Escape, comes back where the player left it,
// and while it is the active window the keys it has no use for are played at the table, 1 to 5
// always. It first opens where it covers least of the table's cards and controls, within the
// screen. The tool belongs to the window it is attached to.
class TableTool : public QObject {
  Q_OBJECT

 public:
  // `window` becomes a window of its own owned by `table`; its owner must delete it before the
  // table goes.
  static TableTool& Attach(QWidget& window, QWidget& table, TableKeys table_keys);
  // The tool of a window attached before, else null.
  static TableTool* Of(const QWidget& window);
  // Has a screen reader announce each plain window of the program (a tool of the table among
  // them) as a window. Call once the application exists, before such windows are made; calling
  // it again does nothing more.
  static void AnnounceWindowsAsWindows();

  // Shows the window in front of the table, where it last was, leaving the keyboard where it is.
  void Present();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TableTool(QWidget& window, QWidget& table, TableKeys table_keys);

  // Places the window where it covers least of the table, shrunk to the screen if need be.
  void PlaceFirst();

  QWidget& window_;
  QWidget& table_;
  TableKeys table_keys_;
  QByteArray left_at_;  // where the player left the window, once it has been hidden
  bool placed_ = false;
};

}  // namespace tabrill
