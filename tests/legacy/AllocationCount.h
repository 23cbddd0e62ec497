// Counting heap allocations in the legacy tests: the test program replaces the global operator new and counts per
// thread, except under the address sanitizer.
#pragma once

#include <cstdint>

namespace wendle::legacy::test {

/// False where the program keeps the standard operator new (under the address sanitizer).
[[nodiscard]] bool AllocationsCounted();
/// Heap allocations through operator new made by the calling thread so far; 0 when not counted.
[[nodiscard]] int64_t AllocationsSoFar();

}  // namespace wendle::legacy::test
