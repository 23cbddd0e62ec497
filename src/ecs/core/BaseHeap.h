// The base of the managed float-keyed heaps: keys kept 1-based, the swap and growth slots, and the
// sift steps the min, max and bounded forms share.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace wendle {

/// A heap used in a way it does not serve: popping an empty heap, or a key-only operation on a
/// heap whose keys carry objects.
class HeapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Float keys in a 1-based array (slot 0 is never used). The base class holds keys only and
/// refuses to push or pop; each form says which key sits on top.
class BaseHeap {
public:
    explicit BaseHeap(int initialSize)
        : maxSize(initialSize < 0 ? 0 : initialSize), heap(static_cast<size_t>(maxSize) + 1) {}
    virtual ~BaseHeap() = default;

    /// Swaps the entries of slots `a` and `b`.
    virtual void Swap(int a, int b) {
        tempHeap = heap[static_cast<size_t>(a)];
        heap[static_cast<size_t>(a)] = heap[static_cast<size_t>(b)];
        heap[static_cast<size_t>(b)] = tempHeap;
    }
    /// Doubles the room (at least one slot, so an empty-room heap can grow too).
    virtual void UpsizeHeap() {
        maxSize = maxSize > 0 ? maxSize * 2 : 1;
        heap.resize(static_cast<size_t>(maxSize) + 1);
    }
    virtual void PushValue(float value) {
        (void)value;
        throw HeapError("BaseHeap holds no order to push into");
    }
    virtual float PopValue() { throw HeapError("BaseHeap holds no order to pop from"); }

    [[nodiscard]] int Count() const { return nodesCount; }
    /// The key on top; meaningful only while Count() > 0.
    [[nodiscard]] float HeadValue() const { return heap[1]; }
    /// Empties the heap; keys and room stay as they are.
    void Clear() { nodesCount = 0; }

protected:
    /// True when key `a` must not sit above key `b` in a heap of that form.
    template <bool Max>
    [[nodiscard]] static bool Out(float a, float b) {
        if constexpr (Max) {
            return a < b;
        } else {
            return a > b;
        }
    }
    /// Raises an entry from slot `i` past every parent it is out of order with; equal keys stay.
    template <bool Max, class H>
    static void BubbleUp(H& self, int i) {
        while (i / 2 >= 1 && Out<Max>(self.heap[static_cast<size_t>(i / 2)], self.heap[static_cast<size_t>(i)])) {
            self.H::Swap(i / 2, i);
            i /= 2;
        }
    }
    /// Sinks the entry of slot `i`: the better child takes its place, the left one on a tie.
    template <bool Max, class H>
    static void BubbleDown(H& self, int i) {
        const auto key = [&](int s) { return self.heap[static_cast<size_t>(s)]; };
        // Never past the key array, whatever the count says.
        const int n = std::min(self.nodesCount, static_cast<int>(self.heap.size()) - 1);
        int l = 2 * i;
        int r = l + 1;
        while (r <= n) {
            int next;
            if (Out<Max>(key(i), key(l))) {
                next = Out<Max>(key(l), key(r)) ? r : l;
            } else if (Out<Max>(key(i), key(r))) {
                next = r;
            } else {
                return;
            }
            self.H::Swap(i, next);
            i = next;
            l = 2 * i;
            r = l + 1;
        }
        if (l <= n && Out<Max>(key(i), key(l))) {
            self.H::Swap(i, l);
        }
    }
    [[noreturn]] static void ThrowEmpty() { throw HeapError("Heap is empty!"); }
    /// Takes the top object of the object heap `self` (ordered as `Max` says), its key in `key`;
    /// raises "Heap is empty!" when there is none. The freed slot is reset to an empty object.
    template <bool Max, class H>
    static auto PopTopObj(H& self, float& key) {
        if (self.nodesCount == 0) {
            ThrowEmpty();
        }
        const auto last = static_cast<size_t>(self.nodesCount);
        key = self.heap[1];
        auto result = self.objs[1];
        self.heap[1] = self.heap[last];
        self.objs[1] = self.objs[last];
        self.objs[last] = {};
        --self.nodesCount;
        if (self.nodesCount > 0) {
            BubbleDown<Max>(self, 1);
        }
        return result;
    }

    int nodesCount = 0;       // entries held
    int maxSize;              // room
    std::vector<float> heap;  // maxSize + 1 keys; slot 0 unused
    float tempHeap = 0;       // held while swapping
};

/// A growing key-only heap; `Max` puts the largest key on top, else the smallest.
template <bool Max>
class KeyHeap : public BaseHeap {
public:
    explicit KeyHeap(int initialSize) : BaseHeap(initialSize) {}
    void PushValue(float value) override {
        if (nodesCount == maxSize) {
            UpsizeHeap();
        }
        ++nodesCount;
        heap[static_cast<size_t>(nodesCount)] = value;
        BubbleUp<Max>(*this, nodesCount);
    }
    float PopValue() override {
        if (nodesCount == 0) {
            ThrowEmpty();
        }
        const float result = heap[1];
        heap[1] = heap[static_cast<size_t>(nodesCount)];
        --nodesCount;
        BubbleDown<Max>(*this, 1);
        return result;
    }

private:
    friend class BaseHeap;
};

/// A growing heap whose keys carry objects of type T; `Max` puts the largest key on top.
template <bool Max, class T>
class ObjHeap : public BaseHeap {
public:
    explicit ObjHeap(int initialSize) : BaseHeap(initialSize), objs(static_cast<size_t>(maxSize) + 1) {}

    void Swap(int a, int b) override {
        BaseHeap::Swap(a, b);
        tempObjs = objs[static_cast<size_t>(a)];
        objs[static_cast<size_t>(a)] = objs[static_cast<size_t>(b)];
        objs[static_cast<size_t>(b)] = tempObjs;
    }
    void UpsizeHeap() override {
        BaseHeap::UpsizeHeap();
        objs.resize(static_cast<size_t>(maxSize) + 1);
    }
    void PushValue(float value) override {
        (void)value;
        throw HeapError("Use Push(T, float)!");
    }
    float PopValue() override { throw HeapError("Use PopObj()!"); }

    void PushObj(const T& obj, float key) {
        if (nodesCount == maxSize) {
            UpsizeHeap();
        }
        ++nodesCount;
        heap[static_cast<size_t>(nodesCount)] = key;
        objs[static_cast<size_t>(nodesCount)] = obj;
        BubbleUp<Max>(*this, nodesCount);
    }
    /// The object on top; raises "Heap is empty!" when there is none.
    T PopObj() {
        float key;
        return PopObj(key);
    }
    /// The object on top, and its key in `key`.
    T PopObj(float& key) { return PopTopObj<Max>(*this, key); }
    /// The object on top; meaningful only while Count() > 0.
    [[nodiscard]] const T& HeadHeapObject() const { return objs[1]; }

private:
    friend class BaseHeap;
    std::vector<T> objs;  // parallel to the keys; slot 0 unused
    T tempObjs{};         // held while swapping
};

}  // namespace wendle
