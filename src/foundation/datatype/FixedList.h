// An inline list of at most N values that never allocates: the fixed-capacity lists of battle records.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace wendle {

namespace detail {
/// Logs one warning that a list of `capacity` values refused a value.
void LogFixedListFull(size_t capacity);
}  // namespace detail

/// Up to N values stored in the object itself, so records holding one stay plain data. A value
/// added past the capacity is refused (`Add` returns false, with a warning) and nothing is written
/// out of bounds.
template <class T, size_t N>
class FixedList {
    static_assert(N <= UINT32_MAX);

public:
    static constexpr size_t Capacity = N;  ///< the most values the list holds

    FixedList() = default;

    /// Appends `value`; false, and the list unchanged, when it is full.
    bool Add(const T& value) {
        if (length_ >= N) {
            detail::LogFixedListFull(N);
            return false;
        }
        items_[length_] = value;
        ++length_;
        return true;
    }
    /// Drops every value.
    void Clear() { length_ = 0; }

    /// The number of values held.
    [[nodiscard]] size_t Length() const { return length_; }
    [[nodiscard]] bool IsEmpty() const { return length_ == 0; }
    [[nodiscard]] bool IsFull() const { return length_ == N; }
    /// The value at `i`; `i` must be below Length().
    [[nodiscard]] const T& operator[](size_t i) const { return items_[i]; }
    [[nodiscard]] T& operator[](size_t i) { return items_[i]; }
    /// The values held, in order.
    [[nodiscard]] std::span<const T> Items() const { return {items_.data(), length_}; }
    [[nodiscard]] const T* begin() const { return items_.data(); }
    [[nodiscard]] const T* end() const { return items_.data() + length_; }

    /// Equal lengths and equal values in order (slots past the length do not count).
    friend bool operator==(const FixedList& a, const FixedList& b) {
        if (a.length_ != b.length_) {
            return false;
        }
        for (size_t i = 0; i < a.length_; ++i) {
            if (!(a.items_[i] == b.items_[i])) {
                return false;
            }
        }
        return true;
    }

private:
    std::array<T, N> items_{};  // the slots; those from length_ on are unused
    uint32_t length_ = 0;       // values held (32 bits: 15 ints and the length make 64 bytes)
};

}  // namespace wendle
