// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables_copies.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "count_tables.h"
#include "pay_table.h"

namespace tabrill::testing {
namespace {

using strategy::CountTables;
using strategy::GamePayTable;

// The run's first test: the game's tables built as the game builds them, each copy checked to
// read back as the tables it was made from, then written where the run's other tests read it.
TEST(TablesCopies, AreWrittenForTheRunAndReadBackAsTheTablesTheyCopy) {
  const char* asked = std::getenv(kTablesCopiesVariable);
  const std::filesystem::path folder =
      asked != nullptr && *asked != '\0'
          ? std::filesystem::path(asked)
          : std::filesystem::temp_directory_path() /
                ("tabrill-tables-copies-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  for (const int final_size : {5, 6}) {
    const auto built = CountTables::Build(GamePayTable(), final_size, 0);
    // Written whole under another name, and read back from there, before the run's other tests
    // may read it: none reads half a copy, or one unlike the tables.
    const std::string path = TablesCopyPath(folder.string(), final_size);
    const std::string part = path + ".part";
    {
      std::ofstream out(part, std::ios::binary | std::ios::trunc);
      built->WriteTo(out);
      out.close();
      ASSERT_TRUE(out) << "could not write " << part;
    }
    std::ifstream in(part, std::ios::binary);
    const auto read = CountTables::ReadFrom(in, GamePayTable(), final_size);
    ASSERT_TRUE(read) << final_size << " cards";
    ASSERT_TRUE(*read == *built) << final_size << " cards";
    std::filesystem::rename(part, path);
  }
  if (asked == nullptr || *asked == '\0') std::filesystem::remove_all(folder);
}

// A copy is read only as the tables it copies, whole: anything else is built instead.
TEST(TablesCopies, AreRefusedWhenOfOtherTablesOrNotWhole) {
  const auto five = CountTables::Build(GamePayTable(), 5, 0);
  std::ostringstream written;
  five->WriteTo(written);
  const std::string copy = written.str();
  strategy::PayTable other = GamePayTable();
  other.net[0] += 1;
  struct Case {
    const char* what;
    std::string bytes;
    strategy::PayTable pay;
    int final_size;
  };
  const Case cases[] = {
      {"asked for as six cards", copy, GamePayTable(), 6},
      {"asked for as another pay table", copy, other, 5},
      {"cut short by a byte", copy.substr(0, copy.size() - 1), GamePayTable(), 5},
      {"with a byte more", copy + "x", GamePayTable(), 5},
      {"under another heading", "x" + copy.substr(1), GamePayTable(), 5},
      {"empty", "", GamePayTable(), 5},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.bytes);
    EXPECT_EQ(CountTables::ReadFrom(in, c.pay, c.final_size), nullptr) << c.what;
  }
  std::istringstream whole(copy);
  const auto read = CountTables::ReadFrom(whole, GamePayTable(), 5);
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(*read == *five);
}

}  // namespace
}  // namespace tabrill::testing
