// SPDX-License-Identifier: GPL-3.0-or-later
#include "freed_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tabrill::strategy {

void GiveBackFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void GiveBackFreedMemoryAsItGoes() {
#if defined(__GLIBC__)
  // Fixed limits also turn off the allocator's raising them.
  constexpr int kLimit = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLimit);
  mallopt(M_TRIM_THRESHOLD, kLimit);
#endif
}

}  // namespace tabrill::strategy
