// Base64 (RFC 4648, standard alphabet, with padding) over libcrypto.
#pragma once

#include "engine/codec/CodecResult.h"

namespace eng::codec {

/// Base64 text of the bytes, padded with "=", no line breaks.
[[nodiscard]] std::string Base64Encode(ByteView input);
/// The bytes of a Base64 text. Fails on a length that is not a multiple of 4, a character
/// outside the alphabet, or misplaced padding. White space is not accepted. `room` bytes are
/// reserved after the decoded ones, so a caller may append that many without a copy.
[[nodiscard]] Result<Bytes> Base64Decode(std::string_view text, size_t room = 0);

}  // namespace eng::codec
