// RingBuffer<T>: a growable ring with insertion and removal at any position.
#pragma once

#include <cassert>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/datatype/ContainerGrowth.h"

namespace wendle {

/// Ring of 64 slots at first, doubling when full. Element i lives in slot
/// (start + i) mod capacity; inserting or removing inside moves the elements on the front side
/// (or, in the wrapped part, those behind). Vacated slots are not cleared.
template <class T>
class RingBuffer {
public:
    /// An empty ring of 64 slots.
    RingBuffer() : _buffer(64) {}

    [[nodiscard]] int Count() const { return _count; }  ///< number of elements

    /// Element `idx` from the front; not compared with Count (callers keep 0 <= idx < Count).
    /// A negative `idx` raises std::out_of_range.
    [[nodiscard]] T& operator[](int idx) { return _buffer[SlotOf(idx)]; }
    [[nodiscard]] const T& operator[](int idx) const { return _buffer[SlotOf(idx)]; }

    /// Drops every element.
    void Clear() { _startOffset = _count = 0; }
    /// Appends `val` at the back, growing a full ring first.
    void Push(T val) {
        if (_count == Capacity()) {
            Grow();
        }
        _buffer[Wrap(_startOffset + _count)] = std::move(val);
        ++_count;
    }
    /// The front element, or the default value when empty.
    [[nodiscard]] T Peek() const { return _count > 0 ? _buffer[static_cast<size_t>(_startOffset)] : T{}; }
    /// Drops the front element; false when empty.
    bool Pop() {
        if (_count <= 0) {
            return false;
        }
        _startOffset = static_cast<int>(Wrap(_startOffset + 1));
        --_count;
        return true;
    }
    /// Inserts `val` so that it becomes element `idx` (0 or less: the front; Count or more: the back).
    void Insert(int idx, T val) {
        if (_count == Capacity()) {
            Grow();
        }
        const int cap = Capacity();
        if (idx <= 0) {
            _startOffset = (_startOffset + cap - 1) % cap;
            _buffer[static_cast<size_t>(_startOffset)] = std::move(val);
        } else if (idx >= _count) {
            _buffer[Wrap(_startOffset + _count)] = std::move(val);
        } else {
            const int p = static_cast<int>(Wrap(_startOffset + idx));
            if (p > _startOffset) {
                // The front part does not wrap: it moves one slot towards the front.
                if (_startOffset == 0) {
                    _buffer[static_cast<size_t>(cap - 1)] = std::move(_buffer[0]);
                    for (int s = 1; s < idx; ++s) {
                        _buffer[static_cast<size_t>(s - 1)] = std::move(_buffer[static_cast<size_t>(s)]);
                    }
                    _startOffset = cap - 1;
                } else {
                    for (int s = _startOffset; s < _startOffset + idx; ++s) {
                        _buffer[static_cast<size_t>(s - 1)] = std::move(_buffer[static_cast<size_t>(s)]);
                    }
                    --_startOffset;
                }
                _buffer[static_cast<size_t>(p - 1)] = std::move(val);
            } else {
                // The insertion point lies in the wrapped part: the back part moves one slot up.
                for (int s = p + (_count - idx) - 1; s >= p; --s) {
                    _buffer[static_cast<size_t>(s + 1)] = std::move(_buffer[static_cast<size_t>(s)]);
                }
                _buffer[static_cast<size_t>(p)] = std::move(val);
            }
        }
        ++_count;
    }
    /// Removes element `idx`; nothing happens when it is not an element's position.
    void RemoveAt(int idx) {
        if (idx < 0 || idx >= _count) {
            return;
        }
        if (idx == _count - 1) {
            --_count;
            return;
        }
        if (idx == 0) {
            _startOffset = static_cast<int>(Wrap(_startOffset + 1));
            --_count;
            return;
        }
        const int p = static_cast<int>(Wrap(_startOffset + idx));
        if (p > _startOffset) {
            for (int s = p - 1; s >= _startOffset; --s) {
                _buffer[static_cast<size_t>(s + 1)] = std::move(_buffer[static_cast<size_t>(s)]);
            }
            ++_startOffset;
        } else {
            for (int s = p + 1; s <= p + (_count - idx) - 1; ++s) {
                _buffer[static_cast<size_t>(s - 1)] = std::move(_buffer[static_cast<size_t>(s)]);
            }
        }
        --_count;
    }

private:
    [[nodiscard]] int Capacity() const { return static_cast<int>(_buffer.size()); }
    // (slot) mod capacity for a slot below twice the capacity.
    [[nodiscard]] size_t Wrap(int slot) const {
        const int cap = Capacity();
        return static_cast<size_t>(slot >= cap ? slot - cap : slot);
    }
    [[nodiscard]] size_t SlotOf(int idx) const {
        if (idx < 0) {
            throw std::out_of_range("RingBuffer index is negative");
        }
        return static_cast<size_t>((static_cast<long long>(_startOffset) + idx) % Capacity());
    }
    // Doubles the array, keeping every slot at its index, then copies the wrapped part
    // (slots 0 .. start - 1) behind the old end so the elements run from start without a wrap.
    void Grow() {
        const int oldCapacity = Capacity();
        _buffer.resize(static_cast<size_t>(ContainerGrowth::Grown(oldCapacity, oldCapacity + 1)));
        for (int s = 0; s < _startOffset; ++s) {
            _buffer[static_cast<size_t>(oldCapacity + s)] = _buffer[static_cast<size_t>(s)];
        }
    }

    std::vector<T> _buffer;  // the storage; its length is the capacity
    int _startOffset = 0;    // slot of the first element
    int _count = 0;          // number of elements
};

}  // namespace wendle
