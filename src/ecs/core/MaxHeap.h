// The growing max-heaps: keys only (`MaxHeap<>`) and keys carrying objects (`MaxHeap<T>`).
#pragma once

#include "ecs/core/BaseHeap.h"

namespace wendle {

/// A growing max-heap whose float keys carry objects of type T; `MinHeap<T>` with every
/// comparison reversed.
template <class T = void>
class MaxHeap final : public ObjHeap<true, T> {
public:
    explicit MaxHeap(int initialSize = 0) : ObjHeap<true, T>(initialSize) {}
};

/// A growing max-heap of keys only.
template <>
class MaxHeap<void> final : public KeyHeap<true> {
public:
    explicit MaxHeap(int initialSize = 0) : KeyHeap<true>(initialSize) {}
};

}  // namespace wendle
