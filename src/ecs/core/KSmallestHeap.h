// The bounded heaps that keep the k smallest keys pushed into them, largest of them on top.
#pragma once

#include <vector>

#include "ecs/core/BaseHeap.h"

namespace wendle {

namespace heap_detail {

/// The bounded push and pop shared by both forms; `Put(slot, key, obj)` writes one entry.
struct KSmallestRules {
    template <class H, class PutFn>
    static void Push(H& self, float key, PutFn put) {
        if (self.maxSize == 0) {
            return;  // room for nothing: every key is dropped
        }
        if (self.nodesCount < self.maxSize) {
            ++self.nodesCount;
            put(self.nodesCount);
            H::template BubbleUp<true>(self, self.nodesCount);
        } else if (self.heap[1] >= key) {
            put(1);  // an equal key replaces the head
            H::template BubbleDown<true>(self, 1);
        }
    }
};

}  // namespace heap_detail

/// Keeps the k smallest keys pushed into it (k its capacity, never grown); the largest of them is
/// the head, so a new key replaces the head when it is not larger.
template <class T = void>
class KSmallestHeap final : public BaseHeap {
public:
    explicit KSmallestHeap(int capacity) : BaseHeap(capacity), objs(static_cast<size_t>(maxSize) + 1) {}

    void Swap(int a, int b) override {
        BaseHeap::Swap(a, b);
        tempObjs = objs[static_cast<size_t>(a)];
        objs[static_cast<size_t>(a)] = objs[static_cast<size_t>(b)];
        objs[static_cast<size_t>(b)] = tempObjs;
    }
    void UpsizeHeap() override {}  // bounded: never grows
    void PushValue(float value) override {
        (void)value;
        throw HeapError("Use Push(T, float)!");
    }
    float PopValue() override { throw HeapError("Use PopObj()!"); }

    [[nodiscard]] bool Full() const { return nodesCount == maxSize; }

    void PushObj(const T& obj, float key) {
        heap_detail::KSmallestRules::Push(*this, key, [&](int slot) {
            heap[static_cast<size_t>(slot)] = key;
            objs[static_cast<size_t>(slot)] = obj;
        });
    }
    T PopObj() {
        float key;
        return PopObj(key);
    }
    /// The object of the largest key kept, and that key in `key`; raises "Heap is empty!".
    T PopObj(float& key) { return PopTopObj<true>(*this, key); }
    [[nodiscard]] const T& HeadHeapObject() const { return objs[1]; }

    /// Pops every entry into `results` (and their keys into `keys` when given): farthest first.
    void FlushResult(std::vector<T>& results, std::vector<float>* keys = nullptr) {
        while (nodesCount > 0) {
            float key;
            results.push_back(PopObj(key));
            if (keys) {
                keys->push_back(key);
            }
        }
    }

private:
    friend class BaseHeap;
    friend struct heap_detail::KSmallestRules;
    std::vector<T> objs;  // parallel to the keys; slot 0 unused
    T tempObjs{};
};

/// The key-only bounded heap.
template <>
class KSmallestHeap<void> final : public BaseHeap {
public:
    explicit KSmallestHeap(int capacity) : BaseHeap(capacity) {}

    void UpsizeHeap() override {}  // bounded: never grows
    void PushValue(float value) override {
        heap_detail::KSmallestRules::Push(*this, value, [&](int slot) { heap[static_cast<size_t>(slot)] = value; });
    }
    float PopValue() override {
        if (nodesCount == 0) {
            ThrowEmpty();
        }
        const float result = heap[1];
        heap[1] = heap[static_cast<size_t>(nodesCount)];
        --nodesCount;
        BubbleDown<true>(*this, 1);
        return result;
    }
    [[nodiscard]] bool Full() const { return nodesCount == maxSize; }

private:
    friend struct heap_detail::KSmallestRules;
};

}  // namespace wendle
