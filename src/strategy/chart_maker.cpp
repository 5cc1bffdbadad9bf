// SPDX-License-Identifier: GPL-3.0-or-later
// tabrill_chart_maker: works out the game's strategy charts, one for each of its situations,
// and the game's returns at every setting, and writes them as C++ (stored_game_charts.cpp) for
// StoredGameChart and kStoredGameReturns. Doubles are written in hexadecimal, so that what is
// stored is what was worked out to the last bit.
#include <cstdio>
#include <string>

#include "game_returns.h"
#include "pay_table.h"
#include "stored_charts.h"
#include "strategy_chart.h"

namespace {

using tabrill::strategy::ChartLine;
using tabrill::strategy::StrategyChart;

// A C++ string literal of the text: quotes and backslashes escaped, and every byte outside
// printable ASCII written in octal.
std::string Literal(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte >= 0x7f) {
      char octal[8];
      std::snprintf(octal, sizeof octal, "\\%03o", byte);
      out += octal;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string Hex(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%a", value);
  return text;
}

}  // namespace

int main() {
  namespace strategy = tabrill::strategy;
  const std::vector<strategy::Situation> situations = strategy::GameChartSituations();
  std::string lines, patterns, charts;
  unsigned line_count = 0, pattern_count = 0;
  for (const strategy::Situation& situation : situations) {
    std::fprintf(stderr, "tabrill_chart_maker: chart %zu of %zu\n",
                 static_cast<std::size_t>(&situation - situations.data()) + 1, situations.size());
    const StrategyChart chart = strategy::BuildStrategyChart(strategy::GamePayTable(), situation);
    charts += "    {{";
    for (int draws = 0; draws <= strategy::kHandSize; ++draws) {
      charts += (draws ? ", " : "") + std::to_string(situation.BonusChanceIn52(draws));
    }
    charts += "}, " + Hex(chart.chart_return) + ", " + Hex(chart.best_return) + ", " +
              std::to_string(line_count) + ", " + std::to_string(chart.Lines().size()) + "},\n";
    for (const ChartLine& line : chart.Lines()) {
      lines += "    {" + Literal(line.hold) + ", " + Hex(line.value) + ", " + Hex(line.share) +
               ", " + std::to_string(pattern_count) + ", " + std::to_string(line.patterns.size()) +
               "},\n";
      patterns += "   ";
      for (const std::uint32_t key : line.patterns) patterns += " " + std::to_string(key) + "u,";
      patterns += "\n";
      pattern_count += static_cast<unsigned>(line.patterns.size());
      ++line_count;
    }
  }
  std::fprintf(stderr, "tabrill_chart_maker: the returns\n");
  const strategy::GameReturns returns = strategy::ComputeGameReturns(strategy::GamePayTable());
  std::string cuts;
  for (std::size_t n = 0; n < returns.cut.size(); ++n) {
    cuts += (n % 4 == 0 ? "\n     " : "") + std::string(" ") + Hex(returns.cut[n]) + ",";
  }
  std::printf(
      "// SPDX-License-Identifier: GPL-3.0-or-later\n"
      "// The game's strategy charts as BuildStrategyChart works them out, and its returns as\n"
      "// ComputeGameReturns works them out, written by tabrill_chart_maker; not to be edited.\n"
      "// Written again with\n"
      "//   build/src/strategy/tabrill_chart_maker > src/strategy/stored_game_charts.cpp\n"
      "// clang-format off\n"
      "#include \"stored_charts.h\"\n\n"
      "namespace tabrill::strategy {\n\n"
      "const StoredLine kStoredLines[] = {\n%s};\n\n"
      "const unsigned kStoredPatterns[] = {\n%s};\n\n"
      "const StoredChart kStoredCharts[] = {\n%s};\n\n"
      "const unsigned kStoredChartCount = %zu;\n\n"
      "const GameReturns kStoredGameReturns = {%s, %s, {%s\n}};\n\n"
      "}  // namespace tabrill::strategy\n",
      lines.c_str(), patterns.c_str(), charts.c_str(), situations.size(),
      Hex(returns.plain).c_str(), Hex(returns.random).c_str(), cuts.c_str());
  return 0;
}
