#pragma once
#include <cstddef>

// Memory asked of the system in huge pages where it gives them: filling it then takes a page
// fault every 2 MiB instead of every 4 KiB, and a page fault costs as much as reading several
// rows (far more on a virtual machine).
inline constexpr std::size_t kHugePageBytes = std::size_t(2) << 20;

// A block of a multiple of kHugePageBytes, aligned to kHugePageBytes; throws std::bad_alloc.
// Given back with std::free.
void* AllocateHugePages(std::size_t bytes);
