// The clamped read of per-level arrays that the config rows share.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace wendle {

/// The element at `index` of a per-level array: 0 for an empty array, index 0 for a negative
/// index, the last element for an index past the end (levels above the table keep the top value).
template <class T>
[[nodiscard]] T ClampedRead(const std::vector<T>& values, int64_t index) {
    if (values.empty()) {
        return T{};
    }
    if (index < 0) {
        return values.front();
    }
    if (static_cast<uint64_t>(index) >= values.size()) {
        return values.back();
    }
    return values[static_cast<size_t>(index)];
}

/// The same for an array that can be null.
template <class T>
[[nodiscard]] T ClampedRead(const std::shared_ptr<std::vector<T>>& values, int64_t index) {
    return values ? ClampedRead(*values, index) : T{};
}

}  // namespace wendle
