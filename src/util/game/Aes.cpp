// The AES helpers over the engine codec's AES-CBC and Base64.
#include "util/game/Aes.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

#include "engine/codec/Base64.h"
#include "engine/codec/Cipher.h"
#include "engine/codec/KeyDerivation.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "util/text/Utf8.h"

namespace wendle {
namespace {

using eng::codec::ByteView;
using eng::codec::kAesBlock;

// The largest array length the int32_t offsets, lengths and return values here can express. It is
// held as int64_t so that sums and doubled sizes are compared before they are narrowed.
constexpr int64_t kMaxArray = std::numeric_limits<int32_t>::max();

// The scratch array; wiped when the global state goes, as it may hold a copied plaintext.
struct AesScratch {
    std::vector<uint8_t> TmpBuffer;
    ~AesScratch() { eng::codec::SecureWipe(TmpBuffer); }
};

// Logs why a byte-array operation gave 0 (sizes and offsets only: never the key or the data).
int32_t Refuse(std::string_view operation, std::string_view why) {
    // The constant 0 lets a caller log and leave in one return statement. Every failure path of
    // the byte-array operations ends here.
    eng::Logger::Write(eng::LogType::Warning, std::string(operation) + ": " + std::string(why));
    return 0;
}

// Whether [offset, offset + length) lies within an array of `size` bytes.
bool InRange(size_t size, int32_t offset, int32_t length) {
    // The sign tests come first, because a negative offset cast to uint64_t would turn into a huge
    // number. The sum is formed in 64 bits, so two large int32_t values can't wrap: with size 20,
    // 16+4 passes and 16+5 fails.
    return offset >= 0 && length >= 0 && static_cast<uint64_t>(offset) + static_cast<uint64_t>(length) <= size;
}

// Whether two byte ranges share any byte (compared as addresses, which std::less orders totally).
bool Overlaps(std::span<const uint8_t> a, std::span<const uint8_t> b) {
    if (a.empty() || b.empty()) {
        return false;
    }
    std::less<const uint8_t*> before;
    // The ranges are half-open, so arrays that merely touch, such as bytes 0..15 and 16..31 of one
    // buffer, don't count as overlapping.
    return before(a.data(), b.data() + b.size()) && before(b.data(), a.data() + a.size());
}

// The range checks both byte-array operations share; "" when the call may go on.
std::string CheckCall(std::span<const uint8_t> key, std::span<const uint8_t> src, int32_t srcOffset, int32_t srcLength,
                      std::span<uint8_t> output, int32_t outputOffset) {
    // Both callers cast the offsets to size_t and take subspans right after this check, so it has
    // to run before either of them touches a range.
    if (key.size() != kAesBlock) {
        return "the key must be 16 bytes, got " + std::to_string(key.size());
    }
    if (!InRange(src.size(), srcOffset, srcLength)) {
        return "source range " + std::to_string(srcOffset) + "+" + std::to_string(srcLength) + " outside an array of " +
               std::to_string(src.size());
    }
    // An offset equal to the output's size passes: it leaves zero free bytes, which Encrypt then
    // refuses and Decrypt answers by writing nothing.
    if (outputOffset < 0 || static_cast<uint64_t>(outputOffset) > output.size()) {
        return "output offset " + std::to_string(outputOffset) + " outside an array of " +
               std::to_string(output.size());
    }
    return {};
}

// Copies the bytes as they are, with no UTF-8 check; zero bytes inside the text are kept.
std::vector<uint8_t> Utf8Bytes(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace

std::vector<uint8_t>& Aes::TmpBuffer() { return eng::Global<AesScratch>().TmpBuffer; }

std::vector<uint8_t>& Aes::GetTmpBuffer(int32_t cap) {
    std::vector<uint8_t>& buffer = TmpBuffer();
    // Growing to twice the request spares later calls a new allocation: a cap of 100 on an empty
    // buffer gives 200 bytes, which still serve a cap of 150. A cap of 0 leaves an empty buffer
    // empty.
    if (static_cast<int64_t>(buffer.size()) < cap) {
        // The old bytes are wiped before the assignment below gives up their storage. Any pointer
        // or span into the old array is dead after that.
        eng::codec::SecureWipe(buffer);
        buffer = std::vector<uint8_t>(static_cast<size_t>(std::min(kMaxArray, int64_t{2} * cap)));
    }
    return buffer;
}

int32_t Aes::Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> src, std::span<uint8_t> output) {
    // This test must precede the cast to int32_t below, which could otherwise yield a negative or
    // shortened length.
    if (src.size() > static_cast<size_t>(kMaxArray)) {
        return Refuse("Aes.Encrypt", "source array too large");
    }
    return Encrypt(key, src, 0, static_cast<int32_t>(src.size()), output, 0);
}

int32_t Aes::Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> src, int32_t srcOffset, int32_t srcLength,
                     std::span<uint8_t> output, int32_t outputOffset) {
    constexpr std::string_view kOp = "Aes.Encrypt";
    try {
        if (std::string why = CheckCall(key, src, srcOffset, srcLength, output, outputOffset); !why.empty()) {
            return Refuse(kOp, why);
        }
        // PKCS#7 adds at least one byte, hence the +1: 15 bytes need 16, 16 need 32 and an empty
        // range needs 16. Working in int64_t keeps the rounding from overflowing near the int32_t
        // limit.
        const int64_t needed = (int64_t{srcLength} / static_cast<int64_t>(kAesBlock) + 1) * kAesBlock;
        const int64_t free = static_cast<int64_t>(output.size()) - outputOffset;
        if (needed > kMaxArray || needed > free) {
            return Refuse(kOp, "the output has " + std::to_string(free) + " free bytes, the ciphertext needs " +
                                   std::to_string(needed));
        }
        ByteView plain = src.subspan(static_cast<size_t>(srcOffset), static_cast<size_t>(srcLength));
        // From an offset the range is enciphered from the scratch array, unless a caller's array
        // is the scratch itself (replacing it would pull the bytes away under the caller).
        std::span<uint8_t> copied;
        if (srcOffset != 0 && !Overlaps(TmpBuffer(), src) && !Overlaps(TmpBuffer(), output)) {
            std::vector<uint8_t>& tmp = GetTmpBuffer(srcLength);
            copied = std::span<uint8_t>(tmp.data(), plain.size());
            // For an empty range the scratch array may still be empty and its pointer null, which
            // memcpy must not be given even for zero bytes.
            if (!plain.empty()) {
                std::memcpy(copied.data(), plain.data(), plain.size());
            }
            plain = copied;
        }
        auto aes = eng::codec::AesCbc::Create(key, key, eng::codec::Padding::Pkcs7);
        if (!aes) {
            return Refuse(kOp, aes.error());
        }
        auto written = aes->EncryptInto(plain, output.subspan(static_cast<size_t>(outputOffset)));
        // Runs before the result is examined, so the copied plaintext goes on failure as well as
        // on success. Without a copy the span is empty and the caller's own array stays untouched.
        eng::codec::SecureWipe(copied);
        if (!written) {
            return Refuse(kOp, written.error());
        }
        return static_cast<int32_t>(written.value());
    } catch (const std::exception& e) {
        return Refuse(kOp, e.what());
    } catch (...) {
        return Refuse(kOp, "unknown failure");
    }
}

int32_t Aes::Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> src, std::span<uint8_t> output) {
    if (src.size() > static_cast<size_t>(kMaxArray)) {
        return Refuse("Aes.Decrypt", "source array too large");
    }
    return Decrypt(key, src, 0, static_cast<int32_t>(src.size()), output, 0);
}

int32_t Aes::Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> src, int32_t srcOffset, int32_t srcLength,
                     std::span<uint8_t> output, int32_t outputOffset) {
    constexpr std::string_view kOp = "Aes.Decrypt";
    try {
        if (std::string why = CheckCall(key, src, srcOffset, srcLength, output, outputOffset); !why.empty()) {
            return Refuse(kOp, why);
        }
        auto aes = eng::codec::AesCbc::Create(key, key, eng::codec::Padding::Pkcs7);
        if (!aes) {
            return Refuse(kOp, aes.error());
        }
        // The plaintext arrives in a buffer of its own and reaches the output only after the
        // padding has been accepted, so a refused call leaves the output as it was.
        auto plain = aes->Decrypt(src.subspan(static_cast<size_t>(srcOffset), static_cast<size_t>(srcLength)));
        if (!plain) {
            return Refuse(kOp, plain.error());
        }
        // A short output cuts the plaintext instead of refusing: 40 bytes of plaintext with 32
        // free bytes write 32 and return 32. A return of 0 can therefore also mean an empty
        // plaintext or a full output.
        const size_t n = std::min(plain->size(), output.size() - static_cast<size_t>(outputOffset));
        std::copy_n(plain->begin(), n, output.begin() + outputOffset);
        eng::codec::SecureWipe(*plain);
        return static_cast<int32_t>(n);
    } catch (const std::exception& e) {
        return Refuse(kOp, e.what());
    } catch (...) {
        return Refuse(kOp, "unknown failure");
    }
}

AesSettings& AesSettings::Current() { return eng::Global<AesSettings>(); }

std::vector<uint8_t> AES::GetBytes(std::string_view content) {
    std::vector<uint8_t> bytes = Utf8Bytes(content);
    // Five bytes grow to 5 + 16 - 5 = 16, while 16 bytes stay 16. Unlike PKCS#7, no block is added
    // to a text that already fills its blocks.
    if (size_t tail = bytes.size() % kAesBlock; tail != 0) {
        bytes.resize(bytes.size() + kAesBlock - tail, 0);
    }
    return bytes;
}

namespace {

// The IV of the text operations, checked: the setting has no built-in value.
std::vector<uint8_t> TextIv() {
    std::vector<uint8_t> iv = Utf8Bytes(AesSettings::Current().AES_IV);
    // The length counts bytes, not characters: 16 characters of which one takes two bytes in UTF-8
    // make 17 and are refused.
    if (iv.size() != kAesBlock) {
        throw AesError("AES: the AES_IV setting must be 16 bytes of UTF-8, it has " + std::to_string(iv.size()));
    }
    return iv;
}

}  // namespace

std::string AES::Encrypt(std::string_view encrypt_str, std::string_view key) {
    // Fetched first, so a missing or wrong IV setting throws before a copy of the plaintext
    // exists.
    std::vector<uint8_t> iv = TextIv();
    std::vector<uint8_t> plain = GetBytes(encrypt_str);
    auto cipher = eng::codec::AesCbcEncrypt(eng::codec::AsBytes(key), iv, plain, eng::codec::Padding::None);
    // Wiped ahead of the error test, as the throw below would otherwise skip it.
    eng::codec::SecureWipe(plain);
    if (!cipher) {
        throw AesError("AES.Encrypt: " + cipher.error());
    }
    return eng::codec::Base64Encode(*cipher);
}

std::string AES::Decrypt(std::string_view decrypt_str, std::string_view key) {
    auto cipher = eng::codec::Base64Decode(decrypt_str);
    if (!cipher) {
        throw AesError("AES.Decrypt: " + cipher.error());
    }
    std::vector<uint8_t> iv = TextIv();
    // With no padding there is nothing to check the plaintext against: a wrong key of a valid
    // length returns garbled text rather than an AesError.
    auto plain = eng::codec::AesCbcDecrypt(eng::codec::AsBytes(key), iv, *cipher, eng::codec::Padding::None);
    if (!plain) {
        throw AesError("AES.Decrypt: " + plain.error());
    }
    size_t end = plain->size();
    // Undoes the filling of GetBytes: "hello" comes back as 5 bytes and 11 zeros, and end walks
    // from 16 down to 5. A plaintext of zeros alone gives an empty text.
    while (end > 0 && (*plain)[end - 1] == 0) {
        --end;
    }
    // The string must be built before the wipe below, since the view passed in points into the
    // plaintext buffer.
    std::string text = text::SanitizeUtf8(eng::codec::AsText(ByteView(plain->data(), end)));
    eng::codec::SecureWipe(*plain);
    return text;
}

}  // namespace wendle
