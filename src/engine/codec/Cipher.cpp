// AES-CBC over libcrypto.
#include "engine/codec/Cipher.h"

#include <algorithm>
#include <array>
#include <limits>

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace eng::codec {

// Enciphers and deciphers whole messages with AES-CBC under one key and IV. Create checks the
// sizes, then sets up two libcrypto contexts, one per direction, held in an Impl that AesCbc owns.
// Encrypt, Decrypt and the Into forms size or check buffers and pass the message to Run, which
// rewinds the chosen context to the IV first, so no message depends on an earlier one. Run changes
// those shared contexts, so calls on one object must not overlap.
struct AesCbc::Impl {
    EVP_CIPHER_CTX* enc = nullptr;  // key schedule kept; IV reset per message
    EVP_CIPHER_CTX* dec = nullptr;
    // Own copy, because Run needs the IV again for each message, after the view given to Create
    // may be gone.
    std::array<uint8_t, kAesBlock> iv{};
    // Must agree with the padding set on both contexts: buffer sizes and error texts are chosen
    // from this field.
    Padding padding = Padding::Pkcs7;

    ~Impl() {
        // Freeing a null context does nothing, so an Impl that Create abandons half built is
        // destroyed correctly.
        EVP_CIPHER_CTX_free(enc);
        EVP_CIPHER_CTX_free(dec);
        OPENSSL_cleanse(iv.data(), iv.size());
    }

    // One whole message through `ctx`, restarted from the IV.
    Result<size_t> Run(EVP_CIPHER_CTX* ctx, bool encrypt, ByteView in, MutableByteView out) {
        // Leaves two blocks of headroom, so the length fits the int libcrypto takes and n1 + n2
        // cannot overflow.
        if (in.size() > static_cast<size_t>(std::numeric_limits<int>::max() - 2 * kAesBlock)) {
            return Result<size_t>::Fail("AES input too large");
        }
        // Null cipher and key keep the key schedule; just the IV and the chaining state start
        // afresh.
        int ok = encrypt ? EVP_EncryptInit_ex(ctx, nullptr, nullptr, nullptr, iv.data())
                         : EVP_DecryptInit_ex(ctx, nullptr, nullptr, nullptr, iv.data());
        if (ok != 1) {
            return Result<size_t>::Fail("AES reset failed");
        }
        int n1 = 0;
        int n2 = 0;
        // Empty input skips the update and leaves n1 at 0; with PKCS#7, enciphering it still
        // yields one 16-byte padding block from the final call.
        if (!in.empty() && EVP_CipherUpdate(ctx, out.data(), &n1, in.data(), static_cast<int>(in.size())) != 1) {
            return Result<size_t>::Fail(encrypt ? "AES encryption failed" : "AES decryption failed");
        }
        if (EVP_CipherFinal_ex(ctx, out.data() + n1, &n2) != 1) {
            if (encrypt) {
                return Result<size_t>::Fail("AES encryption: input is not a whole number of blocks");
            }
            return Result<size_t>::Fail(padding == Padding::Pkcs7
                                            ? "AES decryption: bad padding or length"
                                            : "AES decryption: input is not a whole number of blocks");
        }
        return Result<size_t>::Ok(static_cast<size_t>(n1 + n2));
    }
};

// The special members are defined here, where Impl is complete, as unique_ptr needs that to delete
// it. A moved-from object has a null impl_ and may only be assigned to or destroyed.
AesCbc::AesCbc(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
AesCbc::AesCbc(AesCbc&&) noexcept = default;
AesCbc& AesCbc::operator=(AesCbc&&) noexcept = default;
AesCbc::~AesCbc() = default;

Result<AesCbc> AesCbc::Create(ByteView key, ByteView iv, Padding padding) {
    const EVP_CIPHER* cipher = nullptr;
    switch (key.size()) {
        case 16:
            cipher = EVP_aes_128_cbc();
            break;
        case 24:
            cipher = EVP_aes_192_cbc();
            break;
        case 32:
            cipher = EVP_aes_256_cbc();
            break;
        default:
            return Result<AesCbc>::Fail("AES key must be 16, 24 or 32 bytes, got " + std::to_string(key.size()));
    }
    // libcrypto takes the IV as a bare pointer with no length, and the copy below fills a 16-byte
    // array.
    if (iv.size() != kAesBlock) {
        return Result<AesCbc>::Fail("AES IV must be 16 bytes, got " + std::to_string(iv.size()));
    }
    auto impl = std::make_unique<Impl>();
    impl->padding = padding;
    std::copy(iv.begin(), iv.end(), impl->iv.begin());
    impl->enc = EVP_CIPHER_CTX_new();
    impl->dec = EVP_CIPHER_CTX_new();
    if (!impl->enc || !impl->dec || EVP_EncryptInit_ex(impl->enc, cipher, nullptr, key.data(), iv.data()) != 1 ||
        EVP_DecryptInit_ex(impl->dec, cipher, nullptr, key.data(), iv.data()) != 1) {
        return Result<AesCbc>::Fail("AES set-up failed");
    }
    // Set once: Run restarts the contexts without a cipher, which leaves this setting in place.
    int pad = padding == Padding::Pkcs7 ? 1 : 0;
    EVP_CIPHER_CTX_set_padding(impl->enc, pad);
    EVP_CIPHER_CTX_set_padding(impl->dec, pad);
    return Result<AesCbc>::Ok(AesCbc(std::move(impl)));
}

size_t AesCbc::EncryptedSize(size_t plainSize) const {
    if (impl_->padding == Padding::None) {
        return plainSize;
    }
    // PKCS#7 always adds 1 to 16 bytes, so 15 gives 16, but 16 gives 32.
    return (plainSize / kAesBlock + 1) * kAesBlock;
}

Result<Bytes> AesCbc::Encrypt(ByteView plain) {
    // One block more than the result needs; 20 bytes with PKCS#7 get a 48-byte buffer, cut to the
    // 32 written.
    Bytes out(EncryptedSize(plain.size()) + kAesBlock);
    Result<size_t> r = impl_->Run(impl_->enc, true, plain, out);
    if (!r) {
        return Result<Bytes>::Fail(r.error());
    }
    out.resize(r.value());
    return Result<Bytes>::Ok(std::move(out));
}

Result<Bytes> AesCbc::Decrypt(ByteView cipher) {
    if (cipher.size() % kAesBlock != 0) {
        return Result<Bytes>::Fail("AES decryption: input is not a whole number of blocks");
    }
    Bytes out(cipher.size() + kAesBlock);
    Result<size_t> r = impl_->Run(impl_->dec, false, cipher, out);
    if (!r) {
        // A failed final step can come after earlier blocks were deciphered, so the partial plain
        // text is wiped before the buffer is released.
        OPENSSL_cleanse(out.data(), out.size());
        return Result<Bytes>::Fail(r.error());
    }
    out.resize(r.value());
    return Result<Bytes>::Ok(std::move(out));
}

Result<size_t> AesCbc::EncryptInto(ByteView plain, MutableByteView output) {
    if (output.size() < EncryptedSize(plain.size())) {
        return Result<size_t>::Fail("AES encryption: output buffer too small");
    }
    // Refused before Run, which would notice only after writing the whole blocks to the caller's
    // buffer.
    if (impl_->padding == Padding::None && plain.size() % kAesBlock != 0) {
        return Result<size_t>::Fail("AES encryption: input is not a whole number of blocks");
    }
    return impl_->Run(impl_->enc, true, plain, output);
}

Result<size_t> AesCbc::DecryptInto(ByteView cipher, MutableByteView output) {
    if (cipher.size() % kAesBlock != 0) {
        return Result<size_t>::Fail("AES decryption: input is not a whole number of blocks");
    }
    // libcrypto may write a whole block beyond the plain text while it holds back the padding.
    if (output.size() < cipher.size()) {
        return Result<size_t>::Fail("AES decryption: output buffer too small");
    }
    // For 32 bytes of cipher text and a 40-byte output, 40 is below 48, so the work goes through a
    // temporary and at most 31 bytes are copied out. Without padding no block is held back, and
    // the output is used directly.
    if (output.size() < cipher.size() + kAesBlock && impl_->padding == Padding::Pkcs7) {
        Bytes tmp(cipher.size() + kAesBlock);
        Result<size_t> r = impl_->Run(impl_->dec, false, cipher, tmp);
        if (r) {
            std::copy_n(tmp.begin(), r.value(), output.begin());
        }
        // Wiped on success too, since it then holds a second copy of the plain text.
        OPENSSL_cleanse(tmp.data(), tmp.size());
        return r;
    }
    return impl_->Run(impl_->dec, false, cipher, output);
}

// Sets up the key for this one call; for many messages under the same key and IV, a kept AesCbc
// avoids repeating that.
Result<Bytes> AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain, Padding padding) {
    Result<AesCbc> aes = AesCbc::Create(key, iv, padding);
    if (!aes) {
        return Result<Bytes>::Fail(aes.error());
    }
    return aes->Encrypt(plain);
}

Result<Bytes> AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher, Padding padding) {
    Result<AesCbc> aes = AesCbc::Create(key, iv, padding);
    if (!aes) {
        return Result<Bytes>::Fail(aes.error());
    }
    return aes->Decrypt(cipher);
}

}  // namespace eng::codec
