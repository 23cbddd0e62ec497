// The name of one started routine, apart from the scheduler so that the headers that hand it
// out (components) need not include the scheduler.
#pragma once

#include <cstdint>

namespace eng {

/// Names one started routine, for stopping it.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace eng
