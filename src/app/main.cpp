// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QPixmapCache>
#include <QSettings>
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
  // The style draws each button's face once per size, state and palette and keeps it. Every
  // box and bonus offer comes with a palette of its own, so a long run would keep thousands of
  // faces no window shows again, up to Qt's 10 MB; 1 MB holds those of every window open (about
  // 0.3 MB) with room.
  QPixmapCache::setCacheLimit(1024);
  display_watch.Opened();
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
