// The smallest Utility helpers: reference tests, bits and flags, per-level values and sums,
// first entries of maps, array clearing and shifting, predicate chains, guarded calls and swaps
// (the JSON deep copies are in UtilityGenericJson.h).
#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/ArenaList.h"

namespace wendle::Utility {

/// How Modify changes a flag.
enum class BoolModifyType : int32_t {
    Keep = 0,     ///< leave it
    Inverse = 1,  ///< toggle it
    True = 2,     ///< set it
    False = 3,    ///< clear it
};

// ---- reference tests (plain pointer comparisons: a destroyed engine object still referenced
// is not null here) ----

template <class T>
[[nodiscard]] bool IsNull(const T* obj) {
    return obj == nullptr;
}
template <class T>
[[nodiscard]] bool IsNotNull(const T* obj) {
    return obj != nullptr;
}
template <class T, class U>
[[nodiscard]] bool RefEquals(const T* obj, const U* other) {
    return static_cast<const void*>(obj) == static_cast<const void*>(other);
}

// ---- bits and flags (bit indexes are taken modulo the mask width) ----

inline void SetBitTrue(uint64_t& mask, int32_t bitIndex) {
    mask |= uint64_t{1} << (static_cast<uint32_t>(bitIndex) & 63u);
}
inline void SetBitTrue(uint32_t& mask, int32_t bitIndex) {
    mask |= uint32_t{1} << (static_cast<uint32_t>(bitIndex) & 31u);
}
inline void SetBitFalse(uint64_t& mask, int32_t bitIndex) {
    mask &= ~(uint64_t{1} << (static_cast<uint32_t>(bitIndex) & 63u));
}
inline void SetBitFalse(uint32_t& mask, int32_t bitIndex) {
    mask &= ~(uint32_t{1} << (static_cast<uint32_t>(bitIndex) & 31u));
}
[[nodiscard]] inline bool GetBitTrue(uint64_t mask, int32_t bitIndex) {
    return (mask >> (static_cast<uint32_t>(bitIndex) & 63u)) & 1u;
}
[[nodiscard]] inline bool GetBitTrue(uint32_t mask, int32_t bitIndex) {
    return (mask >> (static_cast<uint32_t>(bitIndex) & 31u)) & 1u;
}
[[nodiscard]] inline bool GetBitFalse(uint64_t mask, int32_t bitIndex) { return !GetBitTrue(mask, bitIndex); }
[[nodiscard]] inline bool GetBitFalse(uint32_t mask, int32_t bitIndex) { return !GetBitTrue(mask, bitIndex); }
/// True when mask and flag share a set bit.
[[nodiscard]] inline bool CheckFlag(int32_t mask, int32_t flag) { return (mask & flag) != 0; }
[[nodiscard]] inline bool CheckFlag(uint32_t mask, uint32_t flag) { return (mask & flag) != 0; }
[[nodiscard]] inline bool CheckFlag(uint16_t mask, uint16_t flag) { return (mask & flag) != 0; }
[[nodiscard]] inline bool CheckFlag(uint64_t mask, uint64_t flag) { return (mask & flag) != 0; }
/// `val` changed as `modifyType` says.
[[nodiscard]] bool Modify(bool val, BoolModifyType modifyType);
/// Inverse: XOR flag; True: OR flag; False: AND NOT flag; Keep: val.
[[nodiscard]] uint32_t Modify(uint32_t val, uint32_t flag, BoolModifyType modifyType);
/// Modify with the single bit 1 << (bit mod 32).
[[nodiscard]] uint32_t ModifyBit(uint32_t val, int32_t bit, BoolModifyType modifyType);

// ---- per-level values and sums ----

/// The element at `level` clamped into the array (below 0: the first, past the end: the
/// last); the default value for an empty array.
template <class T>
[[nodiscard]] T GetValueByLv(std::span<const T> values, int32_t level) {
    if (values.empty()) {
        return T{};
    }
    const int64_t last = static_cast<int64_t>(values.size()) - 1;
    return values[static_cast<size_t>(std::clamp<int64_t>(level, 0, last))];
}
template <class T>
[[nodiscard]] T GetValueByLv(const std::vector<T>& values, int32_t level) {
    return GetValueByLv(std::span<const T>(values), level);
}
/// The same for a config row's list.
template <class T>
[[nodiscard]] T GetValueByLv(const eng::json::ArenaList<T>& values, int32_t level) {
    return GetValueByLv(std::span<const T>(values), level);
}
/// A missing array gives the default value.
template <class T>
[[nodiscard]] T GetValueByLv(const std::vector<T>* values, int32_t level) {
    return values ? GetValueByLv(*values, level) : T{};
}
[[nodiscard]] float GetTotalValue(std::span<const float> values);
/// The sum, wrapping on overflow.
[[nodiscard]] int32_t GetTotalIntValue(std::span<const int32_t> values);
[[nodiscard]] float GetTotalFloatValue(std::span<const float> values);

// ---- collections ----

/// The first key in the map's enumeration order; the default key when it is empty.
template <class Map>
[[nodiscard]] typename Map::key_type GetFirstKey(const Map& map) {
    return map.empty() ? typename Map::key_type{} : map.begin()->first;
}
/// The first value in enumeration order; the default value when it is empty.
template <class Map>
[[nodiscard]] typename Map::mapped_type GetFirstValue(const Map& map) {
    return map.empty() ? typename Map::mapped_type{} : map.begin()->second;
}
/// Same count and the same objects at every position.
template <class T>
[[nodiscard]] bool SequenceEqual(const std::vector<T*>& a, const std::vector<T*>& b) {
    return a == b;
}
template <class T>
[[nodiscard]] bool SequenceEqual(const std::vector<std::shared_ptr<T>>& a, const std::vector<std::shared_ptr<T>>& b) {
    return a == b;
}
/// Resets every element to its default.
template <class T>
void Clear(std::span<T> array) {
    std::fill(array.begin(), array.end(), T{});
}
template <class T>
void Clear(std::vector<T>& array) {
    Clear(std::span<T>(array));
}
/// Moves the `max - min` elements from `min` to start at `min + shiftAmount` (overlap safe);
/// vacated positions keep their old values. A range outside the array throws
/// std::out_of_range and changes nothing.
template <class T>
void Shift(std::span<T> array, int32_t min, int32_t max, int32_t shiftAmount) {
    if (shiftAmount == 0) {
        return;
    }
    const int64_t count = int64_t{max} - min;
    const int64_t to = int64_t{min} + shiftAmount;
    const int64_t size = static_cast<int64_t>(array.size());
    if (min < 0 || count < 0 || min + count > size || to < 0 || to + count > size) {
        throw std::out_of_range("Utility::Shift: range outside the array");
    }
    auto first = array.begin() + min;
    auto last = first + count;
    if (shiftAmount > 0) {
        std::copy_backward(first, last, array.begin() + to + count);
    } else {
        std::copy(first, last, array.begin() + to);
    }
}
template <class T>
void Shift(std::vector<T>& array, int32_t min, int32_t max, int32_t shiftAmount) {
    Shift(std::span<T>(array), min, max, shiftAmount);
}
template <class T>
void Swap(T& a, T& b) {
    std::swap(a, b);
}

// ---- predicate chains and guarded calls ----

/// Several predicates called as one; an empty chain counts as missing.
template <class T>
using PredicateChain = std::vector<std::function<bool(const T&)>>;

/// True for a missing chain; otherwise false at the first predicate that fails (later ones
/// are not called).
template <class T>
[[nodiscard]] bool CheckAll(const PredicateChain<T>& filter, const T& param) {
    for (const auto& p : filter) {
        if (p && !p(param)) {
            return false;
        }
    }
    return true;
}
/// False for a missing chain; otherwise true at the first predicate that holds.
template <class T>
[[nodiscard]] bool CheckAny(const PredicateChain<T>& filter, const T& param) {
    for (const auto& p : filter) {
        if (p && p(param)) {
            return true;
        }
    }
    return false;
}

/// Hands a caught failure to the exception log.
void ReportCaught(std::exception_ptr error);

/// Calls `callback` with `args`; a failure is passed to the exception log and the call
/// returns normally. A missing callback does nothing.
template <class F, class... Args>
void TryCatch(F&& callback, Args&&... args) {
    if constexpr (std::is_pointer_v<std::decay_t<F>> || requires { static_cast<bool>(callback); }) {
        if (!callback) {
            return;
        }
    }
    try {
        std::invoke(std::forward<F>(callback), std::forward<Args>(args)...);
    } catch (...) {
        ReportCaught(std::current_exception());
    }
}

}  // namespace wendle::Utility
