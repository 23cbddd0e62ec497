// IRandom: the one operation every random source offers.
#pragma once

#include <cstdint>

namespace wendle {

/// A source of raw random draws. Both sources return only non-negative values.
class IRandom {
public:
    virtual ~IRandom() = default;
    /// One raw draw, never negative.
    [[nodiscard]] virtual int64_t NextRandom() = 0;
};

}  // namespace wendle
