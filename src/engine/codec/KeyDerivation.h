// Password-based key derivation over libcrypto: PBKDF1 with SHA-1 and its block extension,
// and PBKDF2 with HMAC.
#pragma once

#include "engine/codec/CodecResult.h"

namespace eng::codec {

/// PBKDF1 with SHA-1, extended past 20 bytes the way older key stores do it:
/// base = SHA-1 applied max(1, iterations - 1) times to password || salt; block 0 = SHA-1(base)
/// (for iterations >= 2 exactly PBKDF1);
/// block k (k >= 1) = SHA-1(decimal digits of k || base). The key is the first `length`
/// bytes of block 0 || block 1 || ... Fails for iterations < 1 or a length that would need
/// a counter above 999.
[[nodiscard]] Result<Bytes> Pbkdf1Sha1Extended(ByteView password, ByteView salt, int iterations, size_t length);

/// Digest for PBKDF2's HMAC.
enum class Pbkdf2Digest : uint8_t {
    Sha1,    ///< HMAC-SHA-1
    Sha256,  ///< HMAC-SHA-256
};
/// PBKDF2 (RFC 8018) of `length` bytes; fails for iterations < 1 or length 0.
[[nodiscard]] Result<Bytes> Pbkdf2(ByteView password, ByteView salt, int iterations, size_t length,
                                   Pbkdf2Digest digest = Pbkdf2Digest::Sha1);

/// Overwrites the buffer with zeros in a way the compiler keeps (for keys and passwords).
void SecureWipe(MutableByteView bytes);

}  // namespace eng::codec
