// Ed25519 signatures: checking a detached signature over bytes with a trusted public key.
#pragma once

#include <cstddef>

#include "engine/codec/CodecResult.h"

namespace eng::codec {

inline constexpr size_t kEd25519PublicKeyBytes = 32;  ///< a raw Ed25519 public key
inline constexpr size_t kEd25519SignatureBytes = 64;  ///< a raw Ed25519 signature

/// True when `signature` is a valid Ed25519 signature of `message` under the raw 32-byte
/// `publicKey`; false for a key or signature of the wrong length and for any other failure.
[[nodiscard]] bool VerifyEd25519(ByteView publicKey, ByteView message, ByteView signature);

}  // namespace eng::codec
