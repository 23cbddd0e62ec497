// AES in CBC mode (128/192/256-bit keys) with PKCS#7 or no padding, over libcrypto.
#pragma once

#include <memory>

#include "engine/codec/CodecResult.h"

namespace eng::codec {

/// Block size of AES in bytes (also the IV size).
inline constexpr size_t kAesBlock = 16;

/// How the last block is filled.
enum class Padding : uint8_t {
    Pkcs7,  ///< 1-16 bytes each holding the pad length; decryption checks them
    None,   ///< input must be a whole number of blocks
};

/// A reusable AES-CBC transform with a fixed key and IV. Every call starts again from the
/// IV, so each message is enciphered on its own. Keys are wiped when the object goes.
/// Not thread-safe: use one object per thread.
class AesCbc {
public:
    /// A transform for a 16, 24 or 32-byte key and a 16-byte IV.
    [[nodiscard]] static Result<AesCbc> Create(ByteView key, ByteView iv, Padding padding = Padding::Pkcs7);

    AesCbc(AesCbc&&) noexcept;
    AesCbc& operator=(AesCbc&&) noexcept;
    ~AesCbc();

    /// Enciphers a whole message.
    [[nodiscard]] Result<Bytes> Encrypt(ByteView plain);
    /// Deciphers a whole message; fails on a length that is not whole blocks or bad padding.
    [[nodiscard]] Result<Bytes> Decrypt(ByteView cipher);
    /// Enciphers into the caller's buffer (needs plain.size() + kAesBlock bytes with PKCS#7).
    [[nodiscard]] Result<size_t> EncryptInto(ByteView plain, MutableByteView output);
    /// Deciphers into the caller's buffer (needs cipher.size() bytes).
    [[nodiscard]] Result<size_t> DecryptInto(ByteView cipher, MutableByteView output);

    /// Enciphered size of a message of `plainSize` bytes.
    [[nodiscard]] size_t EncryptedSize(size_t plainSize) const;

private:
    struct Impl;
    explicit AesCbc(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

/// One-shot forms of the transform above.
[[nodiscard]] Result<Bytes> AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain, Padding padding = Padding::Pkcs7);
[[nodiscard]] Result<Bytes> AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher, Padding padding = Padding::Pkcs7);

}  // namespace eng::codec
