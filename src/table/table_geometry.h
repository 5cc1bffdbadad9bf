// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabrill {

// The controls of the table that the layout moves, one name each.
enum class TableItem {
  Card1,
  Card2,
  Card3,
  Card4,
  Card5,
  Hold1,
  Hold2,
  Hold3,
  Hold4,
  Hold5,
  Deal,
  Go,
  Label1,
  MoneyLCD,
  Label2,
  BetLCD,
};

constexpr TableItem CardItem(int slot) {
  return static_cast<TableItem>(slot - 1);
}
constexpr TableItem HoldItem(int slot) {
  return static_cast<TableItem>(static_cast<int>(TableItem::Hold1) + slot - 1);
}

// Positions and sizes of the table window and its controls, in twips, as the layout reads and
// writes them. The window's size is its outer size; control positions are relative to the
// client area. A value read back is the value as the window system holds it. The layout never
// changes a width, so there is nothing to set one with.
class TableGeometry {
 public:
  virtual ~TableGeometry() = default;
  virtual float WindowWidth() const = 0;
  virtual float WindowHeight() const = 0;
  virtual float Left(TableItem item) const = 0;
  virtual float Top(TableItem item) const = 0;
  virtual float Width(TableItem item) const = 0;
  virtual float Height(TableItem item) const = 0;
  virtual void SetLeft(TableItem item, float twips) = 0;
  virtual void SetTop(TableItem item, float twips) = 0;
  virtual void SetHeight(TableItem item, float twips) = 0;
};

}  // namespace tabrill
