// How many damage numbers each unit has on screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wendle {

/// A map from unit instance id to a count, by open addressing over a power-of-two slot array kept at most half
/// full. Emptying keeps the slots, so a battle's frames count their units without allocating once the table has
/// grown to the number of units hit at once.
class NumberTipCounts {
public:
    NumberTipCounts() { slots_.resize(kInitialSlots); }

    /// The count of `instanceId`, or null.
    [[nodiscard]] int32_t* Find(int64_t instanceId);
    /// The count of `instanceId`, added as 0 when absent.
    int32_t& FindOrAdd(int64_t instanceId);
    [[nodiscard]] bool empty() const { return size_ == 0; }
    [[nodiscard]] size_t size() const { return size_; }
    void clear();

private:
    struct Slot {
        int64_t key = 0;
        int32_t value = 0;
        bool used = false;
    };
    static constexpr size_t kInitialSlots = 64;
    [[nodiscard]] static size_t Hash(int64_t key) {
        auto x = static_cast<uint64_t>(key);
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdULL;
        x ^= x >> 33;
        return static_cast<size_t>(x);
    }
    void Grow();

    std::vector<Slot> slots_;
    size_t size_ = 0;
};

}  // namespace wendle
