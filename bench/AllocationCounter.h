#pragma once

#include <cstdint>

// Counts every operator new of the benchmark program, so a benchmark can report the heap
// allocations of the work it measures (the frame loop should make none in the steady state).
namespace bench {
std::uint64_t AllocationCount();
}  // namespace bench
