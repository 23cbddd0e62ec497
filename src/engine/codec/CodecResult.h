// Byte types and the result type shared by every codec operation: bytes in, value or error out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng::codec {

using Bytes = std::vector<uint8_t>;       ///< an owned byte buffer
using ByteView = std::span<const uint8_t>;  ///< bytes read by an operation
using MutableByteView = std::span<uint8_t>; ///< a caller's fixed output buffer

/// The bytes of a text, without copying.
[[nodiscard]] inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
/// The bytes as a text (a copy; no encoding check).
[[nodiscard]] inline std::string AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
/// The bytes of a text as an owned buffer.
[[nodiscard]] inline Bytes ToBytes(std::string_view text) {
    ByteView v = AsBytes(text);
    return {v.begin(), v.end()};
}

/// A codec operation's outcome: the value, or the reason it failed. Never throws on its own;
/// `value()` of a failed result throws std::logic_error (a caller's bug, not bad input).
template <class T>
class Result {
public:
    [[nodiscard]] static Result Ok(T v) { return Result(std::move(v)); }
    [[nodiscard]] static Result Fail(std::string why) {
        Result r;
        r.error_ = std::move(why);
        return r;
    }

    [[nodiscard]] bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    /// The value; throws std::logic_error when the operation failed.
    [[nodiscard]] T& value() & { return Checked(); }
    [[nodiscard]] const T& value() const& { return const_cast<Result*>(this)->Checked(); }
    /// On a temporary result the value is moved out, so it cannot dangle.
    [[nodiscard]] T value() && { return std::move(Checked()); }
    [[nodiscard]] T* operator->() { return &Checked(); }
    [[nodiscard]] const T* operator->() const { return &const_cast<Result*>(this)->Checked(); }
    /// Why the operation failed ("" on success).
    [[nodiscard]] const std::string& error() const { return error_; }

private:
    Result() = default;
    explicit Result(T v) : value_(std::move(v)) {}
    T& Checked() {
        if (!value_) {
            throw std::logic_error("codec result read after failure: " + error_);
        }
        return *value_;
    }

    std::optional<T> value_;  ///< set on success
    std::string error_;       ///< set on failure
};

/// Outcome of an operation that has no value.
struct Status {
    std::string error;  ///< why it failed; empty on success
    [[nodiscard]] bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
    [[nodiscard]] static Status Ok() { return {}; }
    [[nodiscard]] static Status Fail(std::string why) { return {why.empty() ? std::string("failed") : std::move(why)}; }
};

}  // namespace eng::codec
