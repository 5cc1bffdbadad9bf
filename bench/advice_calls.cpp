// SPDX-License-Identifier: GPL-3.0-or-later
// Gives advice for a number of hands and nothing else, so that a profiler counting instructions
// (scripts/advice-instructions runs it under callgrind) sees only the advice: a measure of its
// cost that does not vary with the machine's clock as a timed benchmark does.
//
//   tabrill_advice_calls SEEN SETTING CALLS   (SETTING: plain, cut45 or random)
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "advice.h"
#include "deals.h"

int main(int argc, char** argv) {
  using namespace tabrill::strategy;
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s SEEN plain|cut45|random CALLS\n", argv[0]);
    return 2;
  }
  const int seen = std::atoi(argv[1]);
  const std::string_view setting = argv[2];
  const int calls = std::atoi(argv[3]);
  if (seen < 0 || seen > 5 || calls < 1 ||
      (setting != "plain" && setting != "cut45" && setting != "random")) {
    std::fprintf(stderr, "usage: %s SEEN plain|cut45|random CALLS\n", argv[0]);
    return 2;
  }
  const Situation situation = setting == "plain"   ? Situation::NoBonus()
                              : setting == "cut45" ? Situation::FixedCut(45)
                                                   : Situation::RandomCut();
  const AdviceTables tables = TablesFor(GamePayTable(), situation);
  const auto& deals = ShuffledDeals();  // the same hands as the timed benchmark
  std::int64_t sum = 0;
  for (int call = 0; call < calls; ++call) {
    const auto& deal = deals[static_cast<std::size_t>(call) % deals.size()];
    DealtHand dealt{};
    std::copy_n(deal.begin(), kHandSize, dealt.begin());
    sum +=
        Advise(dealt,
               std::span<const CardCode>(deal.data() + kHandSize, static_cast<std::size_t>(seen)),
               situation, tables)
            .holds[0]
            .numerator;
  }
  std::printf("%lld\n", static_cast<long long>(sum));  // so that no call is left out
  return 0;
}
