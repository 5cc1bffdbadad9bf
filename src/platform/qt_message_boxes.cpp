// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "qt_text.h"

namespace tabrill {

namespace {

// Shows a modal message box and reports the player's choice as a BoxAnswer. Show() derives icon,
// buttons and dismiss answer from the style and blocks in exec() until the box closes.
// FromButton() then translates the pressed button, with the dismiss answer standing in for one it
// has no case for.
BoxAnswer FromButton(QMessageBox::StandardButton button, QMessageBox::StandardButton dismiss) {
  switch (button) {
    case QMessageBox::Ok:
      return BoxAnswer::Ok;
    case QMessageBox::Cancel:
      return BoxAnswer::Cancel;
    case QMessageBox::Yes:
      return BoxAnswer::Yes;
    case QMessageBox::No:
      return BoxAnswer::No;
    default:
      // The recursion ends: dismiss is tried next, and if that has no case either, Ok, which has
      // one.
      return FromButton(dismiss, QMessageBox::Ok);
  }
}

}  // namespace

BoxAnswer QtMessageBoxes::Show(std::string_view text, BoxStyle style, std::string_view title) {
  QMessageBox box(parent_);
  box.setWindowTitle(ToQString(title.empty() ? kAppTitle : title));
  box.setText(ToQString(text));
  // These two defaults serve the styles with a single button; the others override both together,
  // so dismiss is always among the buttons shown.
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  QMessageBox::StandardButton dismiss = QMessageBox::Ok;  // what closing the box counts as
  switch (style) {
    case BoxStyle::Ok:
      box.setIcon(QMessageBox::NoIcon);
      break;
    case BoxStyle::OkStop:
      box.setIcon(QMessageBox::Critical);
      break;
    case BoxStyle::OkCancelStop:
      box.setIcon(QMessageBox::Critical);
      buttons = QMessageBox::Ok | QMessageBox::Cancel;
      dismiss = QMessageBox::Cancel;
      break;
    case BoxStyle::OkExclamation:
      box.setIcon(QMessageBox::Warning);
      break;
    case BoxStyle::YesNoQuestion:
      box.setIcon(QMessageBox::Question);
      buttons = QMessageBox::Yes | QMessageBox::No;
      dismiss = QMessageBox::No;
      break;
    case BoxStyle::YesNoExclamation:
      box.setIcon(QMessageBox::Warning);
      buttons = QMessageBox::Yes | QMessageBox::No;
      dismiss = QMessageBox::No;
      break;
  }
  box.setStandardButtons(buttons);
  box.setEscapeButton(dismiss);
  // Return accepts while Escape declines: a Yes/No box gives Yes for the one and No for the other.
  box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
  box.exec();
  QAbstractButton* pressed = box.clickedButton();
  return FromButton(pressed != nullptr ? box.standardButton(pressed) : dismiss, dismiss);
}

}  // namespace tabrill
