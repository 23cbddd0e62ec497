// Message digests, CRC-32 and hexadecimal text.
#include "engine/codec/Digest.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <openssl/evp.h>
#include <zlib.h>

namespace eng::codec {
namespace {

template <size_t N>
std::array<uint8_t, N> Hash(const EVP_MD* md, ByteView input) {
    std::array<uint8_t, N> out{};
    unsigned int len = 0;
    // EVP_Digest only fails on allocation failure; that is treated like any bad_alloc.
    if (EVP_Digest(input.data(), input.size(), out.data(), &len, md, nullptr) != 1 || len != N) {
        throw std::bad_alloc();
    }
    return out;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

Md5Digest Md5(ByteView input) { return Hash<16>(EVP_md5(), input); }
Sha1Digest Sha1(ByteView input) { return Hash<20>(EVP_sha1(), input); }
Sha256Digest Sha256(ByteView input) { return Hash<32>(EVP_sha256(), input); }

uint32_t Crc32(ByteView input, uint32_t crc) {
    uLong c = crc;
    size_t done = 0;
    while (done < input.size()) {
        size_t n = std::min<size_t>(input.size() - done, std::numeric_limits<uInt>::max());
        c = crc32(c, input.data() + done, static_cast<uInt>(n));
        done += n;
    }
    return static_cast<uint32_t>(c);
}

std::string ToHex(ByteView bytes, HexCase letters) {
    const char* digits = letters == HexCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.resize(bytes.size() * 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        out[2 * i] = digits[bytes[i] >> 4];
        out[2 * i + 1] = digits[bytes[i] & 0x0F];
    }
    return out;
}

Result<Bytes> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) {
        return Result<Bytes>::Fail("hex text of odd length");
    }
    Bytes out(hex.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) {
        int hi = HexValue(hex[2 * i]);
        int lo = HexValue(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) {
            return Result<Bytes>::Fail("not a hex digit at position " + std::to_string(hi < 0 ? 2 * i : 2 * i + 1));
        }
        out[i] = static_cast<uint8_t>(hi << 4 | lo);
    }
    return Result<Bytes>::Ok(std::move(out));
}

}  // namespace eng::codec
