// A process-wide count of the changes of one source that kept values are derived from. A value
// kept with the count it was made at is made again once the count differs. Each source is its
// own `Tag`, so the counts never mix.
#pragma once

#include <atomic>
#include <cstdint>

namespace wendle {

template <class Tag>
class RevisionCounter;

/// Moves whenever any RevisionCounter moves: a value kept from several sources tests one count
/// rather than each of theirs (and may be made again for a change of a source it does not read).
class AnyRevision {
public:
    [[nodiscard]] static uint64_t Current() { return count_.load(std::memory_order_relaxed); }

private:
    template <class Tag>
    friend class RevisionCounter;
    static inline std::atomic<uint64_t> count_{1};
};

template <class Tag>
class RevisionCounter {
public:
    [[nodiscard]] static uint64_t Current() { return count_.load(std::memory_order_relaxed); }
    static void Bump() {
        count_.fetch_add(1, std::memory_order_relaxed);
        AnyRevision::count_.fetch_add(1, std::memory_order_relaxed);
    }

private:
    static inline std::atomic<uint64_t> count_{1};
};

}  // namespace wendle
