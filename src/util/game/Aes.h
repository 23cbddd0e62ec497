// The AES helpers of the common library: Aes for byte arrays, and AES for texts (the two share
// this file, as their names differ only in letter case).
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wendle {

/// AES-CBC over byte arrays with PKCS#7 padding, the 16-byte key serving as the IV too.
///
/// Kept only to read and write data already in this format: a deterministic IV makes equal
/// plaintexts give equal ciphertexts, so nothing new should be written with it (new code uses
/// `eng::codec::AesCbc` with a fresh IV per message). Every operation catches every failure,
/// logs why (never the key or any data) and returns 0.
class Aes {
public:
    Aes() = delete;

    /// The shared scratch array: empty at first, it only grows. Shared process-wide without a
    /// lock, so `Encrypt` from a non-zero offset is for one thread at a time.
    [[nodiscard]] static std::vector<uint8_t>& TmpBuffer();
    /// TmpBuffer, first replaced by a new zeroed array of min(2^31 - 1, 2 * cap) bytes when it is
    /// shorter than `cap`.
    static std::vector<uint8_t>& GetTmpBuffer(int32_t cap);

    /// Encrypt(key, src, 0, src's length, output, 0).
    static int32_t Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> src, std::span<uint8_t> output);
    /// Enciphers bytes srcOffset .. srcOffset + srcLength - 1 of src into output from
    /// outputOffset; returns the bytes written (srcLength rounded up to the next multiple of 16, a
    /// whole block of padding when it already is one), or 0 when the key is not 16 bytes, a range
    /// lies outside its array or the output has too few free bytes (nothing is written then).
    /// From a non-zero offset the source range is first copied into TmpBuffer.
    static int32_t Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> src, int32_t srcOffset,
                           int32_t srcLength, std::span<uint8_t> output, int32_t outputOffset);
    /// Decrypt(key, src, 0, src's length, output, 0).
    static int32_t Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> src, std::span<uint8_t> output);
    /// Deciphers bytes srcOffset .. srcOffset + srcLength - 1 of src and writes at most
    /// (output's length - outputOffset) bytes of the plaintext into output from outputOffset;
    /// returns the bytes written, or 0 on a wrong key or padding, a cut ciphertext, a key that is
    /// not 16 bytes or a range outside its array (nothing is written then).
    static int32_t Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> src, int32_t srcOffset,
                           int32_t srcLength, std::span<uint8_t> output, int32_t outputOffset);
};

/// A text operation of AES failed: invalid Base64, a key or IV of the wrong length, or a
/// ciphertext that is not whole blocks. Its text never holds a key, an IV or any data.
class AesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Settings of the text helpers. No value is built in: a deployment sets it. Never logged.
struct AesSettings {
    std::string AES_IV;  ///< 16 characters whose UTF-8 bytes are the IV of every AES text operation

    /// The process-wide settings (global state: a reset empties them).
    [[nodiscard]] static AesSettings& Current();
};

/// AES-CBC over texts without padding: the text's UTF-8 bytes are filled up with zero bytes to
/// whole blocks, and the IV is the fixed AesSettings::AES_IV.
///
/// Kept only to read and write data already in this format (a fixed IV makes equal texts give
/// equal ciphertexts; new code uses `eng::codec::AesCbc` with a fresh IV per message). Failures
/// reach the caller as AesError.
class AES {
public:
    AES() = delete;

    /// The UTF-8 bytes of `content`, followed by zero bytes up to the next multiple of 16 (an
    /// empty text stays empty).
    [[nodiscard]] static std::vector<uint8_t> GetBytes(std::string_view content);
    /// The Base64 text of `GetBytes(encrypt_str)` enciphered under the UTF-8 bytes of `key`
    /// (16, 24 or 32 of them).
    [[nodiscard]] static std::string Encrypt(std::string_view encrypt_str, std::string_view key);
    /// The text enciphered in the Base64 text `decrypt_str` under `key`, without its trailing
    /// zero bytes (so a text that ended in NUL characters loses them), read as UTF-8 (an
    /// ill-formed sequence becomes U+FFFD).
    [[nodiscard]] static std::string Decrypt(std::string_view decrypt_str, std::string_view key);
};

}  // namespace wendle
