// UniqueIndex: a pool of small slot numbers, unique while in use and reused once returned.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wendle {

/// Hands out the numbers 0 .. Count - 1, lowest first from a fresh pool, the most recently
/// returned first afterwards. The event bus takes one per handler as its slot key; the
/// dialog manager one per dialog as its table slot.
/// A number is taken back only while it is handed out, so a stray or repeated `Free` can never
/// give one number to two users.
class UniqueIndex {
public:
    /// A pool of the numbers 0 .. count - 1, all free (a negative count makes an empty pool).
    explicit UniqueIndex(int count);

    /// The next free number, or -1 when none is free.
    [[nodiscard]] int Alloc();
    /// Returns `index` to the pool; a number that is not handed out is ignored.
    void Free(int index);
    /// True when a number is free.
    [[nodiscard]] bool CanAlloc() const { return alloc_index_ > 0; }
    /// Number of free numbers.
    [[nodiscard]] int CanAllocCount() const { return alloc_index_; }
    /// Number of numbers the pool has been given.
    [[nodiscard]] int Count() const { return count_; }
    /// Adds the numbers Count .. Count + n - 1 as free ones, the highest handed out first
    /// (n must be positive; other values are ignored).
    void Grow(int n);
    /// Takes every free number out of use: nothing is handed out until numbers are freed again.
    void RemoveAll();
    /// Writes "alloc_index:N " and then each free number, bottom of the stack first, to stdout.
    void Print() const;

private:
    std::vector<int> indexes_;        // stack of free numbers; entries 0 .. alloc_index_ - 1, top last
    int alloc_index_ = 0;             // number of free numbers on the stack
    int count_ = 0;                   // numbers the pool has been given
    std::vector<uint8_t> handedOut_;  // per number: 1 while it is out of the pool
};

}  // namespace wendle
