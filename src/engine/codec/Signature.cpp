// Ed25519 checks through OpenSSL's one-shot digest-verify.
#include "engine/codec/Signature.h"

#include <memory>

#include <openssl/evp.h>

namespace eng::codec {

// Checks lengths, wraps the raw key in an OpenSSL key object and verifies the whole message in one
// call, with unique_ptr freeing both OpenSSL objects on each return path.
bool VerifyEd25519(ByteView publicKey, ByteView message, ByteView signature) {
    if (publicKey.size() != kEd25519PublicKeyBytes || signature.size() != kEd25519SignatureBytes) {
        return false;
    }
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size()), &EVP_PKEY_free);
    if (!key) {
        return false;
    }
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // The digest argument stays null because Ed25519 does its own hashing.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) {
        return false;
    }
    // An empty message still needs a valid pointer.
    static const unsigned char kEmpty = 0;
    // Only 1 means a match; OpenSSL answers 0 or a negative number otherwise.
    return EVP_DigestVerify(ctx.get(), signature.data(), signature.size(), message.empty() ? &kEmpty : message.data(),
                            message.size()) == 1;
}

}  // namespace eng::codec
