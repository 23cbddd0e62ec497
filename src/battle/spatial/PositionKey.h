// The spot of a unit to a tenth of a unit, and the table that finds the tree point of a spot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/FloatMath.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// The coordinates times 10, truncated toward zero: -0.05 and 0.05 share key 0.
struct PositionKey {
    int32_t x = 0;
    int32_t y = 0;

    [[nodiscard]] static PositionKey Of(eng::Vector2 p) {
        return {eng::TruncToInt(p.x * 10.0f), eng::TruncToInt(p.y * 10.0f)};
    }
};

/// Keys are equal when both coordinates are; the hash is x * 100000 + y, wrapping.
struct PositionComparer {
    [[nodiscard]] static bool Equals(PositionKey a, PositionKey b) { return a.x == b.x && a.y == b.y; }
    [[nodiscard]] static uint32_t GetHashCode(PositionKey k) {
        return static_cast<uint32_t>(k.x) * 100000u + static_cast<uint32_t>(k.y);
    }
};

/// Open addressing over a power-of-two slot array at most half full, emptied in constant time by
/// a generation stamp, so refilling it every step allocates nothing once it holds the most keys.
class PositionKeyMap {
public:
    explicit PositionKeyMap(size_t capacity) { Rehash(SlotsFor(capacity)); }

    /// Forgets every key; the slots stay.
    void Clear() {
        ++generation_;
        count_ = 0;
        if (generation_ == 0) {  // the stamp wrapped: old stamps could look current
            for (Slot& s : slots_) {
                s.stamp = 0;
            }
            generation_ = 1;
        }
    }
    /// The point of `key`, or null.
    [[nodiscard]] const int32_t* Find(PositionKey key) const {
        const size_t mask = slots_.size() - 1;
        for (size_t i = Bucket(key, mask);; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (s.stamp != generation_) {
                return nullptr;
            }
            if (PositionComparer::Equals(s.key, key)) {
                return &s.value;
            }
        }
    }
    /// Sets the point of `key`, adding the key when absent.
    void Set(PositionKey key, int32_t value) {
        if (int32_t* held = Probe(key, value)) {
            *held = value;
        }
    }
    /// The point of `key` when it is present (which is left as it is); else adds the key with
    /// `value` and gives null. One probe where `Find` and then `Set` take two.
    [[nodiscard]] const int32_t* FindOrAdd(PositionKey key, int32_t value) { return Probe(key, value); }
    [[nodiscard]] size_t Count() const { return count_; }
    [[nodiscard]] size_t SlotCount() const { return slots_.size(); }

private:
    /// The held point of `key`, or null after adding the key with `value`: one probe serves
    /// both the setter and the adder.
    int32_t* Probe(PositionKey key, int32_t value) {
        if ((count_ + 1) * 2 > slots_.size()) {
            Rehash(slots_.size() * 2);
        }
        const size_t mask = slots_.size() - 1;
        for (size_t i = Bucket(key, mask);; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            if (s.stamp != generation_) {
                s = {key, value, generation_};
                ++count_;
                return nullptr;
            }
            if (PositionComparer::Equals(s.key, key)) {
                return &s.value;
            }
        }
    }
    struct Slot {
        PositionKey key;
        int32_t value = 0;
        uint32_t stamp = 0;  // current when equal to the map's generation
    };
    [[nodiscard]] static size_t SlotsFor(size_t capacity) {
        size_t n = 16;
        while (n < capacity * 2) {
            n *= 2;
        }
        return n;
    }
    [[nodiscard]] static size_t Bucket(PositionKey key, size_t mask) {
        // The given hash spreads x by a multiple of 32, so it is mixed before its low bits are used.
        return static_cast<size_t>((PositionComparer::GetHashCode(key) * 2654435769u) >> 7) & mask;
    }
    void Rehash(size_t slots) {
        std::vector<Slot> old = std::move(slots_);
        const uint32_t oldGeneration = generation_;
        slots_.assign(slots, Slot{});
        generation_ = 1;
        count_ = 0;
        for (const Slot& s : old) {
            if (s.stamp == oldGeneration) {
                Set(s.key, s.value);
            }
        }
    }

    std::vector<Slot> slots_;
    uint32_t generation_ = 1;
    size_t count_ = 0;
};

}  // namespace wendle
