// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QSettings>

#include "clock_random.h"
#include "command_line.h"
#include "game_state.h"
#include "qt_message_boxes.h"
#include "table_window.h"

int main(int argc, char* argv[]) {
  if (const auto status = tabrill::ReadCommandLine(argc, argv)) return *status;
  // Where no display can be opened, Qt ends the program with abort() and a page of advice;
  // the game ends instead with one line naming the display, and status 1.
  const tabrill::DisplayWatch display_watch(argc, argv);
  // The game keeps nothing between runs, but Qt's file dialog (Save Hands…) would store its
  // last folder and history in the user's QtProject.conf and read them the next time. Qt's own
  // settings are sent under /dev/null, where no file can be made, read or left behind; the
  // dialog still recalls its last folder for the rest of the run.
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
  }
  QApplication app(argc, argv);
  display_watch.Opened();
  tabrill::DescribeApplication();
  tabrill::GameState state;
  tabrill::QtMessageBoxes boxes;
  tabrill::ClockRandom random;
  tabrill::TableWindow table(state, boxes, random);
  boxes.SetParent(&table);
  table.showMaximized();
  return app.exec();
}
