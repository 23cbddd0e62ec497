// One shared, immutable zero-length array per element type, so no code allocates its own.
#pragma once

#include <vector>

namespace wendle {

/// `EmptyArray<T>::Get()`: the zero-length array of T; every call returns the same object.
template <class T>
struct EmptyArray {
    EmptyArray() = delete;
    [[nodiscard]] static const std::vector<T>& Get() {
        static const std::vector<T> empty;
        return empty;
    }
};

/// `EmptyArray2D<T>::Get()`: the two-dimensional array of T with both lengths 0.
template <class T>
struct EmptyArray2D {
    EmptyArray2D() = delete;
    [[nodiscard]] static const std::vector<std::vector<T>>& Get() {
        static const std::vector<std::vector<T>> empty;
        return empty;
    }
};

}  // namespace wendle
