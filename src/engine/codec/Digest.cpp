// Message digests, CRC-32 and hexadecimal text.
#include "engine/codec/Digest.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <vector>

#include <openssl/evp.h>
#include <zlib.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

Result<Md5Digest> Md5OfFile(const std::string& path, size_t blockSize) {
    // Opened without blocking, so a FIFO at the path is refused at once instead of hanging the reader.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return Fail("cannot open " + path + ": " + std::strerror(errno));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Fail(path + " is no regular file");
    }
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) {
        ::close(fd);
        throw std::bad_alloc();
    }
    std::vector<uint8_t> block(std::max<size_t>(blockSize, 1));
    for (;;) {
        const ssize_t n = ::read(fd, block.data(), block.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            const std::string why = std::strerror(errno);
            ::close(fd);
            return Fail("cannot read " + path + ": " + why);
        }
        if (n == 0) {
            break;
        }
        EVP_DigestUpdate(ctx.get(), block.data(), static_cast<size_t>(n));
    }
    ::close(fd);
    Md5Digest out{};
    unsigned int len = 0;
    if (EVP_DigestFinal_ex(ctx.get(), out.data(), &len) != 1 || len != out.size()) {
        throw std::bad_alloc();
    }
    return out;
}
Sha1Digest Sha1(ByteView input) { return Hash<20>(EVP_sha1(), input); }
Sha256Digest Sha256(ByteView input) { return Hash<32>(EVP_sha256(), input); }

namespace {

#if defined(__x86_64__)
#define ENG_FOLDED_CRC 1

/// Whether this processor folds: carry-less multiply, and the 32-bit lane extract.
bool CanFoldCrc() {
    static const bool can = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return can;
}

/// 16 bytes from anywhere.
__attribute__((target("pclmul,sse4.1"))) inline __m128i Load(const uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// The pairs of powers of x (modulo the gzip polynomial, bit-reflected) that carry a 16-byte lane
// 128, 512 and 2048 bits on: each written once, and spread over the four lanes of a wide register
// where the wide fold needs them.
alignas(16) constexpr uint64_t kCarry128[2] = {0x01751997d0ull, 0x00ccaa009eull};
alignas(16) constexpr uint64_t kCarry512[2] = {0x0154442bd4ull, 0x01c6e41596ull};
alignas(16) constexpr uint64_t kCarry2048[2] = {0x011542778aull, 0x01322d1430ull};

/// One of the pairs above as a lane.
__attribute__((target("pclmul,sse4.1"))) inline __m128i Powers(const uint64_t (&pair)[2]) {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(pair));
}

/// Lane `x` carried 128 bits on (by the pair of powers `k`) and added to `next`.
__attribute__((target("pclmul,sse4.1"))) inline __m128i Fold(__m128i k, __m128i x, __m128i next) {
    const __m128i lo = _mm_clmulepi64_si128(x, k, 0x00);
    const __m128i hi = _mm_clmulepi64_si128(x, k, 0x11);
    return _mm_xor_si128(_mm_xor_si128(hi, lo), next);
}

/// The end of a fold: the lane `x1` carried over the `len` bytes left at `buf` (a multiple of
/// 16), 16 at a time, then reduced to the 32-bit register.
__attribute__((target("pclmul,sse4.1"))) uint32_t ReduceCrc(__m128i x1, const uint8_t* buf, size_t len) {
    alignas(16) static constexpr uint64_t k5k0[2] = {0x0163cd6124ull, 0};
    alignas(16) static constexpr uint64_t poly[2] = {0x01db710641ull, 0x01f7011641ull};
    __m128i x0 = Powers(kCarry128);
    __m128i x2;
    __m128i x3;
    while (len >= 16) {
        x1 = Fold(x0, x1, Load(buf));
        buf += 16;
        len -= 16;
    }
    // 128 bits to 64.
    x2 = _mm_clmulepi64_si128(x1, x0, 0x10);
    x3 = _mm_setr_epi32(~0, 0, ~0, 0);
    x1 = _mm_srli_si128(x1, 8);
    x1 = _mm_xor_si128(x1, x2);
    x0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(k5k0));
    x2 = _mm_srli_si128(x1, 4);
    x1 = _mm_and_si128(x1, x3);
    x1 = _mm_clmulepi64_si128(x1, x0, 0x00);
    x1 = _mm_xor_si128(x1, x2);
    // 64 bits to 32.
    x0 = _mm_load_si128(reinterpret_cast<const __m128i*>(poly));
    x2 = _mm_and_si128(x1, x3);
    x2 = _mm_clmulepi64_si128(x2, x0, 0x10);
    x2 = _mm_and_si128(x2, x3);
    x2 = _mm_clmulepi64_si128(x2, x0, 0x00);
    x1 = _mm_xor_si128(x1, x2);
    return static_cast<uint32_t>(_mm_extract_epi32(x1, 1));
}

/// The CRC-32 register (not inverted) after `len` bytes (at least 64, a multiple of 16) from
/// register `crc`: four lanes of 16 bytes folded 64 bytes a step, then into one lane, then
/// reduced to 32 bits (Barrett). The constants are powers of x modulo the gzip polynomial,
/// bit-reflected.
__attribute__((target("pclmul,sse4.1"))) uint32_t FoldCrc(const uint8_t* buf, size_t len, uint32_t crc) {
    __m128i x1 = Load(buf);
    __m128i x2 = Load(buf + 16);
    __m128i x3 = Load(buf + 32);
    __m128i x4 = Load(buf + 48);
    x1 = _mm_xor_si128(x1, _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x0 = Powers(kCarry512);
    buf += 64;
    len -= 64;
    while (len >= 64) {
        x1 = Fold(x0, x1, Load(buf));
        x2 = Fold(x0, x2, Load(buf + 16));
        x3 = Fold(x0, x3, Load(buf + 32));
        x4 = Fold(x0, x4, Load(buf + 48));
        buf += 64;
        len -= 64;
    }
    x0 = Powers(kCarry128);
    x1 = Fold(x0, x1, x2);
    x1 = Fold(x0, x1, x3);
    x1 = Fold(x0, x1, x4);
    return ReduceCrc(x1, buf, len);
}

/// Whether this processor folds four lanes in one instruction: carry-less multiply on 512-bit
/// registers.
bool CanFoldCrcWide() {
    static const bool can = CanFoldCrc() && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("vpclmulqdq");
    return can;
}

/// The four lanes of `x` each carried on (by the pair of powers `k` in every lane) and added to `next`.
__attribute__((target("avx512f,vpclmulqdq"))) inline __m512i FoldWide(__m512i k, __m512i x, __m512i next) {
    const __m512i lo = _mm512_clmulepi64_epi128(x, k, 0x00);
    const __m512i hi = _mm512_clmulepi64_epi128(x, k, 0x11);
    return _mm512_ternarylogic_epi64(hi, lo, next, 0x96);  // hi ^ lo ^ next
}

/// One of the pairs of powers in each of the four lanes of a wide register. (Set rather than
/// broadcast or cast: those leave the rest of a register undefined, which GCC 12 warns of.)
__attribute__((target("avx512f"))) inline __m512i WidePowers(const uint64_t (&pair)[2]) {
    const auto lo = static_cast<long long>(pair[0]);
    const auto hi = static_cast<long long>(pair[1]);
    return _mm512_set_epi64(hi, lo, hi, lo, hi, lo, hi, lo);
}

/// FoldCrc for at least 256 bytes (a multiple of 16), sixteen lanes at once: four registers of
/// four lanes fold 256 bytes a step, then into one register 64 bytes a step, then into one lane,
/// whose last steps are FoldCrc's. The 128-bit form is bound by its multiplies at a few bytes a
/// cycle, which is a good part of inflating a large reply or table.
__attribute__((target("avx512f,vpclmulqdq,pclmul,sse4.1"))) uint32_t FoldCrcWide(const uint8_t* buf, size_t len,
                                                                                 uint32_t crc) {
    __m512i x1 = _mm512_loadu_si512(buf);
    __m512i x2 = _mm512_loadu_si512(buf + 64);
    __m512i x3 = _mm512_loadu_si512(buf + 128);
    __m512i x4 = _mm512_loadu_si512(buf + 192);
    x1 = _mm512_xor_si512(x1, _mm512_set_epi64(0, 0, 0, 0, 0, 0, 0, crc));
    buf += 256;
    len -= 256;
    __m512i k = WidePowers(kCarry2048);
    while (len >= 256) {
        x1 = FoldWide(k, x1, _mm512_loadu_si512(buf));
        x2 = FoldWide(k, x2, _mm512_loadu_si512(buf + 64));
        x3 = FoldWide(k, x3, _mm512_loadu_si512(buf + 128));
        x4 = FoldWide(k, x4, _mm512_loadu_si512(buf + 192));
        buf += 256;
        len -= 256;
    }
    k = WidePowers(kCarry512);
    x1 = FoldWide(k, x1, x2);
    x1 = FoldWide(k, x1, x3);
    x1 = FoldWide(k, x1, x4);
    while (len >= 64) {
        x1 = FoldWide(k, x1, _mm512_loadu_si512(buf));
        buf += 64;
        len -= 64;
    }
    // Four lanes into one, then the 16-byte steps left and the reduction as FoldCrc has them.
    const __m128i k4 = Powers(kCarry128);
    alignas(64) __m128i lanes[4];
    _mm512_store_si512(lanes, x1);
    __m128i a = Fold(k4, lanes[0], lanes[1]);
    a = Fold(k4, a, lanes[2]);
    a = Fold(k4, a, lanes[3]);
    return ReduceCrc(a, buf, len);
}
#else
bool CanFoldCrc() { return false; }
#endif

}  // namespace

uint32_t Crc32(ByteView input, uint32_t crc) {
    const uint8_t* p = input.data();
    size_t n = input.size();
#ifdef ENG_FOLDED_CRC
    if (n >= 64 && CanFoldCrc()) {
        const size_t folded = n & ~size_t{15};
        crc = ~(folded >= 256 && CanFoldCrcWide() ? FoldCrcWide(p, folded, ~crc) : FoldCrc(p, folded, ~crc));
        p += folded;
        n -= folded;
    }
#endif
    uLong c = crc;
    while (n > 0) {
        const size_t m = std::min<size_t>(n, std::numeric_limits<uInt>::max());
        c = crc32(c, p, static_cast<uInt>(m));
        p += m;
        n -= m;
    }
    return static_cast<uint32_t>(c);
}

bool Crc32Folds() { return CanFoldCrc(); }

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
