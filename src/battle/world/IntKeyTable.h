// A hash table from 32-bit keys to small values that keeps its slots when emptied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wendle {

/// Open addressing with linear probing over a power-of-two slot array, at most half full, so a
/// table made for n keys takes n keys without allocating; emptying keeps the slots. Only keyed
/// look-up, insert and clear.
template <class V>
class IntKeyTable {
public:
    explicit IntKeyTable(size_t capacity) { Rehash(SlotsFor(capacity)); }

    /// The value of `key`, or null.
    [[nodiscard]] const V* Find(int32_t key) const {
        const size_t mask = slots_.size() - 1;
        for (size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (!s.used) {
                return nullptr;
            }
            if (s.key == key) {
                return &s.value;
            }
        }
    }

    /// The value of `key`; added as `initial` when absent.
    V& FindOrAdd(int32_t key, const V& initial) {
        size_t mask = slots_.size() - 1;
        size_t i = Hash(key) & mask;
        for (;; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            if (!s.used) {
                break;
            }
            if (s.key == key) {
                return s.value;
            }
        }
        if ((count_ + 1) * 2 > slots_.size()) {
            Rehash(slots_.size() * 2);
            mask = slots_.size() - 1;
            for (i = Hash(key) & mask; slots_[i].used; i = (i + 1) & mask) {
            }
        }
        Slot& s = slots_[i];
        s.used = true;
        s.key = key;
        s.value = initial;
        ++count_;
        return s.value;
    }

    /// Forgets every key; the slots stay.
    void clear() {
        for (Slot& s : slots_) {
            s.used = false;
        }
        count_ = 0;
    }

    [[nodiscard]] size_t size() const { return count_; }

private:
    struct Slot {
        int32_t key = 0;
        bool used = false;
        V value{};
    };

    static size_t SlotsFor(size_t capacity) {
        size_t n = 16;
        while (n < capacity * 2) {
            n *= 2;
        }
        return n;
    }
    static size_t Hash(int32_t key) {
        // Fibonacci hashing spreads the small consecutive unique ids over the whole table.
        return static_cast<size_t>((static_cast<uint32_t>(key) * 2654435769u) >> 7);
    }
    void Rehash(size_t slots) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(slots, Slot{});
        count_ = 0;
        for (const Slot& s : old) {
            if (s.used) {
                FindOrAdd(s.key, s.value);
            }
        }
    }

    std::vector<Slot> slots_;
    size_t count_ = 0;
};

}  // namespace wendle
