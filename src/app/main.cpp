// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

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
