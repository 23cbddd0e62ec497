// Base64 over libcrypto.
#include "engine/codec/Base64.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include <openssl/evp.h>

namespace eng::codec {
namespace {

constexpr bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// The '=' characters that end the text, at most two.
size_t Padding(std::string_view text) {
    size_t pad = 0;
    while (pad < 2 && pad < text.size() && text[text.size() - 1 - pad] == '=') {
        ++pad;
    }
    return pad;
}

// One mark per byte value: set for every byte outside the alphabet.
constexpr std::array<uint8_t, 256> kOutside = [] {
    std::array<uint8_t, 256> marks{};
    for (int v = 0; v < 256; ++v) {
        marks[static_cast<size_t>(v)] = InAlphabet(static_cast<char>(v)) ? 0 : 1;
    }
    return marks;
}();

// Every character of `body` (the text before its padding) is in the alphabet. One table load per
// character and no branch, so a long replay log is checked at memory speed; the exact fault is
// found by `Malformed` only when this fails.
bool WellFormed(std::string_view body) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(body.data());
    unsigned bad = 0;
    for (size_t i = 0; i < body.size(); ++i) {
        bad |= kOutside[bytes[i]];
    }
    return bad == 0;
}

// Why a text `WellFormed` refused is not base64: the first offending character.
std::string Malformed(std::string_view text) {
    size_t pad = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '=') {
            // Padding only as the last one or two characters.
            if (i + 2 < text.size()) {
                return "base64 padding inside the text";
            }
            ++pad;
        } else if (pad > 0 || !InAlphabet(c)) {
            return "invalid base64 character at position " + std::to_string(i);
        }
    }
    return "invalid base64 text";
}

}  // namespace

std::string Base64Encode(ByteView input) {
    std::string out;
    if (input.empty()) {
        return out;
    }
    // EVP_EncodeBlock takes an int length; encode in slices of whole 3-byte groups.
    constexpr size_t kSlice = (std::numeric_limits<int>::max() / 4 / 3) * 3;
    out.reserve((input.size() + 2) / 3 * 4 + 1);
    size_t done = 0;
    while (done < input.size()) {
        size_t n = std::min(kSlice, input.size() - done);
        size_t at = out.size();
        out.resize(at + (n + 2) / 3 * 4 + 1);
        int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + at), input.data() + done,
                                      static_cast<int>(n));
        out.resize(at + static_cast<size_t>(written));
        done += n;
    }
    return out;
}

Result<Bytes> Base64Decode(std::string_view text, size_t room) {
    if (text.size() % 4 != 0) {
        return Result<Bytes>::Fail("base64 text length is not a multiple of 4");
    }
    if (text.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        return Result<Bytes>::Fail("base64 text too long");
    }
    const size_t pad = Padding(text);
    if (!WellFormed(text.substr(0, text.size() - pad))) {
        return Result<Bytes>::Fail(Malformed(text));
    }
    Bytes out;
    out.reserve(text.size() / 4 * 3 + room);
    out.resize(text.size() / 4 * 3);
    if (text.empty()) {
        return Result<Bytes>::Ok(std::move(out));
    }
    int n =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) {
        return Result<Bytes>::Fail("invalid base64 text");
    }
    // EVP_DecodeBlock counts the padding as zero bytes.
    out.resize(static_cast<size_t>(n) - pad);
    return Result<Bytes>::Ok(std::move(out));
}

}  // namespace eng::codec
