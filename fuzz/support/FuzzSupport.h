// What every fuzz target shares: checks that stop the run naming what broke, a quiet log, and
// a private scratch folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace wendle::fuzz {

/// Stops the run (abort, so the fuzzer keeps the input) after printing which property of the
/// target broke.
[[noreturn]] void Fail(std::string_view what);

/// Fails with `what` unless `ok`.
inline void Check(bool ok, std::string_view what) {
    if (!ok) {
        Fail(what);
    }
}

/// Keeps the engine log off the console: a fuzzer feeds millions of inputs, most of them
/// refused with a logged reason. Errors still count (see LoggedErrors).
void QuietLog();

/// A folder of this process's own, made on first use and removed at exit.
[[nodiscard]] const std::string& ScratchDir();

/// Empties `dir` (which must lie under ScratchDir) and makes it again.
void ResetDir(const std::string& dir);

/// The input as text.
[[nodiscard]] inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Reads values off an input in order, each in the machine's byte order; past its end every value
/// is 0. A target reads each value in a statement of its own: the order in which a call's
/// arguments are evaluated is the compiler's, and every build must read an input the same way.
class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    template <class T>
    T Take() {
        T v{};
        const size_t n = sizeof(T) < size_ - at_ ? sizeof(T) : size_ - at_;
        std::memcpy(&v, data_ + at_, n);
        at_ += n;
        return v;
    }
    /// The whole input has been read.
    [[nodiscard]] bool Done() const { return at_ >= size_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

/// Splits off the first byte of an input as the target's mode byte; 0 for an empty input.
struct ModeAndRest {
    uint8_t mode = 0;
    std::span<const uint8_t> rest;
};
[[nodiscard]] inline ModeAndRest SplitMode(const uint8_t* data, size_t size) {
    if (size == 0) {
        return {};
    }
    return {data[0], {data + 1, size - 1}};
}

}  // namespace wendle::fuzz
