// The walk lock of the link lists: a count of the walks in progress, during which removing is refused.
#pragma once

#include <cstdint>

namespace wendle::detail {

/// Raises a list's walk count for the duration of one walk. Lowered however the walk ends, so a
/// throwing action cannot lock the list for good; nested walks add up.
class WalkLock {
public:
    explicit WalkLock(int32_t& depth) : depth_(depth) { ++depth_; }
    ~WalkLock() { --depth_; }
    WalkLock(const WalkLock&) = delete;
    WalkLock& operator=(const WalkLock&) = delete;

private:
    int32_t& depth_;  // the list's count of walks in progress
};

}  // namespace wendle::detail
