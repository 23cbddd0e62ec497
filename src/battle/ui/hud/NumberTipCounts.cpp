// How many damage numbers each unit has on screen.
#include "battle/ui/hud/NumberTipCounts.h"

#include <utility>

namespace wendle {

// Probes linearly from the hashed slot, wrapping with the mask; a free slot means the key is
// absent, and keeping half the slots free guarantees that the walk ends.
int32_t* NumberTipCounts::Find(int64_t instanceId) {
    const size_t mask = slots_.size() - 1;
    for (size_t i = Hash(instanceId) & mask;; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (!s.used) {
            return nullptr;
        }
        if (s.key == instanceId) {
            return &s.value;
        }
    }
}

int32_t& NumberTipCounts::FindOrAdd(int64_t instanceId) {
    if (int32_t* found = Find(instanceId)) {
        return *found;
    }
    // Done before choosing a slot, since growing moves them all and invalidates earlier pointers.
    // With 64 slots the 33rd key triggers it: 33 * 2 > 64.
    if ((size_ + 1) * 2 > slots_.size()) {
        Grow();
    }
    const size_t mask = slots_.size() - 1;
    size_t i = Hash(instanceId) & mask;
    while (slots_[i].used) {
        i = (i + 1) & mask;
    }
    slots_[i] = Slot{instanceId, 0, true};
    ++size_;
    return slots_[i].value;
}

void NumberTipCounts::clear() {
    if (size_ == 0) {
        return;
    }
    for (Slot& s : slots_) {
        s = Slot{};
    }
    size_ = 0;
}

void NumberTipCounts::Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    std::swap(old, slots_);
    size_ = 0;
    // Keys are hashed again because the wider mask changes their slots.
    for (const Slot& s : old) {
        if (s.used) {
            FindOrAdd(s.key) = s.value;
        }
    }
}

}  // namespace wendle
