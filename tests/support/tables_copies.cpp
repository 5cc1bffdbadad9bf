// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables_copies.h"

#include <cstdlib>
#include <fstream>
#include <memory>

#include "count_tables.h"
#include "pay_table.h"

namespace tabrill::testing {

// Names a copy by its final size alone, so 5 gives "game-5-cards.tables" in the folder; the source
// set below hands such copies to the strategy library.
std::string TablesCopyPath(const std::string& folder, int final_size) {
  return folder + "/game-" + std::to_string(final_size) + "-cards.tables";
}

void ReadTablesCopiesWhenAsked() {
  const char* folder = std::getenv(kTablesCopiesVariable);
  if (folder == nullptr || *folder == '\0') return;
  // Owns its folder name, as getenv's buffer may change before a later call.
  strategy::SetTablesSource([folder = std::string(folder)](const strategy::PayTable& pay,
                                                           int final_size)
                                -> std::unique_ptr<strategy::CountTables> {
    // The file name doesn't tell pay tables apart, so others stop here.
    if (pay != strategy::GamePayTable()) return nullptr;
    std::ifstream in(TablesCopyPath(folder, final_size), std::ios::binary);
    if (!in) return nullptr;
    return strategy::CountTables::ReadFrom(in, pay, final_size);
  });
}

}  // namespace tabrill::testing
