#pragma once
// Counts heap allocations made by the benchmark process, so a benchmark can report allocations per item.
#include <cstddef>

namespace sixages::bench {
/// Number of operator new calls since the program started.
std::size_t AllocationCount();
}  // namespace sixages::bench
