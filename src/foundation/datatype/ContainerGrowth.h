// ContainerGrowth: the one growth rule of the array containers, max(2 x capacity, required).
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace wendle {

/// Growth step shared by the array-backed containers, so every one of them doubles the same way
/// and none overflows an int while doing so.
struct ContainerGrowth {
    ContainerGrowth() = delete;

    /// max(2 x capacity, min); std::length_error when that passes the largest int.
    [[nodiscard]] static int Grown(int capacity, int min) {
        int64_t grown = int64_t{2} * capacity;
        if (grown < min) {
            grown = min;
        }
        if (grown > INT32_MAX) {
            throw std::length_error("container capacity exceeds the largest int");
        }
        return static_cast<int>(grown);
    }

    /// A capacity as a vector length; a negative one raises std::length_error.
    [[nodiscard]] static size_t Length(int capacity) {
        if (capacity < 0) {
            throw std::length_error("container capacity is negative");
        }
        return static_cast<size_t>(capacity);
    }
};

}  // namespace wendle
