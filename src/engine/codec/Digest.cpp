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
