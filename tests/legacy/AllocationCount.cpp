// The legacy test program's global operator new, counting the allocations of each thread. Under the address
// sanitizer its own allocator stays in charge and nothing is counted.
#include "legacy/AllocationCount.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define WENDLE_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WENDLE_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef WENDLE_COUNT_ALLOCATIONS
#define WENDLE_COUNT_ALLOCATIONS 1
#endif

namespace wendle::legacy::test {
namespace {

thread_local int64_t t_allocations = 0;

}  // namespace

bool AllocationsCounted() { return WENDLE_COUNT_ALLOCATIONS != 0; }

int64_t AllocationsSoFar() { return t_allocations; }

}  // namespace wendle::legacy::test

#if WENDLE_COUNT_ALLOCATIONS
__attribute__((noinline)) void* operator new(std::size_t size) {
    ++wendle::legacy::test::t_allocations;
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
// Out of line, so the compiler does not pair a new-expression with the free() inside.
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif
