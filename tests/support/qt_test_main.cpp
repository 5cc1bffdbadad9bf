// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>

namespace {

QtMessageHandler standard_handler = nullptr;

// The offscreen platform says so whenever a window asks for what it cannot do; that is noise.
void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith("This plugin does not support")) return;
  standard_handler(type, context, message);
}

}  // namespace

// The window suites run real widgets; listing and running them needs no display.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  standard_handler = qInstallMessageHandler(QuietOffscreen);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
