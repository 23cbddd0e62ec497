// Ed25519 checks against the published test vectors of RFC 8032 and damaged forms of them.
#include <string>

#include <gtest/gtest.h>

#include "engine/codec/Digest.h"
#include "engine/codec/Signature.h"

namespace eng::codec {
namespace {

// Takes the decoded value without a check first, so it is meant for the constants of this file and
// not for input that may be malformed.
Bytes Hex(std::string_view hex) { return FromHex(hex).value(); }

const std::string kKey1 = "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a";
const std::string kSig1 =
    "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe"
    "24655141438e7a100b";
const std::string kKey2 = "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c";
const std::string kSig2 =
    "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c387b2eaeb430"
    "2aeeb00d291612bb0c00";

TEST(SignatureTest, Ed25519AcceptsOnlyTheSignedBytesUnderTheirKey) {
    Bytes flipped = Hex(kSig2);
    // Changes one bit of byte 10 and leaves the length at 64, so the case can fail only on the
    // content of the signature.
    flipped[10] ^= 0x01;
    struct Case {
        const char* what;
        Bytes key, message, signature;
        bool valid;
    };
    // Two rows verify. The next three keep the sizes right and change one input of vector 2. The
    // last three have keys of 0 and 31 bytes, where Ed25519 takes 32, and a signature of 63 where
    // it takes 64; those must give a plain false too.
    const Case cases[] = {
        {"vector 1 (empty message)", Hex(kKey1), {}, Hex(kSig1), true},
        {"vector 2", Hex(kKey2), {0x72}, Hex(kSig2), true},
        {"another message", Hex(kKey2), {0x73}, Hex(kSig2), false},
        {"a flipped signature bit", Hex(kKey2), {0x72}, flipped, false},
        {"another key", Hex(kKey1), {0x72}, Hex(kSig2), false},
        {"no key", {}, {0x72}, Hex(kSig2), false},
        {"a short key", Bytes(31, 1), {0x72}, Hex(kSig2), false},
        {"a short signature", Hex(kKey2), {0x72}, Bytes(63, 0), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VerifyEd25519(c.key, c.message, c.signature), c.valid) << c.what;
    }
}

}  // namespace
}  // namespace eng::codec
