// The sift steps shared by the binary min-heaps, stored 1-based in parallel arrays.
#pragma once

#include <cstddef>

namespace wendle::heap {

/// Places (`value`, `priority`) rising from slot `i`: it passes only a strictly larger parent, so
/// an equal priority stays below the entry pushed before it.
template <class T>
void SiftUp(T* data, float* priority, size_t i, const T& value, float prio) {
    while (i > 1 && prio < priority[i / 2]) {
        data[i] = data[i / 2];
        priority[i] = priority[i / 2];
        i /= 2;
    }
    data[i] = value;
    priority[i] = prio;
}

/// Refills the root of a heap of `n` entries with (`last`, `lastPriority`), the entry taken off
/// its end: the left child wins when strictly smaller, the right child only when strictly smaller
/// than the one chosen.
template <class T>
void SiftDownFromRoot(T* data, float* priority, size_t n, const T& last, float lastPriority) {
    size_t i = 1;
    for (;;) {
        const size_t left = i * 2;
        const size_t right = left + 1;
        size_t chosen = i;
        float chosenPriority = lastPriority;
        if (left <= n && priority[left] < chosenPriority) {
            chosen = left;
            chosenPriority = priority[left];
        }
        if (right <= n && priority[right] < chosenPriority) {
            chosen = right;
        }
        if (chosen == i) {
            break;
        }
        data[i] = data[chosen];
        priority[i] = priority[chosen];
        i = chosen;
    }
    if (n > 0) {
        data[i] = last;
        priority[i] = lastPriority;
    }
}

}  // namespace wendle::heap
