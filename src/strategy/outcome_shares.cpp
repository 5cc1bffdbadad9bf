// SPDX-License-Identifier: GPL-3.0-or-later
#include "outcome_shares.h"

#include "return_table.h"

namespace tabrill::strategy {

// Computes the full return table, then copies out the probability of each row, so entry c of the
// result is the share of row c and the rest of the table is dropped.
std::array<double, kHandClassCount> OutcomeShares(const PayTable& pay, const Situation& situation,
                                                  const ReturnsOptions& options) {
  const ReturnTable table = ComputeReturnTable(pay, situation, options);
  std::array<double, kHandClassCount> shares{};
  for (int c = 0; c < kHandClassCount; ++c) {
    shares[static_cast<std::size_t>(c)] = table.rows[static_cast<std::size_t>(c)].probability;
  }
  return shares;
}

}  // namespace tabrill::strategy
