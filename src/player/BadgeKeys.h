// Comparisons of badge keys: short texts ("base", "net", "task_12") met on every count write and every badge
// recount, compared a machine word at a time instead of a byte at a time or through a library call.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace wendle::badge_keys {

[[gnu::always_inline]] inline uint64_t Load8(const char* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

[[gnu::always_inline]] inline uint32_t Load4(const char* p) {
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

/// Whether two texts are equal. Up to 16 bytes are read as two words that overlap in the middle.
[[gnu::always_inline]] inline bool Same(std::string_view a, std::string_view b) {
    const size_t n = a.size();
    if (n != b.size()) {
        return false;
    }
    const char* x = a.data();
    const char* y = b.data();
    if (n >= 8) {
        if (n > 16) {
            return a == b;
        }
        return ((Load8(x) ^ Load8(y)) | (Load8(x + n - 8) ^ Load8(y + n - 8))) == 0;
    }
    if (n >= 4) {
        return ((Load4(x) ^ Load4(y)) | (Load4(x + n - 4) ^ Load4(y + n - 4))) == 0;
    }
    if (n == 0) {
        return true;
    }
    return x[0] == y[0] && x[n / 2] == y[n / 2] && x[n - 1] == y[n - 1];  // 1 to 3 bytes
}

/// Whether the word holds a comma in any of its bytes (bytes a shorter load left zero never match).
[[gnu::always_inline]] inline bool WordHasComma(uint64_t word) {
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    const uint64_t x = word ^ (kOnes * static_cast<unsigned char>(','));
    return ((x - kOnes) & ~x & (kOnes << 7)) != 0;
}

/// Whether `keys` holds a comma.
[[gnu::always_inline]] inline bool HasComma(std::string_view keys) {
    const size_t n = keys.size();
    const char* p = keys.data();
    if (n >= 8) {
        if (n > 16) {
            return keys.find(',') != std::string_view::npos;
        }
        return WordHasComma(Load8(p)) || WordHasComma(Load8(p + n - 8));
    }
    if (n >= 4) {  // both ends in one word: one test
        return WordHasComma(Load4(p) | uint64_t{Load4(p + n - 4)} << 32);
    }
    for (size_t i = 0; i < n; ++i) {
        if (p[i] == ',') {
            return true;
        }
    }
    return false;
}

/// Where the first comma of `keys` is; npos without one.
[[gnu::always_inline]] inline std::string_view::size_type CommaIn(std::string_view keys) {
    return HasComma(keys) ? keys.find(',') : std::string_view::npos;
}

}  // namespace wendle::badge_keys
