// A count of the changes of the home-base state that derived panel values read besides the
// building's own row and level: the owned map buffs and their records, the buildings registry and
// the base centre's level. A value kept with the count it was made at is made again once the
// count differs. Server records are replaced by pushes, never edited in place, so a change that
// goes through the managers is a change the count sees.
#pragma once

#include <atomic>
#include <cstdint>

namespace wendle {

class HomeBaseRevision {
public:
    [[nodiscard]] static uint64_t Current() { return count_.load(std::memory_order_relaxed); }
    static void Bump() { count_.fetch_add(1, std::memory_order_relaxed); }

private:
    static inline std::atomic<uint64_t> count_{1};
};

}  // namespace wendle
