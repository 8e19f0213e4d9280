#pragma once
#include <cstddef>

// Memory asked of the system in huge pages where it gives them: filling it then takes a page
// fault every 2 MiB instead of every 4 KiB, and a page fault costs as much as reading several
// rows (far more on a virtual machine).
inline constexpr std::size_t kHugePageBytes = std::size_t(2) << 20;

// A block of a multiple of kHugePageBytes, aligned to kHugePageBytes; throws std::bad_alloc.
// Given back with std::free.
void* AllocateHugePages(std::size_t bytes);

// Blocks of one huge page that one user is done with, for the next user of the process to
// fill without the system zeroing fresh pages for it (on a virtual machine that costs about
// as much as filling them). A block from TakeHugePage is one given back earlier, else a new
// one; it is given back with GiveBackHugePage, or with std::free. The spare blocks are kept up
// to kSpareHugePagesLimit bytes; further ones go back to the system. Thread-safe.
inline constexpr std::size_t kSpareHugePagesLimit = std::size_t(256) << 20;
void* TakeHugePage();
void GiveBackHugePage(void* block);
// The bytes of spare blocks kept now.
std::size_t SpareHugePageBytes();
