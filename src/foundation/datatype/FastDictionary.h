// FastDictionary<TKey, TValue>: a fixed-size, allocation-free map of at most 4,096 hash-slot entries.
#pragma once

#include <array>
#include <cstdint>
#include <memory>  // also std::hash
#include <stdexcept>

namespace wendle {

/// Map whose key's hash code picks its slot among 4,096, with a 64 x 64-bit occupancy bitmap.
/// It allocates only in its constructor. The key is stored with its value, so keys with equal
/// hash codes stay distinct; a key whose slot is taken moves on by `CollisionResolver` slots, at
/// most `CollisionDepth` times, and every look-up walks the same slots, so a key that moved on is
/// still found after the entry in its first slot is removed.
template <class TKey, class TValue, class Hash = std::hash<TKey>>
class FastDictionary {
public:
    static constexpr int CollisionResolver = 1;                ///< slots a colliding key moves on by
    static constexpr int CollisionDepth = 5;                   ///< further slots tried after the first
    static constexpr int BucketCount = 64;                     ///< words in the occupancy bitmap
    static constexpr int BucketSize = 64;                      ///< bits per word
    static constexpr int MaxItems = BucketCount * BucketSize;  ///< slots

    /// An empty dictionary with all its slots allocated.
    FastDictionary() : bucketEntries(std::make_unique<Entry[]>(MaxItems)) {}

    /// Stores `value` under `key`; false when the key is present (its value is kept) or when its
    /// slot and the further slots it may move on to are all taken.
    bool Add(const TKey& key, TValue value) {
        const int hash = HashOf(key);
        int freeSlot = -1;
        for (int attempt = 0; attempt <= CollisionDepth; ++attempt) {
            const int position = PositionOf(hash, attempt);
            if (!Occupied(position)) {
                if (freeSlot < 0) {
                    freeSlot = position;
                }
            } else if (Matches(position, hash, key)) {
                return false;
            }
        }
        if (freeSlot < 0) {
            return false;
        }
        bucketAllocation[static_cast<size_t>(freeSlot / BucketSize)] |= uint64_t{1} << (freeSlot % BucketSize);
        Entry& entry = bucketEntries[static_cast<size_t>(ValueSlot(freeSlot))];
        entry.key = key;
        entry.value = std::move(value);
        entry.hash = hash;
        return true;
    }
    /// Removes `key`; true when it was present.
    bool Remove(const TKey& key) {
        const int position = Find(key);
        if (position < 0) {
            return false;
        }
        bucketAllocation[static_cast<size_t>(position / BucketSize)] &= ~(uint64_t{1} << (position % BucketSize));
        Entry& entry = bucketEntries[static_cast<size_t>(ValueSlot(position))];
        entry.key = TKey{};
        entry.value = TValue{};
        return true;
    }
    /// The value stored under `key`; an absent key raises std::out_of_range.
    [[nodiscard]] const TValue& operator[](const TKey& key) const {
        const int position = Find(key);
        if (position < 0) {
            throw std::out_of_range("FastDictionary has no such key");
        }
        return bucketEntries[static_cast<size_t>(ValueSlot(position))].value;
    }
    /// True and the value under `key` in `output`, or false and the default value.
    bool TryGetValue(const TKey& key, TValue& output) const {
        const int position = Find(key);
        if (position < 0) {
            output = TValue{};
            return false;
        }
        output = bucketEntries[static_cast<size_t>(ValueSlot(position))].value;
        return true;
    }
    /// True when `key` is present.
    [[nodiscard]] bool ContainsKey(const TKey& key) const { return Find(key) >= 0; }

private:
    struct Entry {
        TKey key{};      // the key, so that keys with equal hash codes stay apart
        TValue value{};  // the stored value
        int hash = 0;    // the key's hash code, compared before the key
    };

    [[nodiscard]] int HashOf(const TKey& key) const { return static_cast<int>(static_cast<uint32_t>(Hash{}(key))); }
    // Occupancy position of a hash code on a given attempt: its low 12 bits, moved on by the
    // collision step per attempt, wrapping within the 4,096 slots.
    [[nodiscard]] static int PositionOf(int hash, int attempt) {
        return static_cast<int>((static_cast<uint32_t>(hash) + static_cast<uint32_t>(attempt * CollisionResolver)) &
                                (MaxItems - 1));
    }
    // The value slot of an occupancy position: its two 6-bit halves swapped.
    [[nodiscard]] static int ValueSlot(int position) {
        return position / BucketSize + (position % BucketSize) * BucketCount;
    }
    [[nodiscard]] bool Occupied(int position) const {
        return (bucketAllocation[static_cast<size_t>(position / BucketSize)] >> (position % BucketSize)) & 1U;
    }
    [[nodiscard]] bool Matches(int position, int hash, const TKey& key) const {
        const Entry& entry = bucketEntries[static_cast<size_t>(ValueSlot(position))];
        return entry.hash == hash && entry.key == key;
    }
    // The occupancy position holding `key`, or -1. Every attempt is looked at, also past a free
    // slot, because the entry that made the key move on may have been removed since.
    [[nodiscard]] int Find(const TKey& key) const {
        const int hash = HashOf(key);
        for (int attempt = 0; attempt <= CollisionDepth; ++attempt) {
            const int position = PositionOf(hash, attempt);
            if (Occupied(position) && Matches(position, hash, key)) {
                return position;
            }
        }
        return -1;
    }

    std::array<uint64_t, BucketCount> bucketAllocation{};  // bit b of word w: position w x 64 + b is occupied
    std::unique_ptr<Entry[]> bucketEntries;                // key, value and hash code per value slot
};

}  // namespace wendle
