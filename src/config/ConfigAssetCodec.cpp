// The config asset format: scrambled header, AES-256-CBC over a gzip stream, and the tool's file conversions.
#include "config/ConfigAssetCodec.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "config/ConfigLog.h"
#include "engine/app/Files.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Cipher.h"
#include "engine/codec/Compression.h"
#include "engine/codec/KeyDerivation.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "util/io/UtilityCodec.h"

namespace wendle {

namespace {

namespace codec = eng::codec;

constexpr size_t kHeadSize = 8;  // bytes of the scrambled header word
constexpr size_t kKeySize = 32;  // AES-256

// The settings and the key derived from them, shared by every caller; the derivation runs
// once per password. Global state: a reset wipes the key and brings back the default settings.
struct CipherState {
    std::mutex mutex;
    ConfigCipherSettings settings;
    std::string keyPassword;  // password `key` was derived from
    codec::Bytes key;         // derived key, empty until first use
    codec::Bytes iv;          // decoded IV, empty until first use
    codec::Bytes salt;        // decoded salt, empty until first use

    ~CipherState() {
        codec::SecureWipe(key);
        codec::SecureWipe(codec::MutableByteView(reinterpret_cast<uint8_t*>(keyPassword.data()), keyPassword.size()));
    }
};

CipherState& State() { return eng::Global<CipherState>(); }

// The key and IV for `password`, derived (and decoded) on first use and cached.
void KeyAndIv(std::string_view password, codec::Bytes& key, codec::Bytes& iv) {
    CipherState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.iv.empty() || s.salt.empty()) {
        auto ivBytes = codec::Base64Decode(s.settings.ivBase64);
        auto saltBytes = codec::Base64Decode(s.settings.saltBase64);
        if (!ivBytes || ivBytes->size() != codec::kAesBlock || !saltBytes) {
            throw ConfigCryptoError("config cipher settings: the IV or salt is not valid Base64 of the right size");
        }
        s.iv = std::move(ivBytes.value());
        s.salt = std::move(saltBytes.value());
    }
    if (s.key.empty() || s.keyPassword != password) {
        auto derived = codec::Pbkdf1Sha1Extended(codec::AsBytes(password), s.salt, s.settings.keyIterations, kKeySize);
        if (!derived) {
            throw ConfigCryptoError(derived.error());
        }
        codec::SecureWipe(s.key);
        s.key = std::move(derived.value());
        s.keyPassword = std::string(password);
    }
    key = s.key;
    iv = s.iv;
}

// `text` run through the header scrambler with the settings' step; the scrambler undoes itself.
std::string Scrambled(std::string text, const ConfigCipherSettings& settings) {
    Utility::SelfXorCrypt(std::span(reinterpret_cast<uint8_t*>(text.data()), text.size()), settings.headerStep);
    return text;
}

ConfigCipherSettings SettingsCopy() {
    CipherState& s = State();
    std::lock_guard lock(s.mutex);
    return s.settings;
}

// The key and IV for enciphering or deciphering `text` with `password`; an empty text (the
// error `emptyText`) or an empty password is refused.
void CheckedKeyAndIv(std::string_view text, const char* emptyText, std::string_view password, codec::Bytes& key,
                     codec::Bytes& iv) {
    if (text.empty()) {
        throw ConfigCryptoError(emptyText);
    }
    if (password.empty()) {
        throw ConfigCryptoError("密钥不得为空");
    }
    KeyAndIv(password, key, iv);
}

// Deciphers `body` into `out`; the plaintext's length.
size_t DecipherInto(std::string_view body, std::string_view password, std::string& out) {
    codec::Bytes key, iv;
    CheckedKeyAndIv(body, "密文不得为空", password, key, iv);
    auto aes = codec::AesCbc::Create(key, iv);
    codec::SecureWipe(key);
    if (!aes) {
        throw ConfigCryptoError(aes.error());
    }
    // Room for the block libcrypto may write ahead while it holds back the padding.
    out.resize(body.size() + codec::kAesBlock);
    auto n = aes->DecryptInto(codec::AsBytes(body),
                              codec::MutableByteView(reinterpret_cast<uint8_t*>(out.data()), out.size()));
    if (!n) {
        throw ConfigCryptoError(n.error());
    }
    return n.value();
}

// The content size a gzip stream's trailer states, when it is within the cap; nothing otherwise.
std::optional<size_t> StatedSize(std::string_view gzip) {
    constexpr size_t kTrailer = 8;
    if (gzip.size() < kTrailer) {
        return std::nullopt;
    }
    const auto* t = reinterpret_cast<const uint8_t*>(gzip.data() + gzip.size() - 4);
    const size_t stated = size_t{t[0]} | size_t{t[1]} << 8 | size_t{t[2]} << 16 | size_t{t[3]} << 24;
    if (stated > codec::kDefaultMaxOutput) {
        return std::nullopt;
    }
    return stated;
}

// `out` made ready for a text of `stated` bytes followed by `padding` zero bytes.
void SizeForText(std::string& out, size_t stated, size_t padding) { out.resize(stated + padding); }

// The zero bytes after a text of `stated` bytes in `out`; the text's length.
size_t PadText(std::string& out, size_t stated) {
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(stated), out.end(), '\0');
    return stated;
}

// Decompresses a gzip stream into `out` without trusting its trailer, followed by `padding`
// spare bytes; the content's length.
size_t InflateUnsized(std::string_view gzip, size_t padding, std::string& out);

// Decompresses a gzip stream into `out`, followed by `padding` spare bytes; the content's length.
// The stream's trailer states the content size, so a well-formed asset needs one allocation;
// a trailer that lies only costs the fallback, never a larger buffer than the cap.
size_t InflateInto(std::string_view gzip, size_t padding, std::string& out) {
    if (const std::optional<size_t> stated = StatedSize(gzip)) {
        SizeForText(out, *stated, padding);
        auto n = codec::DecompressInto(codec::Stream::Gzip, codec::AsBytes(gzip),
                                       codec::MutableByteView(reinterpret_cast<uint8_t*>(out.data()), *stated));
        if (n && n.value() == *stated) {
            return PadText(out, *stated);
        }
    }
    return InflateUnsized(gzip, padding, out);
}

size_t InflateUnsized(std::string_view gzip, size_t padding, std::string& out) {
    auto plain = codec::GzipDecompress(codec::AsBytes(gzip));
    if (!plain) {
        throw ConfigCryptoError(plain.error());
    }
    out = codec::AsText(plain.value());
    const size_t n = out.size();
    out.resize(n + padding, '\0');
    return n;
}

// Deciphers and decompresses an asset body (what follows the header) into `out`, with
// `padding` spare bytes after the content; the content's length.
size_t DecodeBody(std::string_view body, std::string_view password, size_t padding, std::string& deciphered,
                  std::string& out) {
    const size_t n = DecipherInto(body, password, deciphered);
    return InflateInto(std::string_view(deciphered.data(), n), padding, out);
}

// Deciphers and decompresses a whole asset whose header has been checked into `out` (through
// `deciphered`), with `padding` spare bytes after the content; the content's length.
size_t DecodeAsset(std::string_view asset, size_t padding, std::string& deciphered, std::string& out) {
    return DecodeBody(asset.substr(kHeadSize), SettingsCopy().password, padding, deciphered, out);
}

size_t DecodeAsset(std::string_view asset, size_t padding, std::string& out) {
    std::string deciphered;
    return DecodeAsset(asset, padding, deciphered, out);
}

// True for bytes that start with the asset header; logs why not otherwise.
bool IsAsset(std::string_view bytes) {
    if (bytes.empty()) {
        ConfigLogError("解密数据为空！！！！");
        return false;
    }
    if (!ConfigAssetCodec::HasAssetHeader(bytes)) {
        ConfigLogError("解密文件头部内容不正确");
        return false;
    }
    return true;
}

}  // namespace

struct ConfigAssetDecode::Impl {
    enum class Stage : uint8_t { Decipher, Inflate, Done };

    Impl(std::string_view bytes, size_t padding, ConfigDecodeBuffers& buffers)
        : bytes(bytes), padding(padding), buffers(buffers) {}

    // The decipher, and the inflate made ready (or done at once when the trailer cannot be trusted).
    void Decipher() {
        if (!IsAsset(bytes)) {
            return;  // done without a text
        }
        const size_t n = DecipherInto(bytes.substr(kHeadSize), SettingsCopy().password, buffers.deciphered);
        gzip = std::string_view(buffers.deciphered.data(), n);
        stated = StatedSize(gzip);
        if (!stated) {
            length = InflateUnsized(gzip, padding, buffers.json);
            return;
        }
        // Room for the whole text now, but the text grows into it a slice at a time: the
        // memory is first touched (and cleared) by the steps that fill it.
        std::string& json = buffers.json;
        json.reserve(*stated + padding);
        json.resize(std::min(json.size(), *stated));
        inflater.emplace(codec::Stream::Gzip, codec::AsBytes(gzip),
                         codec::MutableByteView(reinterpret_cast<uint8_t*>(json.data()), *stated));
        stage = Stage::Inflate;
    }

    // One slice of the inflate; true once it has ended.
    bool Inflate(size_t slice) {
        // The inflater writes at most `slice` bytes past what it has written: the text holds them
        // (within its capacity, so it stays where the inflater writes).
        const size_t want = std::min(*stated, inflater->Produced() + std::min(slice, *stated));
        if (buffers.json.size() < want) {
            buffers.json.resize(want);
        }
        const codec::Result<bool> more = inflater->Continue(slice);
        if (more && !*more) {
            return false;
        }
        if (more && inflater->Produced() == *stated) {
            SizeForText(buffers.json, *stated, padding);
            length = PadText(buffers.json, *stated);
        } else {
            length = InflateUnsized(gzip, padding, buffers.json);  // a trailer that lies
        }
        inflater.reset();
        return true;
    }

    std::string_view bytes;
    size_t padding;
    ConfigDecodeBuffers& buffers;
    Stage stage = Stage::Decipher;
    std::string_view gzip;                    // the deciphered stream, in buffers.deciphered
    std::optional<size_t> stated;             // the length its trailer states
    std::optional<codec::Inflater> inflater;  // the inflate, between its slices
    std::optional<size_t> length;             // the text's, once done
};

ConfigAssetDecode::ConfigAssetDecode(std::string_view bytes, size_t padding, ConfigDecodeBuffers& buffers)
    : impl_(std::make_unique<Impl>(bytes, padding, buffers)) {}

ConfigAssetDecode::~ConfigAssetDecode() = default;

bool ConfigAssetDecode::Step(size_t slice) {
    Impl& r = *impl_;
    try {
        switch (r.stage) {
            case Impl::Stage::Decipher:
                r.stage = Impl::Stage::Done;  // unless the inflate is made ready
                r.Decipher();
                return r.stage == Impl::Stage::Done;
            case Impl::Stage::Inflate:
                if (!r.Inflate(slice)) {
                    return false;
                }
                r.stage = Impl::Stage::Done;
                return true;
            case Impl::Stage::Done:
                return true;
        }
    } catch (...) {
        r.inflater.reset();
        r.stage = Impl::Stage::Done;
        throw;
    }
    return true;
}

std::optional<size_t> ConfigAssetDecode::Length() const { return impl_->length; }

const ConfigCipherSettings& ConfigAssetCodec::CipherSettings() { return State().settings; }

void ConfigAssetCodec::SetCipherSettings(ConfigCipherSettings settings) {
    CipherState& s = State();
    std::lock_guard lock(s.mutex);
    s.settings = std::move(settings);
    codec::SecureWipe(s.key);
    s.key.clear();
    s.iv.clear();
    s.salt.clear();
    s.keyPassword.clear();
}

bool ConfigAssetCodec::HasAssetHeader(std::string_view bytes) {
    if (bytes.size() < kHeadSize) {
        return false;
    }
    const ConfigCipherSettings settings = SettingsCopy();
    // Unscramble a copy of the first bytes and compare.
    return Scrambled(std::string(bytes.substr(0, kHeadSize)), settings) == settings.fileHead;
}

std::optional<std::string> ConfigAssetCodec::BytesDecrypt(std::string_view bytes) {
    if (!IsAsset(bytes)) {
        return std::nullopt;
    }
    std::string json;
    json.resize(DecodeAsset(bytes, 0, json));
    return json;
}

std::optional<size_t> ConfigAssetCodec::BytesDecryptPadded(std::string_view bytes, size_t padding, std::string& out) {
    if (!IsAsset(bytes)) {
        return std::nullopt;
    }
    return DecodeAsset(bytes, padding, out);
}

std::optional<size_t> ConfigAssetCodec::BytesDecryptPadded(std::string_view bytes, size_t padding,
                                                           ConfigDecodeBuffers& buffers) {
    if (!IsAsset(bytes)) {
        return std::nullopt;
    }
    return DecodeAsset(bytes, padding, buffers.deciphered, buffers.json);
}

std::string ConfigAssetCodec::AESDecrypt(std::string_view decryptByte, std::string_view decryptKey) {
    std::string plain;
    plain.resize(DecipherInto(decryptByte, decryptKey, plain));
    return plain;
}

std::string ConfigAssetCodec::AESEncrypt(std::string_view encryptByte, std::string_view encryptKey) {
    codec::Bytes key, iv;
    CheckedKeyAndIv(encryptByte, "明文不得为空", encryptKey, key, iv);
    auto sealed = codec::AesCbcEncrypt(key, iv, codec::AsBytes(encryptByte));
    codec::SecureWipe(key);
    if (!sealed) {
        throw ConfigCryptoError(sealed.error());
    }
    return codec::AsText(sealed.value());
}

std::string ConfigAssetCodec::EncodeAsset(std::string_view plain) {
    const ConfigCipherSettings settings = SettingsCopy();
    auto compressed = codec::GzipCompress(codec::AsBytes(plain));
    if (!compressed) {
        throw ConfigCryptoError(compressed.error());
    }
    std::string out = Scrambled(settings.fileHead, settings);
    out += AESEncrypt(std::string_view(reinterpret_cast<const char*>(compressed->data()), compressed->size()),
                      settings.password);
    return out;
}

void ConfigAssetCodec::FileEncrypt(const std::string& filePath) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(filePath, ec)) {
        return;
    }
    try {
        std::optional<std::string> bytes = eng::Files::ReadAll(filePath);
        if (!bytes) {
            throw ConfigFileError("cannot read " + filePath);
        }
        if (HasAssetHeader(*bytes)) {
            return;
        }
        std::string asset = EncodeAsset(*bytes);
        // Written beside the file and renamed over it, so a failure leaves the original.
        if (eng::Status written = eng::Files::WriteAtomic(filePath, asset); !written) {
            throw ConfigFileError(written.error());
        }
        eng::Logger::Write(eng::LogType::Log, "文件加密完成:" + filePath);
    } catch (const std::exception& e) {
        eng::Logger::Write(eng::LogType::Error, std::string(e.what()));
        throw;
    }
}

void ConfigAssetCodec::FileDecrypt(const std::string& filePath) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(filePath, ec)) {
        return;
    }
    std::optional<std::string> bytes = eng::Files::ReadAll(filePath);
    if (!bytes) {
        throw ConfigFileError("cannot read " + filePath);
    }
    if (!HasAssetHeader(*bytes)) {
        return;
    }
    std::string plain;
    plain.resize(DecodeAsset(*bytes, 0, plain));
    if (eng::Status written = eng::Files::WriteAtomic(filePath, plain); !written) {
        throw ConfigFileError(written.error());
    }
}

}  // namespace wendle
