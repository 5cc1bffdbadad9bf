// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QPushButton>
#include <QWidget>

// The least a Qt Widgets program can show: one maximized window with one button.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Bare window");
  QPushButton button("Button", &window);
  button.move(20, 20);
  window.showMaximized();
  return app.exec();
}
