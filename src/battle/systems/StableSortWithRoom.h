// A stable sort of a vector that merges through a room vector the caller keeps, so a list sorted
// at every step allocates nothing once the room has grown to the list's size (std::stable_sort
// takes a fresh buffer at every call).
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace wendle {

/// Sorts `list` by `less`, keeping the order of equal elements, as std::stable_sort does. `room`
/// is scratch space: it grows to the list's size and is never shrunk; its contents are unspecified.
template <class T, class Less>
void StableSortWithRoom(std::vector<T>& list, std::vector<T>& room, Less less) {
    constexpr size_t kRun = 16;  // runs sorted by insertion before the merges
    const size_t n = list.size();
    if (n < 2) {
        return;
    }
    for (size_t start = 0; start < n; start += kRun) {
        const size_t end = std::min(start + kRun, n);
        for (size_t i = start + 1; i < end; ++i) {
            // An element moves left only past strictly greater ones, so equal ones keep their order.
            T value = std::move(list[i]);
            size_t j = i;
            for (; j > start && less(value, list[j - 1]); --j) {
                list[j] = std::move(list[j - 1]);
            }
            list[j] = std::move(value);
        }
    }
    if (n <= kRun) {
        return;
    }
    if (room.size() < n) {
        room.resize(n);
    }
    T* from = list.data();
    T* to = room.data();
    for (size_t width = kRun; width < n; width *= 2) {
        for (size_t lo = 0; lo < n; lo += 2 * width) {
            const size_t mid = std::min(lo + width, n);
            const size_t hi = std::min(lo + 2 * width, n);
            // std::merge takes from the first range on ties: stable.
            std::merge(std::make_move_iterator(from + lo), std::make_move_iterator(from + mid),
                       std::make_move_iterator(from + mid), std::make_move_iterator(from + hi), to + lo, less);
        }
        std::swap(from, to);
    }
    if (from != list.data()) {
        std::move(from, from + n, list.data());
    }
}

}  // namespace wendle
