// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The game's counting tables for a run of the suites. The run's first test builds them and
// writes copies into the folder CTest names in TABRILL_TABLES_COPIES; every other test reads
// them from there rather than build them in its own process, which under the sanitizers takes
// a few seconds of every core, hundreds of times a run. A suite run by hand, without the
// variable, builds them as the game does.
namespace tabrill::testing {

inline constexpr const char* kTablesCopiesVariable = "TABRILL_TABLES_COPIES";

// Where the copy of the game's tables of `final_size` cards lies in `folder`.
std::string TablesCopyPath(const std::string& folder, int final_size);

// Has the strategy library read the game's tables from the copies when the variable names a
// folder; tables it holds no good copy of are built.
void ReadTablesCopiesWhenAsked();

}  // namespace tabrill::testing
