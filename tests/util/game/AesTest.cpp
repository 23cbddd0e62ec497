// The AES helpers: byte-array sizes, offsets and failures, the scratch array, and the text form's
// padding, Base64 and failures.
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/codec/Base64.h"
#include "engine/codec/Cipher.h"
#include "support/EngineHarness.h"
#include "util/game/Aes.h"

namespace wendle {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Text(std::string_view s) { return {s.begin(), s.end()}; }
// Consecutive values make a range that is shifted by even one byte compare unequal. They wrap
// after 255.
Bytes Counting(size_t n, uint8_t from = 1) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) {
        b[i] = static_cast<uint8_t>(from + i);
    }
    return b;
}

// The key contains the word that ExpectNoSecretLogged searches for, so a logged key would be
// found.
const Bytes kKey = Text("secretsecretkey!");  // 16 bytes; never to appear in a log line

// The reference: AES-CBC with PKCS#7 and the key as IV, straight from the engine codec.
Bytes Reference(const Bytes& key, const Bytes& plain) {
    return eng::codec::AesCbcEncrypt(key, key, plain, eng::codec::Padding::Pkcs7).value();
}

class AesTest : public ::testing::Test {
protected:
    eng::test::EngineHarness h;  // its teardown resets the scratch array and the settings
    eng::test::LogCapture log;

    // Looks through the captured messages of every type, not only the warnings.
    void ExpectNoSecretLogged() {
        for (const auto& [type, text] : log.Messages()) {
            EXPECT_EQ(text.find("secret"), std::string::npos) << text;
        }
    }
};

// PKCS#7 always adds 1 to 16 bytes, so the ciphertext is the next multiple of 16 above the length:
// 15 gives 16, but 16 gives 32 and an empty input still fills one block.
TEST_F(AesTest, EncryptWritesWholeBlocksWithPaddingAndDecryptRestoresTheInput) {
    struct Case {
        size_t length;
        int32_t cipherLength;
    } cases[] = {{0, 16}, {1, 16}, {15, 16}, {16, 32}, {17, 32}, {100, 112}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const Bytes plain = Counting(c.length);
        Bytes cipher(c.cipherLength);
        ASSERT_EQ(Aes::Encrypt(kKey, plain, cipher), c.cipherLength);
        EXPECT_EQ(cipher, Reference(kKey, plain)) << "CBC, PKCS#7, the key as IV";
        // The buffer is as long as the ciphertext, so only the returned count tells where the
        // plaintext ends. The rest is cut off before comparing.
        Bytes back(c.cipherLength, 0xEE);
        ASSERT_EQ(Aes::Decrypt(kKey, cipher, back), static_cast<int32_t>(c.length));
        back.resize(c.length);
        EXPECT_EQ(back, plain);
    }
    EXPECT_EQ(log.Count(eng::LogType::Warning), 0u);
}

// Twenty bytes from offset 5 become 32 bytes of ciphertext at offsets 8 to 39. The filler on both
// sides shows whether anything was written outside that range.
TEST_F(AesTest, OffsetsPlaceTheRangesAndEncryptFromAnOffsetEqualsEncryptingTheCopiedRange) {
    const Bytes src = Counting(40);
    Bytes out(64, 0xAA);
    ASSERT_EQ(Aes::Encrypt(kKey, src, 5, 20, out, 8), 32);
    const Bytes expected = Reference(kKey, Bytes(src.begin() + 5, src.begin() + 25));
    EXPECT_EQ(Bytes(out.begin() + 8, out.begin() + 40), expected);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 8), Bytes(8, 0xAA)) << "nothing before the output offset";
    EXPECT_EQ(Bytes(out.begin() + 40, out.end()), Bytes(24, 0xAA)) << "nothing after the ciphertext";
    // Twenty bytes were asked for, and the array grows to double that. It is filled with zeros
    // afterwards because it outlives the call.
    EXPECT_EQ(Aes::TmpBuffer().size(), 40u) << "the range went through the scratch array, grown to twice its length";
    EXPECT_EQ(Aes::TmpBuffer(), Bytes(40, 0)) << "the copied plaintext does not stay behind";

    // Deciphering from an offset into an offset.
    Bytes plain(30, 0xBB);
    ASSERT_EQ(Aes::Decrypt(kKey, out, 8, 32, plain, 3), 20);
    EXPECT_EQ(Bytes(plain.begin() + 3, plain.begin() + 23), Bytes(src.begin() + 5, src.begin() + 25));
    EXPECT_EQ(plain[2], 0xBB);
    EXPECT_EQ(plain[23], 0xBB);

    // The plaintext is read only up to the output's free bytes.
    Bytes small(10, 0);
    // An output that is too small is no failure when decrypting: 10 - 4 = 6 bytes are free, so the
    // first six bytes are written and 6 is returned. Encrypting, by contrast, needs room for the
    // full ciphertext.
    ASSERT_EQ(Aes::Decrypt(kKey, out, 8, 32, small, 4), 6);
    EXPECT_EQ(Bytes(small.begin() + 4, small.end()), Bytes(src.begin() + 5, src.begin() + 11));
}

TEST_F(AesTest, EveryFailureGivesZeroAndWritesNothing) {
    // The values 1 to 16 matter for the case without the last block. The first block then ends in
    // 16, which claims a whole block of padding, but the bytes before it are not 16, so the
    // padding is refused.
    const Bytes plain = Counting(16);
    Bytes cipher(32);
    ASSERT_EQ(Aes::Encrypt(kKey, plain, cipher), 32);
    // One flipped bit makes a different key of valid length. The ciphertext is well formed, so
    // only the padding check can notice the wrong key, and the fixed inputs keep that outcome the
    // same on every run.
    Bytes otherKey = kKey;
    otherKey[0] ^= 1;
    Bytes otherCipher(32);
    ASSERT_EQ(Aes::Encrypt(otherKey, plain, otherCipher), 32);

    // The output has 48 bytes. From offset 17 only 31 are free where 16 bytes of plaintext need
    // 32, and from offset 40 only 8 where 12 bytes need 16. The byte form takes 16-byte keys
    // alone, so 24 and 32 bytes fail here although the text form accepts them.
    struct Case {
        const char* what;
        std::function<int32_t(Bytes& out)> call;
    } cases[] = {
        {"output one byte short", [&](Bytes& out) { return Aes::Encrypt(kKey, plain, 0, 16, out, 17); }},
        {"output offset leaves too little", [&](Bytes& out) { return Aes::Encrypt(kKey, plain, 4, 12, out, 40); }},
        {"key of 15 bytes", [&](Bytes& out) { return Aes::Encrypt(Bytes(kKey.begin(), kKey.end() - 1), plain, out); }},
        {"key of 32 bytes", [&](Bytes& out) { return Aes::Encrypt(Counting(32), plain, out); }},
        {"decrypt with a key of 24 bytes", [&](Bytes& out) { return Aes::Decrypt(Counting(24), cipher, out); }},
        {"source range past the end", [&](Bytes& out) { return Aes::Encrypt(kKey, plain, 8, 9, out, 0); }},
        {"negative source offset", [&](Bytes& out) { return Aes::Encrypt(kKey, plain, -1, 4, out, 0); }},
        {"negative length", [&](Bytes& out) { return Aes::Decrypt(kKey, cipher, 0, -16, out, 0); }},
        {"output offset past the end", [&](Bytes& out) { return Aes::Decrypt(kKey, cipher, 0, 32, out, 65); }},
        {"cut ciphertext", [&](Bytes& out) { return Aes::Decrypt(kKey, cipher, 0, 31, out, 0); }},
        {"ciphertext missing its last block", [&](Bytes& out) { return Aes::Decrypt(kKey, cipher, 0, 16, out, 0); }},
        {"empty ciphertext", [&](Bytes& out) { return Aes::Decrypt(kKey, cipher, 0, 0, out, 0); }},
        {"wrong key", [&](Bytes& out) { return Aes::Decrypt(kKey, otherCipher, out); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh patterned buffer for each case, so a partial write before the failure would
        // show.
        Bytes out(48, 0x5A);
        EXPECT_EQ(c.call(out), 0);
        EXPECT_EQ(out, Bytes(48, 0x5A));
    }
    // The total matches one warning per case, which also means that the three successful calls
    // above logged none.
    EXPECT_EQ(log.Count(eng::LogType::Warning), std::size(cases)) << "each failure says why";
    ExpectNoSecretLogged();
}

// The array changes only when more is asked than it holds, and then to twice the request: 10 gives
// 20, 15 and 20 fit, 21 gives 42. It never shrinks, and zero or a negative request leaves it
// alone.
TEST_F(AesTest, TheScratchArrayOnlyGrowsToTwiceWhatIsAsked) {
    EXPECT_TRUE(Aes::TmpBuffer().empty());
    struct Case {
        int32_t cap;
        size_t size;
    } cases[] = {{0, 0}, {-5, 0}, {10, 20}, {15, 20}, {20, 20}, {21, 42}, {3, 42}};
    for (const auto& c : cases) {
        std::vector<uint8_t>& b = Aes::GetTmpBuffer(c.cap);
        // The same vector object is handed out each time, so a reference to it stays good, while
        // iterators into it do not survive growth.
        EXPECT_EQ(&b, &Aes::TmpBuffer());
        EXPECT_EQ(b.size(), c.size) << c.cap;
    }
}

TEST_F(AesTest, EncryptFromTheScratchArrayItselfStaysCorrect) {
    // The caller's source lies in the scratch array, which a copy of 30 bytes would replace.
    std::vector<uint8_t>& scratch = Aes::GetTmpBuffer(20);
    ASSERT_EQ(scratch.size(), 40u);
    for (size_t i = 0; i < scratch.size(); ++i) {
        scratch[i] = static_cast<uint8_t>(i * 3);
    }
    // The expected plaintext is copied out first, because the call may overwrite the scratch array
    // that holds it.
    const Bytes range(scratch.begin() + 4, scratch.begin() + 34);
    Bytes out(32);
    ASSERT_EQ(Aes::Encrypt(kKey, scratch, 4, 30, out, 0), 32);
    EXPECT_EQ(out, Reference(kKey, range));

    // And an output inside the scratch array, where a copy would overlap the ciphertext.
    Bytes src = Counting(30);
    std::vector<uint8_t>& again = Aes::TmpBuffer();
    // The 28 bytes become 32, which fill offsets 4 to 35 of the 40-byte array.
    ASSERT_EQ(Aes::Encrypt(kKey, src, 2, 28, again, 4), 32);
    EXPECT_EQ(Bytes(again.begin() + 4, again.begin() + 36), Reference(kKey, Bytes(src.begin() + 2, src.end())));
}

// Adds a 16-byte IV for the text form, which takes it from the shared settings, whereas the byte
// form uses the key as IV.
class AesTextTest : public AesTest {
protected:
    void SetUp() override { AesSettings::Current().AES_IV = "0123456789abcdef"; }
};

// Lengths are counted in UTF-8 bytes: the last text is one character but two bytes, so 14 zeros
// follow. Whole blocks and the empty text gain nothing, unlike with PKCS#7.
TEST_F(AesTextTest, GetBytesFillsUpToWholeBlocksWithZeros) {
    struct Case {
        std::string text;
        Bytes bytes;
    } cases[] = {
        {"", {}},
        {"abcdefghijklmnop", Text("abcdefghijklmnop")},
        {"abcdefghijklmnopq",
         [] {
             Bytes b = Text("abcdefghijklmnopq");
             b.resize(32, 0);
             return b;
         }()},
        {"\xC3\xA9", {0xC3, 0xA9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AES::GetBytes(c.text), c.bytes) << c.text;
    }
}

// Padding zeros look the same as NULs that end the text, so decrypting drops both: `abc` with two
// NULs comes back as `abc`, and sixteen NULs as an empty text. A NUL between other characters
// stays. Keys of 16, 24 and 32 bytes are all accepted.
TEST_F(AesTextTest, TextsComeBackExceptTheirTrailingNuls) {
    // Texts with NULs are built with an explicit length, since a plain literal would end at the
    // first one.
    struct Case {
        std::string text;
        std::string key;
        std::string back;
    } cases[] = {
        {"hello", "0123456789ABCDEF", "hello"},
        {"", "0123456789ABCDEF", ""},
        {"sixteen chars!!!", "0123456789ABCDEF0123456789ABCDEF", "sixteen chars!!!"},
        {"seventeen chars!!", "0123456789ABCDEF01234567", "seventeen chars!!"},
        {"\xC5\xBC\xC3\xB3\xC5\x82w", "0123456789ABCDEF", "\xC5\xBC\xC3\xB3\xC5\x82w"},
        {std::string("a\0b", 3), "0123456789ABCDEF", std::string("a\0b", 3)},
        {std::string("abc\0\0", 5), "0123456789ABCDEF", "abc"},
        {std::string(16, '\0'), "0123456789ABCDEF", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string cipher = AES::Encrypt(c.text, c.key);
        // The same bytes as CBC without padding under the IV setting, in Base64.
        const Bytes raw = eng::codec::AesCbcEncrypt(Text(c.key), Text("0123456789abcdef"), AES::GetBytes(c.text),
                                                    eng::codec::Padding::None)
                              .value();
        EXPECT_EQ(cipher, eng::codec::Base64Encode(raw));
        EXPECT_EQ(AES::Decrypt(cipher, c.key), c.back);
    }

    // The IV is the setting: another one gives another ciphertext, which the first cannot read back.
    const std::string first = AES::Encrypt("same text", "0123456789ABCDEF");
    AesSettings::Current().AES_IV = "fedcba9876543210";
    EXPECT_NE(AES::Encrypt("same text", "0123456789ABCDEF"), first);
    // In CBC a wrong IV spoils just the first block. This text fits in that block, so it cannot
    // come back.
    EXPECT_NE(AES::Decrypt(first, "0123456789ABCDEF"), "same text");
}

TEST_F(AesTextTest, IllFormedUtf8IsReadWithReplacementCharacters) {
    // 0xFF can never occur in UTF-8, so it is read as U+FFFD, the three bytes EF BF BD, and the
    // `a` after it survives. The zeros are the usual padding.
    Bytes plain = {0xFF, 'a'};
    plain.resize(16, 0);
    const Bytes raw =
        eng::codec::AesCbcEncrypt(Text("0123456789ABCDEF"), Text("0123456789abcdef"), plain, eng::codec::Padding::None)
            .value();
    // The expected text is split in two because `a` is also a hex digit and would otherwise be
    // read as part of the escape before it.
    EXPECT_EQ(AES::Decrypt(eng::codec::Base64Encode(raw), "0123456789ABCDEF"),
              "\xEF\xBF\xBD"
              "a");
}

// The text form throws AesError where the byte form returns 0 and logs a warning.
TEST_F(AesTextTest, FailuresReachTheCaller) {
    // Made while the IV is still valid, because the last two cases change the shared setting. They
    // stand at the end so that the earlier cases fail for their own reason.
    const std::string good = AES::Encrypt("text", "0123456789ABCDEF");
    // Fifteen bytes: valid Base64, but one byte short of a whole block, so it is the length check
    // that must refuse it.
    const std::string oneBlock = eng::codec::Base64Encode(Bytes(15, 1));
    struct Case {
        const char* what;
        std::function<void()> call;
    } cases[] = {
        {"invalid Base64", [] { (void)AES::Decrypt("abc", "0123456789ABCDEF"); }},
        {"a character outside Base64", [] { (void)AES::Decrypt("ab!d", "0123456789ABCDEF"); }},
        {"ciphertext not whole blocks", [&] { (void)AES::Decrypt(oneBlock, "0123456789ABCDEF"); }},
        {"encrypt with a key of 15 bytes", [] { (void)AES::Encrypt("text", "secretsecretkey"); }},
        {"decrypt with a key of 17 bytes", [&] { (void)AES::Decrypt(good, "secretsecretkey!!"); }},
        {"no IV set",
         [] {
             AesSettings::Current().AES_IV.clear();
             (void)AES::Encrypt("text", "0123456789ABCDEF");
         }},
        {"an IV of the wrong length",
         [&] {
             AesSettings::Current().AES_IV = "short";
             (void)AES::Decrypt(good, "0123456789ABCDEF");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only AesError is caught, so an exception of another type fails the test as well.
        try {
            c.call();
            ADD_FAILURE() << "no exception";
        } catch (const AesError& e) {
            // Both wrong-length keys contain the searched word, so a message that quoted its key
            // would be found here.
            EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos) << e.what();
        }
    }
    ExpectNoSecretLogged();
}

}  // namespace
}  // namespace wendle
