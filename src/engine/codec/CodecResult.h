// Byte types of the codec, and the engine result its operations return: bytes in, value or error out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace eng::codec {

using Bytes = std::vector<uint8_t>;          ///< an owned byte buffer
using ByteView = std::span<const uint8_t>;   ///< bytes read by an operation
using MutableByteView = std::span<uint8_t>;  ///< a caller's fixed output buffer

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

/// Every codec operation returns the engine's result: the value, or why it failed.
template <class T>
using Result = eng::Result<T>;
/// The outcome of a codec operation without a value.
using Status = eng::Status;

}  // namespace eng::codec
