// SPDX-License-Identifier: GPL-3.0-or-later
#include "pay_table_access.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tabrill {

namespace {

// Presents a grid of plain labels to a screen reader as a table with headings, cells and at most
// one selected row. Constructing a PayTableAccess installs a factory and leaves the object under
// the lines widget by a fixed name; when Qt asks for an interface, the factory finds that object
// through the widget, or through a label's parent, and builds the table or cell interface over it.
// Both interfaces keep no copy of the table or of the mark but ask the access at each call, so
// SetScored only has to store the row and send the events.
const char kAccessName[] = "PayTableAccess";

// One label of the lines: a cell of its row, or the heading of its column.
class PayCellAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface {
 public:
  PayCellAccessible(QLabel* label, const PayTableAccess& access)
      : QAccessibleWidget(label), access_(access) {}

  // The cast to the cell base has to come before the conversion to void*: with two bases that part
  // of the object has its own address, and the caller casts the bare pointer straight back to it.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QAccessible::Role role() const override {
    int row = 0;
    int column = 0;
    // Find gives row -1 for a heading, which is all that tells it from a cell.
    if (access_.Find(*object(), row, column) && row < 0) return QAccessible::ColumnHeader;
    return QAccessible::Cell;
  }
  QString text(QAccessible::Text kind) const override {
    const QString shown = static_cast<const QLabel*>(object())->text();
    int row = 0;
    int column = 0;
    // The test for row >= 0 matters when nothing is scored: Scored() is then -1, the same as the
    // row of a heading, and the headings would otherwise count as scored.
    const bool scored = access_.Find(*object(), row, column) && row >= 0 && row == access_.Scored();
    if (kind == QAccessible::Name) {
      // Only the first cell speaks the mark in its name, as in "Lower pair, or nothing, the hand
      // just scored"; the other two carry it in their description.
      return scored && column == 0 ? shown + ", the hand just scored" : shown;
    }
    if (kind == QAccessible::Description) {
      return scored ? QStringLiteral("The hand just scored") : QString();
    }
    return QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // Selectable tells a reader that the selected state has meaning here, though the table refuses
    // requests to move it.
    state.selectable = true;
    state.selected = isSelected();
    return state;
  }

  bool isSelected() const override {
    int row = 0;
    int column = 0;
    return access_.Find(*object(), row, column) && row >= 0 && row == access_.Scored();
  }
  QList<QAccessibleInterface*> columnHeaderCells() const override {
    QList<QAccessibleInterface*> cells;
    int row = 0;
    int column = 0;
    // A heading has no heading over it, so for one the list stays empty.
    if (access_.Find(*object(), row, column) && row >= 0) {
      cells << QAccessible::queryAccessibleInterface(
          access_.Headings()[static_cast<std::size_t>(column)]);
    }
    return cells;
  }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override {
    int row = 0;
    int column = 0;
    return access_.Find(*object(), row, column) ? column : -1;
  }
  // Gives -1 both for a heading and for a label that is not in the table.
  int rowIndex() const override {
    int row = 0;
    int column = 0;
    return access_.Find(*object(), row, column) ? row : -1;
  }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override {
    return QAccessible::queryAccessibleInterface(&access_.Lines());
  }

 private:
  const PayTableAccess& access_;
};

// The lines as a table: its children are the headings, then the cells row by row.
class PayLinesAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  PayLinesAccessible(QWidget* lines, const PayTableAccess& access)
      : QAccessibleWidget(lines, QAccessible::Table), access_(access) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return QStringLiteral("Pay table");
    return QAccessibleWidget::text(kind);
  }
  // The headings count as one more row: ten rows of three columns make (10 + 1) * 3 = 33 children.
  int childCount() const override { return (rowCount() + 1) * columnCount(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // Taking one off the quotient gives the headings row -1. Of three columns, index 2 is the last
    // heading, and index 7 is row 7 / 3 - 1 = 1, column 7 % 3 = 1.
    const int row = index / columnCount() - 1;
    const int column = index % columnCount();
    return row < 0 ? Of(access_.Headings()[static_cast<std::size_t>(column)]) : cellAt(row, column);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    int row = 0;
    int column = 0;
    if (child == nullptr || child->object() == nullptr ||
        !access_.Find(*child->object(), row, column)) {
      return -1;
    }
    // The inverse of child(): row 1, column 1 gives (1 + 1) * 3 + 1 = 7, and a heading's row of -1
    // gives its bare column.
    return (row + 1) * columnCount() + column;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    return Of(access_.Rows()[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
  }
  int selectedCellCount() const override { return access_.Scored() >= 0 ? columnCount() : 0; }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> cells;
    for (int column = 0; access_.Scored() >= 0 && column < columnCount(); ++column) {
      cells << cellAt(access_.Scored(), column);
    }
    return cells;
  }
  QString columnDescription(int column) const override {
    if (column < 0 || column >= columnCount()) return {};
    return access_.Headings()[static_cast<std::size_t>(column)]->text();
  }
  // The text of the first label, the hand, stands for the whole row.
  QString rowDescription(int row) const override {
    if (row < 0 || row >= rowCount()) return {};
    return access_.Rows()[static_cast<std::size_t>(row)][0]->text();
  }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return access_.Scored() >= 0 ? 1 : 0; }
  int columnCount() const override { return static_cast<int>(access_.Headings().size()); }
  int rowCount() const override { return static_cast<int>(access_.Rows().size()); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override {
    if (access_.Scored() < 0) return {};
    return {access_.Scored()};
  }
  bool isColumnSelected(int /*column*/) const override { return false; }
  bool isRowSelected(int row) const override { return row >= 0 && row == access_.Scored(); }
  // The mark is the game's, never the reader's to move.
  bool selectRow(int /*row*/) override { return false; }
  bool selectColumn(int /*column*/) override { return false; }
  bool unselectRow(int /*row*/) override { return false; }
  bool unselectColumn(int /*column*/) override { return false; }
  // Nothing to refresh, as no cells are cached here.
  void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override {}

 private:
  static QAccessibleInterface* Of(QLabel* label) {
    return QAccessible::queryAccessibleInterface(label);
  }

  const PayTableAccess& access_;
};

// Qt asks with the class name of the object and then of its base classes, so null here means only
// that this factory has no answer and the search goes on. Ordinary labels and widgets elsewhere in
// the program pass through here too and must get null.
QAccessibleInterface* PayTableInterface(const QString& class_name, QObject* object) {
  if (!object->isWidgetType()) return nullptr;
  if (class_name == QLatin1String("QLabel")) {
    // A label is recognized only as a direct child of the lines widget, since the access is looked
    // up on its parent.
    const PayTableAccess* access =
        object->parent() != nullptr ? PayTableAccess::Of(*object->parent()) : nullptr;
    int row = 0;
    int column = 0;
    if (access == nullptr || !access->Find(*object, row, column)) return nullptr;
    return new PayCellAccessible(static_cast<QLabel*>(object), *access);
  }
  if (class_name == QLatin1String("QWidget")) {
    const PayTableAccess* access = PayTableAccess::Of(*object);
    if (access == nullptr) return nullptr;
    return new PayLinesAccessible(static_cast<QWidget*>(object), *access);
  }
  return nullptr;
}

// An interface made before the access existed (a label tells of its text as it is made) is
// dropped, so that the next question makes the one above.
void ForgetEarlierInterface(QObject& object) {
  // The query itself makes an interface where none is cached. By now the factory answers for these
  // objects, so a fresh one is already of the right kind and is kept by the test below.
  QAccessibleInterface* earlier = QAccessible::queryAccessibleInterface(&object);
  if (earlier == nullptr) return;
  if (dynamic_cast<PayCellAccessible*>(earlier) != nullptr ||
      dynamic_cast<PayLinesAccessible*>(earlier) != nullptr) {
    return;
  }
  QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(earlier));
}

}  // namespace

PayTableAccess::PayTableAccess(QWidget& lines, const Row& headings, std::vector<Row> rows)
    : QObject(&lines), lines_(lines), headings_(headings), rows_(std::move(rows)) {
  // The name, the factory and the stored labels must all be in place before the first
  // ForgetEarlierInterface: its query goes through Of and Find, and without them would only make
  // the plain interface again.
  setObjectName(kAccessName);
  static const bool installed = [] {
    QAccessible::installFactory(&PayTableInterface);
    return true;
  }();
  (void)installed;
  ForgetEarlierInterface(lines_);
  for (QLabel* label : headings_) ForgetEarlierInterface(*label);
  for (const Row& row : rows_) {
    for (QLabel* label : row) ForgetEarlierInterface(*label);
  }
}

PayTableAccess* PayTableAccess::Of(const QObject& lines) {
  // Direct children only, so that a widget further up, such as the window, is not taken for the
  // table because the access lies somewhere below it.
  return lines.findChild<PayTableAccess*>(kAccessName, Qt::FindDirectChildrenOnly);
}

// Compares addresses, not texts. When it returns false, row and column are left as they were.
bool PayTableAccess::Find(const QObject& label, int& row, int& column) const {
  for (std::size_t c = 0; c < headings_.size(); ++c) {
    if (headings_[c] == &label) {
      row = -1;
      column = static_cast<int>(c);
      return true;
    }
  }
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    for (std::size_t c = 0; c < rows_[r].size(); ++c) {
      if (rows_[r][c] == &label) {
        row = static_cast<int>(r);
        column = static_cast<int>(c);
        return true;
      }
    }
  }
  return false;
}

void PayTableAccess::SetScored(int row) {
  if (row == scored_) return;
  const int before = scored_;
  // Stored before anyone is told, because a reader may answer an event by asking for the state at
  // once. Both the old row and the new one are told, as each has changed.
  scored_ = row;
  TellScored(before);
  TellScored(scored_);
}

void PayTableAccess::TellScored(int row) {
  // Lets SetScored pass -1 for no row, before or after.
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  for (QLabel* label : rows_[static_cast<std::size_t>(row)]) {
    QAccessible::State changed;
    // The event names which state flag changed, not its new value, so the same one serves for a
    // row gaining the mark and a row losing it; the reader then asks state().
    changed.selected = true;
    QAccessibleStateChangeEvent state(label, changed);
    QAccessible::updateAccessibility(&state);
    QAccessibleEvent description(label, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
  }
  // Only the first cell's name depends on the mark, so only that one is announced.
  QAccessibleEvent name(rows_[static_cast<std::size_t>(row)][0], QAccessible::NameChanged);
  QAccessible::updateAccessibility(&name);
}

}  // namespace tabrill
