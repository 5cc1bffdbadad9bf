// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

}  // namespace tabrill
