// SPDX-License-Identifier: GPL-3.0-or-later
// The one file of a target that only makes the precompiled Qt headers its kind of target uses.
namespace tabrill {
int HeaderHost() { return 0; }
}  // namespace tabrill
