// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace tabrill {

// Answers --help and --version, and refuses what the game does not know, before any window
// exists, so both work without a display. Qt's own options (-platform, -style, ...) pass
// through to QApplication. Returns the exit status when the program should end here, nothing
// when the game should start.
std::optional<int> ReadCommandLine(int argc, char** argv);

// Gives the running application its name, version and desktop entry, so that window managers
// match the table window to the menu entry and its icon. Call once QApplication exists.
void DescribeApplication();

// Stands by while QApplication opens the display. Should Qt fail to open it, it ends the
// program with one line on stderr naming the display it could not open (the -display option,
// else $DISPLAY, or the platform asked for) and status 1, in place of Qt's abort; what Qt says
// on the way is held back, and let through once the display is open.
class DisplayWatch {
 public:
  DisplayWatch(int argc, char** argv);
  ~DisplayWatch();
  DisplayWatch(const DisplayWatch&) = delete;
  DisplayWatch& operator=(const DisplayWatch&) = delete;

  // The display is open: Qt's messages go their usual way again.
  void Opened() const;

  // The line the game ends with when it cannot open the display, e.g. "tabrill: cannot open
  // the display \":55\"".
  static QString FailureLine(int argc, char** argv);
};

}  // namespace tabrill
