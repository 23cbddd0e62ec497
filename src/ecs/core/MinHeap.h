// The growing min-heaps: keys only (`MinHeap<>`) and keys carrying objects (`MinHeap<T>`).
#pragma once

#include "ecs/core/BaseHeap.h"

namespace wendle {

/// A growing min-heap whose float keys carry objects of type T: `PushObj`, `PopObj`. It doubles its
/// room when full; a pop of an empty heap raises "Heap is empty!", and the key-only operations
/// raise "Use Push(T, float)!" and "Use PopObj()!". Equal keys: a rising entry passes only a
/// larger parent, a sinking one takes the smaller child, the left one on a tie.
template <class T = void>
class MinHeap final : public ObjHeap<false, T> {
public:
    explicit MinHeap(int initialSize = 0) : ObjHeap<false, T>(initialSize) {}
};

/// A growing min-heap of keys only: `PushValue`, `PopValue`.
template <>
class MinHeap<void> final : public KeyHeap<false> {
public:
    explicit MinHeap(int initialSize = 0) : KeyHeap<false>(initialSize) {}
};

}  // namespace wendle
