// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>

#include "tables_copies.h"

namespace {

QtMessageHandler standard_handler = nullptr;

// The offscreen platform says so whenever a window asks for what it cannot do; that is noise.
void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith("This plugin does not support")) return;
  standard_handler(type, context, message);
}

}  // namespace

// The window suites run real widgets; listing and running them needs no display. The game's
// tables are read from the run's copies when CTest names them.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  tabrill::testing::ReadTablesCopiesWhenAsked();
  standard_handler = qInstallMessageHandler(QuietOffscreen);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
