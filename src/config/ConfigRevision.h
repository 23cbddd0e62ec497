// A count of the changes of the config registry: a table entered, the tables cleared or loaded
// again, a registry made or ended. A value derived from config rows may be kept while it reads the
// same; loaded rows never change in place.
#pragma once

#include <atomic>
#include <cstdint>

namespace wendle {

class ConfigRevision {
public:
    [[nodiscard]] static uint64_t Current() { return count_.load(std::memory_order_relaxed); }
    static void Bump() { count_.fetch_add(1, std::memory_order_relaxed); }

private:
    static inline std::atomic<uint64_t> count_{1};
};

}  // namespace wendle
