// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

#include "table_geometry.h"

namespace tabrill {

// The layout's view of the real table: the window's outer size from its frame, the controls'
// positions relative to the client area, everything held on the pixel grid.
class QtTableGeometry : public TableGeometry {
 public:
  QtTableGeometry(const QWidget& window, std::array<QWidget*, 16> controls)
      : window_(window), controls_(controls) {}

  float WindowWidth() const override;
  float WindowHeight() const override;
  float Left(TableItem item) const override;
  float Top(TableItem item) const override;
  float Width(TableItem item) const override;
  float Height(TableItem item) const override;
  void SetLeft(TableItem item, float twips) override;
  void SetTop(TableItem item, float twips) override;
  void SetHeight(TableItem item, float twips) override;

 private:
  QWidget& At(TableItem item) const { return *controls_[static_cast<std::size_t>(item)]; }

  const QWidget& window_;
  std::array<QWidget*, 16> controls_;
};

}  // namespace tabrill
