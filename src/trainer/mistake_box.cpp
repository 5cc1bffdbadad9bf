// SPDX-License-Identifier: GPL-3.0-or-later
#include "mistake_box.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tabrill::trainer {

namespace {

// How often the wait looks whether the tables are ready: far below what a player notices.
constexpr int kWaitPollMs = 20;

}  // namespace

// Blocks in the box's own event loop until it is answered. The buttons belong to the box, so the
// clicked one is compared before the box goes out of scope.
bool MistakeBox::Ask(QWidget* parent, const QString& text, const QString& keep,
                     const QString& back) {
  QMessageBox box(parent);
  box.setObjectName("MistakeBox");
  box.setWindowTitle("Mistake?");
  box.setIcon(QMessageBox::Warning);
  // Plain text shows the caller's words as they are; Qt would otherwise guess whether they are
  // markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  box.setAccessibleName("Mistake?");
  box.setAccessibleDescription(text);
  QPushButton* keep_button = box.addButton(keep, QMessageBox::AcceptRole);
  keep_button->setObjectName("MistakeKeep");
  keep_button->setAccessibleName(keep);
  QPushButton* back_button = box.addButton(back, QMessageBox::RejectRole);
  back_button->setObjectName("MistakeBack");
  back_button->setAccessibleName(back);
  box.setDefaultButton(back_button);
  box.setEscapeButton(back_button);
  box.exec();
  return box.clickedButton() == keep_button;
}

// `ready` is asked once before anything is built, then on each tick of a timer, and the first true
// answer closes the window as accepted.
bool OddsWait::Run(QWidget* parent, const std::function<bool()>& ready) {
  if (ready()) return true;
  QDialog wait(parent);
  wait.setObjectName("OddsWait");
  wait.setWindowTitle("Warn on Mistakes");
  wait.setModal(true);
  // The label, the button and the layouts end up owned by the dialog, which deletes them when it
  // leaves scope.
  auto* label = new QLabel(QStringLiteral("Working out the odds\u2026"), &wait);
  label->setObjectName("OddsWaitText");
  auto* cancel = new QPushButton("Cancel", &wait);
  cancel->setObjectName("OddsWaitCancel");
  auto* layout = new QVBoxLayout(&wait);
  layout->addWidget(label);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  QObject::connect(cancel, &QPushButton::clicked, &wait, &QDialog::reject);
  // The ticks come through the event loop of `exec()`. The lambda holds `ready` by reference,
  // which is sound because the timer dies before this call returns.
  QTimer poll;
  poll.setInterval(kWaitPollMs);
  QObject::connect(&poll, &QTimer::timeout, &wait, [&] {
    if (ready()) wait.accept();
  });
  poll.start();
  return wait.exec() == QDialog::Accepted;
}

}  // namespace tabrill::trainer
