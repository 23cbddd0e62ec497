// The config asset format: scrambled header, AES-256-CBC over a gzip stream, and the tool's file conversions.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "config/ConfigCipherSettings.h"

namespace wendle {

/// A failure of the config asset cipher or of its compressed stream ("密文不得为空", a bad
/// padding, a broken gzip stream).
class ConfigCryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A config file could not be read or replaced by the tool operations.
class ConfigFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The buffers a loader keeps from one asset to the next, so that decoding a table allocates
/// nothing once they have grown to the largest one (a fresh megabyte per table makes the heap
/// give pages back and fault them in again for every table).
struct ConfigDecodeBuffers {
    std::string deciphered;  ///< the gzip stream of the last asset
    std::string json;        ///< the JSON text of the last asset, followed by the padding
};

/// A decode of one asset as ConfigAssetCodec::BytesDecryptPadded does it into the buffers, in
/// steps: the header check and the decipher, then the inflate a slice at a time, for an asset
/// too large to decode within one frame. The asset's bytes and the buffers must stay as they
/// are, and the buffers unused by any other decode, until it is done.
class ConfigAssetDecode {
public:
    ConfigAssetDecode(std::string_view bytes, size_t padding, ConfigDecodeBuffers& buffers);
    ~ConfigAssetDecode();
    ConfigAssetDecode(const ConfigAssetDecode&) = delete;
    ConfigAssetDecode& operator=(const ConfigAssetDecode&) = delete;

    /// Decodes on, inflating at most about `slice` bytes of the text; true once done (Length
    /// then tells how it went). A broken cipher or gzip stream raises ConfigCryptoError, as
    /// BytesDecryptPadded does, and ends the decode.
    bool Step(size_t slice);
    /// Once done: the JSON's length (the text in `buffers.json`, followed by the padding), or
    /// nothing (logged) for empty input or a wrong header.
    [[nodiscard]] std::optional<size_t> Length() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// Reads and writes the enciphered config assets, for the table loader and the asset tool alike.
/// The cipher settings and the key derived from them are process-wide global state, shared by
/// every caller; a global state reset brings back the default settings.
class ConfigAssetCodec {
public:
    ConfigAssetCodec() = delete;

    /// Header check, decipher, decompress: the UTF-8 JSON bytes, or nothing (logged) for empty
    /// input or a wrong header. A broken cipher or gzip stream raises ConfigCryptoError.
    [[nodiscard]] static std::optional<std::string> BytesDecrypt(std::string_view bytes);
    /// As BytesDecrypt, decoding into `out` followed by `padding` zero bytes (for a parser
    /// that reads ahead); the JSON's length, or nothing (logged) as BytesDecrypt.
    [[nodiscard]] static std::optional<size_t> BytesDecryptPadded(std::string_view bytes, size_t padding,
                                                                  std::string& out);
    /// As BytesDecryptPadded, decoding into `buffers.json` through `buffers.deciphered`, both
    /// kept by the caller from one asset to the next.
    [[nodiscard]] static std::optional<size_t> BytesDecryptPadded(std::string_view bytes, size_t padding,
                                                                  ConfigDecodeBuffers& buffers);
    /// AES-256-CBC decipher with the key derived from `decryptKey`; raises ConfigCryptoError
    /// ("密文不得为空", "密钥不得为空", or the cipher's own error).
    [[nodiscard]] static std::string AESDecrypt(std::string_view decryptByte, std::string_view decryptKey);
    /// AES-256-CBC encipher with PKCS#7 padding; raises ConfigCryptoError ("明文不得为空", "密钥不得为空").
    [[nodiscard]] static std::string AESEncrypt(std::string_view encryptByte, std::string_view encryptKey);
    /// The asset form of plain bytes: scrambled header, then the enciphered gzip stream.
    [[nodiscard]] static std::string EncodeAsset(std::string_view plain);
    /// True when `bytes` starts with the scrambled header word.
    [[nodiscard]] static bool HasAssetHeader(std::string_view bytes);
    /// Tool: turns a plain file into an asset in place; an asset or a missing file is left
    /// alone. The new contents replace the file atomically. Errors are logged and raised.
    static void FileEncrypt(const std::string& filePath);
    /// Tool: turns an asset back into its plain bytes in place; other files are left alone.
    static void FileDecrypt(const std::string& filePath);

    /// The format constants (header word, password, salt, IV, header step).
    [[nodiscard]] static const ConfigCipherSettings& CipherSettings();
    /// Replaces them; the cached key is derived again on next use.
    static void SetCipherSettings(ConfigCipherSettings settings);
};

}  // namespace wendle
