// Password-based key derivation over libcrypto.
#include "engine/codec/KeyDerivation.h"

#include <algorithm>
#include <limits>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "engine/codec/Digest.h"

namespace eng::codec {

// Turns a password and salt into key bytes in two ways that share no state. The first hashes by
// hand with Sha1, keeping one chained digest from which each output block is made, and wipes its
// intermediates through SecureWipe. The second checks its ranges, then leaves the work to
// libcrypto. Both report bad arguments as a failed Result.
Result<Bytes> Pbkdf1Sha1Extended(ByteView password, ByteView salt, int iterations, size_t length) {
    if (iterations < 1) {
        return Result<Bytes>::Fail("key derivation needs at least one iteration");
    }
    constexpr size_t kBlock = 20;
    // Blocks 0..999 exist; more would need a four-digit counter.
    if (length > kBlock * 1000) {
        return Result<Bytes>::Fail("key derivation: requested length needs a counter above 999");
    }
    Bytes buf(password.begin(), password.end());
    buf.insert(buf.end(), salt.begin(), salt.end());
    Sha1Digest base = Sha1(buf);
    SecureWipe(buf);
    // With the hash above and block 0 below, 1000 iterations make 1 + 998 + 1 = 1000 hashes; 1 and
    // 2 iterations give the same key.
    for (int i = 1; i < iterations - 1; ++i) {
        base = Sha1(base);
    }
    Bytes key;
    // Room for the last block's overshoot, so the key never reallocates and leaves an unwiped copy
    // behind.
    key.reserve(length + kBlock);
    Sha1Digest block0 = Sha1(base);
    key.insert(key.end(), block0.begin(), block0.end());
    SecureWipe(block0);
    // For length 50, blocks 0 to 2 give 60 bytes and the last 10 are cut.
    for (int k = 1; key.size() < length; ++k) {
        std::string digits = std::to_string(k);
        Bytes in(digits.begin(), digits.end());
        in.insert(in.end(), base.begin(), base.end());
        Sha1Digest block = Sha1(in);
        key.insert(key.end(), block.begin(), block.end());
        SecureWipe(in);
        SecureWipe(block);
    }
    SecureWipe(base);
    // Wiped before the resize, since shrinking keeps the old bytes in the allocation.
    if (key.size() > length) {
        SecureWipe(MutableByteView(key).subspan(length));
    }
    key.resize(length);
    return Result<Bytes>::Ok(std::move(key));
}

Result<Bytes> Pbkdf2(ByteView password, ByteView salt, int iterations, size_t length, Pbkdf2Digest digest) {
    if (iterations < 1 || length == 0) {
        return Result<Bytes>::Fail("key derivation needs at least one iteration and one byte");
    }
    // libcrypto takes these lengths as int, so larger ones would change in the casts below.
    if (password.size() > static_cast<size_t>(std::numeric_limits<int>::max()) ||
        salt.size() > static_cast<size_t>(std::numeric_limits<int>::max()) ||
        length > static_cast<size_t>(std::numeric_limits<int>::max())) {
        return Result<Bytes>::Fail("key derivation input too large");
    }
    Bytes key(length);
    const EVP_MD* md = digest == Pbkdf2Digest::Sha1 ? EVP_sha1() : EVP_sha256();
    if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password.data()), static_cast<int>(password.size()),
                          salt.data(), static_cast<int>(salt.size()), iterations, md, static_cast<int>(length),
                          key.data()) != 1) {
        return Result<Bytes>::Fail("PBKDF2 failed");
    }
    return Result<Bytes>::Ok(std::move(key));
}

// Used just before buffers are freed or shrunk, where a plain memset could be dropped as a dead
// store.
void SecureWipe(MutableByteView bytes) {
    if (!bytes.empty()) {
        OPENSSL_cleanse(bytes.data(), bytes.size());
    }
}

}  // namespace eng::codec
