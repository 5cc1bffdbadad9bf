// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the three windows beside the table after a scripted session and saves a picture of
// each, to look at them and for the README.
#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTimer>
#include <cstdlib>

#include "how_to_play_window.h"
#include "model_game.h"
#include "pay_table_window.h"
#include "session_record.h"
#include "statistics_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
  tabrill::testing::ModelGame game;
  tabrill::PayTableWindow pay(game.model);
  tabrill::SessionRecord record(game.model, game.state.Money);
  game.Listeners().Add(record);
  tabrill::StatisticsWindow statistics(game.model, record);
  tabrill::HowToPlayWindow help;
  tabrill::testing::PlaySession(game);
  game.StandPat({"QH", "QD", "QC", "5S", "5H"});
  for (QWidget* window : {static_cast<QWidget*>(&pay), static_cast<QWidget*>(&statistics),
                          static_cast<QWidget*>(&help)}) {
    window->show();
  }
  QTimer::singleShot(500, [&] {
    pay.grab().save(dir + "/view-pay-table.png");
    statistics.grab().save(dir + "/view-statistics.png");
    help.grab().save(dir + "/view-how-to-play.png");
    QScrollBar* scroll = help.Text()->verticalScrollBar();
    scroll->setValue(scroll->maximum() / 2);
    help.grab().save(dir + "/view-how-to-play-middle.png");
    scroll->setValue(scroll->maximum());
    help.grab().save(dir + "/view-how-to-play-end.png");
    // A second argument keeps the windows up that many milliseconds more, for a screenshot.
    QTimer::singleShot(argc > 2 ? std::atoi(argv[2]) : 0, &app, &QApplication::quit);
  });
  return app.exec();
}
