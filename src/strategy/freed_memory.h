// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabrill::strategy {

// Gives the system back the memory the program has freed but the allocator still holds, on
// every thread's heap: after a large count, whose tables are gone, the program is as small as
// what it keeps.
void GiveBackFreedMemory();

// Sets the allocator to give freed memory back to the system as it goes, for a program that
// runs for hours while large counts come and go: blocks of 128 KB or more are mapped on their
// own and unmapped when freed, and a heap's free top beyond 128 KB is trimmed. (By default the
// allocator raises both limits once a large block is freed, and then keeps blocks that large.)
// Called first thing in main.
void GiveBackFreedMemoryAsItGoes();

// Gives back the freed memory when it goes out of scope, however the scope ends.
class FreedMemoryGivenBack {
 public:
  FreedMemoryGivenBack() = default;
  FreedMemoryGivenBack(const FreedMemoryGivenBack&) = delete;
  FreedMemoryGivenBack& operator=(const FreedMemoryGivenBack&) = delete;
  ~FreedMemoryGivenBack() { GiveBackFreedMemory(); }
};

}  // namespace tabrill::strategy
