// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QThreadPool>

#include "clock_random.h"
#include "command_line.h"
#include "freed_memory.h"
#include "game_state.h"
#include "parallel.h"
#include "qt_message_boxes.h"
#include "table_window.h"

int main(int argc, char* argv[]) {
  // The counting tables' and the shares' working memory goes back to the system once freed.
  tabrill::strategy::GiveBackFreedMemoryAsItGoes();
  if (const auto status = tabrill::ReadCommandLine(argc, argv)) return *status;
  QApplication app(argc, argv);
  tabrill::DescribeApplication();
  // The background counts (the tables, the odds of every cut, the shares, a chart) run two at a
  // time on three threads each rather than on every core: the game stays within ten threads.
  QThreadPool::globalInstance()->setMaxThreadCount(2);
  tabrill::strategy::LimitThreads(3);
  tabrill::GameState state;
  tabrill::QtMessageBoxes boxes;
  tabrill::ClockRandom random;
  tabrill::TableWindow table(state, boxes, random);
  boxes.SetParent(&table);
  table.showMaximized();
  return app.exec();
}
