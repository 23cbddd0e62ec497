// The config asset format: byte layout, key derivation, header checks, cipher errors, file conversions.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "config/ConfigAssetCodec.h"
#include "ConfigTestSupport.h"
#include "engine/app/Files.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Cipher.h"
#include "engine/codec/Compression.h"
#include "engine/codec/Digest.h"
#include "support/EngineHarness.h"

namespace {

namespace codec = eng::codec;
using wendle::ConfigAssetCodec;
using wendle::ConfigCryptoError;

// The name is non-ASCII and the text ends in a newline, so comparisons against it also catch a
// round trip that alters encoding or trims the end.
const std::string kJson = "{\"building\":{\"1001\":{\"id\":1001,\"name\":\"城堡\"}}}\n";

// The header word scrambled the way the format says, written out independently.
std::string ScrambledHead(std::string head, int step) {
    // The mask starts at 0 and wraps at 256, so the first character stays as it is. With a step of
    // 3 the masks run 0, 3, 6, 9. Being a XOR, the same call also undoes the scrambling.
    uint8_t r = 0;
    for (char& c : head) {
        c = static_cast<char>(static_cast<uint8_t>(c) ^ r);
        r = static_cast<uint8_t>(r + step);
    }
    return head;
}

// The 32-byte key computed step by step from the format's description.
codec::Bytes KeyByHand(const std::string& password, const codec::Bytes& salt) {
    codec::Bytes input = codec::ToBytes(password);
    input.insert(input.end(), salt.begin(), salt.end());
    // This hash and the 98 in the loop make 99 rounds. Both key blocks start from that 99th value,
    // so a change to the loop count changes the whole key.
    auto base = codec::Sha1(input);
    for (int i = 0; i < 98; ++i) {
        base = codec::Sha1(base);
    }
    auto block0 = codec::Sha1(base);
    // The second block hashes the character "1" in front of the base, which makes it differ from
    // the first block, where the base is hashed alone.
    codec::Bytes one = codec::ToBytes("1");
    one.insert(one.end(), base.begin(), base.end());
    auto block1 = codec::Sha1(one);
    codec::Bytes key(block0.begin(), block0.end());
    // A SHA-1 digest has 20 bytes, so 12 more from the second block fill the 32-byte key. The last
    // 8 bytes of that block are dropped.
    key.insert(key.end(), block1.begin(), block1.begin() + 12);
    return key;
}

// An unreadable file yields a marker text instead of an exception, so the comparison in the test
// fails and shows it.
std::string ReadFile(const std::string& path) { return eng::Files::ReadAll(path).value_or("<unreadable>"); }

// Binary mode keeps newlines untranslated. The temporary stream closes at the end of the
// statement, so the bytes are on disk before the codec opens the file.
void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

TEST(ConfigCipherTest, AssetIsTheScrambledHeaderThenAesOverGzipWithTheDerivedKey) {
    const auto& settings = ConfigAssetCodec::CipherSettings();
    std::string asset = ConfigAssetCodec::EncodeAsset(kJson);
    ASSERT_GT(asset.size(), 8u);
    EXPECT_EQ(asset.substr(0, 8), ScrambledHead("korquell", settings.headerStep));
    // With a step of 0 the comparison above would still pass, because the helper would leave the
    // word unchanged too.
    EXPECT_NE(asset.substr(0, 8), "korquell") << "the header step must scramble";

    // Salt, IV and password are spelled out here instead of read from the settings, so changing a
    // default fails this test rather than silently changing the format.
    auto salt = codec::Base64Decode("uP7sEw2KbT9oQj4HfXn6rw==");
    auto iv = codec::Base64Decode("Hq3LpZ0xWm8tRv2NcYk5dA==");
    ASSERT_TRUE(salt && iv);
    auto gz =
        codec::AesCbcDecrypt(KeyByHand("zmz.qpvalnna.dls", salt.value()), iv.value(), codec::AsBytes(asset).subspan(8));
    ASSERT_TRUE(gz) << gz.error();
    ASSERT_GE(gz->size(), 2u);
    EXPECT_EQ(gz.value()[0], 0x1f) << "the plaintext is a gzip stream";
    EXPECT_EQ(gz.value()[1], 0x8b);
    auto json = codec::GzipDecompress(gz.value());
    ASSERT_TRUE(json);
    EXPECT_EQ(codec::AsText(json.value()), kJson);

    auto back = ConfigAssetCodec::BytesDecrypt(asset);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, kJson);
}

TEST(ConfigCipherTest, BytesDecryptLogsAndGivesNothingForEmptyInputOrAWrongHeader) {
    eng::test::EngineHarness h;
    wendle::test::DebugSwitchOn debug;
    ASSERT_TRUE(debug.On());
    // The body is valid ciphertext, so in the cases that append it only the header can cause the
    // rejection.
    std::string body = ConfigAssetCodec::EncodeAsset(kJson).substr(8);
    struct Case {
        std::string input;
        const char* log;
    } cases[] = {
        {"", "解密数据为空！！！！"},
        {"korquell" + body, "解密文件头部内容不正确"},  // the word itself, not scrambled
        {"korq", "解密文件头部内容不正确"},             // shorter than a header
        {ScrambledHead("korquelL", ConfigAssetCodec::CipherSettings().headerStep) + body, "解密文件头部内容不正确"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case keeps the count of one error from including messages of
        // earlier cases.
        eng::test::LogCapture log;
        EXPECT_FALSE(ConfigAssetCodec::BytesDecrypt(c.input)) << c.log;
        EXPECT_TRUE(log.Contains(c.log)) << c.log;
        EXPECT_EQ(log.Count(eng::LogType::Error), 1u);
    }
}

// Once the header matches, failures are raised as ConfigCryptoError, unlike the empty input and
// wrong header above, which log and return nothing.
TEST(ConfigCipherTest, CipherErrorsRaiseTheirMessages) {
    const std::string head = ScrambledHead("korquell", ConfigAssetCodec::CipherSettings().headerStep);
    // The last three cases fail at successive stages: 5 bytes are no whole block, 32 bytes are two
    // blocks but do not decipher to valid padding, and "plain" deciphers correctly with the right
    // password but is no gzip stream.
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* message;  // empty: the cipher's own text
    } cases[] = {
        {"header only", [&] { (void)ConfigAssetCodec::BytesDecrypt(head); }, "密文不得为空"},
        {"empty ciphertext", [] { (void)ConfigAssetCodec::AESDecrypt("", "pw"); }, "密文不得为空"},
        {"empty decrypt key", [] { (void)ConfigAssetCodec::AESDecrypt("0123456789abcdef", ""); }, "密钥不得为空"},
        {"empty plaintext", [] { (void)ConfigAssetCodec::AESEncrypt("", "pw"); }, "明文不得为空"},
        {"empty encrypt key", [] { (void)ConfigAssetCodec::AESEncrypt("x", ""); }, "密钥不得为空"},
        {"partial block", [&] { (void)ConfigAssetCodec::BytesDecrypt(head + "short"); }, ""},
        {"wrong padding", [&] { (void)ConfigAssetCodec::BytesDecrypt(head + std::string(32, 'x')); }, ""},
        {"not gzip",
         [&] {
             (void)ConfigAssetCodec::BytesDecrypt(head + ConfigAssetCodec::AESEncrypt("plain", "zmz.qpvalnna.dls"));
         },
         ""},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            // This is a non-fatal failure, so the remaining cases still run. An exception of
            // another type is not caught here and fails the test.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const ConfigCryptoError& e) {
            if (*c.message) {
                EXPECT_STREQ(e.what(), c.message) << c.what;
            } else {
                EXPECT_STRNE(e.what(), "") << c.what;
            }
        }
    }
}

// An asset of `plain` enciphered as the format says, its body a gzip stream of the given members.
std::string AssetOfMembers(const std::vector<std::string>& members) {
    std::string gzip;
    for (const std::string& m : members) {
        // Each member is compressed on its own and the results are joined. A gzip stream may hold
        // several members, and its last four bytes give only the final member's length.
        const codec::Bytes packed = codec::GzipCompress(codec::AsBytes(m)).value();
        gzip.append(reinterpret_cast<const char*>(packed.data()), packed.size());
    }
    const auto& settings = ConfigAssetCodec::CipherSettings();
    return ScrambledHead(settings.fileHead, settings.headerStep) +
           ConfigAssetCodec::AESEncrypt(gzip, settings.password);
}

// A table-like text of about `bytes`.
std::string TableText(size_t bytes) {
    std::string text = "{\"t\":{";
    // The size is checked before each entry, so the text overshoots slightly, and a request of 6
    // bytes or fewer gives an empty table.
    for (int id = 1; text.size() < bytes; ++id) {
        // The multiplier scatters the values so the text is less repetitive: id 1 gives 7919 and
        // id 13 gives 102947 % 100003 = 2944. The int product holds up to id 271181; the 3 MB text
        // ends near id 150000.
        text += (id > 1 ? ",\"" : "\"") + std::to_string(id) + "\":{\"id\":" + std::to_string(id * 7919 % 100003) + "}";
    }
    return text + "}}";
}

TEST(ConfigCipherTest, ADecodeInStepsGivesWhatOneDecodeGivesIntoReusedBuffers) {
    struct Case {
        std::vector<std::string> members;  // of the gzip stream; several make its trailer state only the last
        size_t slice;
    } cases[] = {
        {{TableText(3 << 20)}, 256 << 10},  // many slices
        {{TableText(100000)}, 0},           // no limit: one step after the decipher
        {{kJson}, 7},                       // a slice far below one zlib block
        {{TableText(40000), kJson}, 1000},  // a trailer that does not state the whole text
        {{""}, 100},
    };
    // The largest text comes first, so bytes left over from it would show up in the length or
    // zero-padding checks of the smaller cases.
    wendle::ConfigDecodeBuffers buffers;  // kept from one case to the next, as the loader keeps them
    for (const Case& c : cases) {
        std::string plain;
        for (const std::string& m : c.members) {
            plain += m;
        }
        SCOPED_TRACE(::testing::Message() << plain.size() << " bytes by " << c.slice);
        const std::string asset = AssetOfMembers(c.members);
        wendle::ConfigAssetDecode decode(asset, 64, buffers);
        int steps = 1;
        // The count equals the number of Step calls, since it starts at 1 and grows after each
        // unfinished one. The cap stops a decode that never ends from hanging the test.
        for (; !decode.Step(c.slice ? c.slice : SIZE_MAX) && steps < 100000; ++steps) {
        }
        const std::optional<size_t> length = decode.Length();
        ASSERT_TRUE(length);
        ASSERT_EQ(*length, plain.size());
        EXPECT_EQ(buffers.json.compare(0, *length, plain), 0);
        ASSERT_EQ(buffers.json.size(), plain.size() + 64);
        EXPECT_EQ(buffers.json.find_first_not_of('\0', plain.size()), std::string::npos) << "the padding is zeros";
        if (c.slice && c.members.size() == 1) {
            // The extra 1 is a step beyond the slices. The first case has 3145728 bytes and a few
            // more by 262144, which is 12 full slices, so at least 13 steps.
            EXPECT_GE(static_cast<size_t>(steps), 1 + plain.size() / c.slice) << "one step per slice";
        }
        const std::optional<std::string> once = ConfigAssetCodec::BytesDecrypt(asset);
        ASSERT_TRUE(once);
        EXPECT_EQ(*once, plain);
    }
}

TEST(ConfigCipherTest, ADecodeInStepsLogsNoAssetAndRaisesABrokenStream) {
    eng::test::EngineHarness h;
    wendle::test::DebugSwitchOn debug;
    ASSERT_TRUE(debug.On());
    wendle::ConfigDecodeBuffers buffers;
    {
        eng::test::LogCapture log;
        wendle::ConfigAssetDecode decode("korquell", 64, buffers);
        EXPECT_TRUE(decode.Step(100));
        EXPECT_FALSE(decode.Length());
        EXPECT_TRUE(log.Contains("解密文件头部内容不正确"));
    }
    std::string broken = AssetOfMembers({TableText(200000)});
    // Removing exactly 16 bytes keeps the length a multiple of the block size, so the error comes
    // from the padding and not from the length.
    broken.resize(broken.size() - 16);  // a whole cipher block short: the padding is wrong
    wendle::ConfigAssetDecode cut(broken, 64, buffers);
    EXPECT_THROW((void)cut.Step(1000), ConfigCryptoError);
    // Step returns true after an error as well, so a loop that runs until true still ends. Only
    // Length tells a finished text from a failed decode.
    EXPECT_TRUE(cut.Step(1000)) << "a decode that raised has ended";
    EXPECT_FALSE(cut.Length());
}

TEST(ConfigCipherTest, AesRoundTripsWithAnyPasswordAndDiffersByPassword) {
    std::string a = ConfigAssetCodec::AESEncrypt("payload", "one");
    std::string b = ConfigAssetCodec::AESEncrypt("payload", "two");
    EXPECT_NE(a, b);
    // The 7-byte payload is padded up to a whole 16-byte block.
    EXPECT_EQ(a.size() % 16, 0u);
    EXPECT_EQ(ConfigAssetCodec::AESDecrypt(a, "one"), "payload");
    EXPECT_EQ(ConfigAssetCodec::AESDecrypt(b, "two"), "payload");
}

TEST(ConfigCipherTest, SettingsAreSharedByWriterAndReader) {
    // This is a copy, because the settings are shared state that the calls below replace. It is
    // put back at the end so that later tests see the defaults.
    const wendle::ConfigCipherSettings original = ConfigAssetCodec::CipherSettings();
    std::string asset = ConfigAssetCodec::EncodeAsset(kJson);
    wendle::ConfigCipherSettings other = original;
    // The first header byte is the same under any step; the mismatch shows from the second byte
    // on. The asset is therefore refused by its header, with a log and no exception.
    other.headerStep = original.headerStep + 1;
    ConfigAssetCodec::SetCipherSettings(other);
    {
        eng::test::LogCapture log;
        EXPECT_FALSE(ConfigAssetCodec::BytesDecrypt(asset)) << "another header step no longer matches";
        std::string mine = ConfigAssetCodec::EncodeAsset(kJson);
        EXPECT_EQ(ConfigAssetCodec::BytesDecrypt(mine).value_or(""), kJson);
    }
    // Starting again from the original restores the header step. The header now matches, so the
    // wrong key is reached and raises.
    other = original;
    other.password = "another password";
    ConfigAssetCodec::SetCipherSettings(other);
    EXPECT_THROW((void)ConfigAssetCodec::BytesDecrypt(asset), ConfigCryptoError) << "the key follows the password";
    ConfigAssetCodec::SetCipherSettings(original);
    EXPECT_EQ(ConfigAssetCodec::BytesDecrypt(asset).value_or(""), kJson);
}

class ConfigFileTest : public ::testing::Test {
protected:
    eng::test::EngineHarness h;
    wendle::test::DebugSwitchOn debug;  // lets the progress line through the engine log
    eng::test::TempDir dir;
    // Members are initialised in declaration order, so this must stay below the directory it is
    // built from.
    std::string path = dir / "building.json";
};

TEST_F(ConfigFileTest, EncryptThenDecryptGivesTheFileBackByteForByte) {
    for (const std::string& content : {kJson, std::string("{}"), std::string(100000, ' ') + "[]"}) {
        WriteFile(path, content);
        eng::test::LogCapture log;
        ConfigAssetCodec::FileEncrypt(path);
        std::string asset = ReadFile(path);
        EXPECT_TRUE(ConfigAssetCodec::HasAssetHeader(asset));
        EXPECT_TRUE(log.Contains("文件加密完成:" + path));
        EXPECT_EQ(ConfigAssetCodec::BytesDecrypt(asset).value_or(""), content);
        ConfigAssetCodec::FileDecrypt(path);
        EXPECT_EQ(ReadFile(path), content);
    }
}

TEST_F(ConfigFileTest, EncryptLeavesAnAssetAndDecryptAPlainFileUnchanged) {
    WriteFile(path, kJson);
    ConfigAssetCodec::FileEncrypt(path);
    const std::string asset = ReadFile(path);
    // The header marks the file as already encrypted. A second pass that enciphered it again would
    // change the bytes compared here.
    ConfigAssetCodec::FileEncrypt(path);
    EXPECT_EQ(ReadFile(path), asset);

    WriteFile(path, kJson);
    ConfigAssetCodec::FileDecrypt(path);
    EXPECT_EQ(ReadFile(path), kJson);

    // A missing file raises nothing in either direction, and neither call creates it.
    ConfigAssetCodec::FileEncrypt(dir / "missing.json");
    ConfigAssetCodec::FileDecrypt(dir / "missing.json");
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.json"));
}

TEST_F(ConfigFileTest, AFailedDecryptLeavesTheFileAsItWas) {
    // The header is valid and 48 bytes are three whole blocks, so the conversion gets past the
    // header and length checks before it fails.
    const std::string broken =
        ScrambledHead("korquell", ConfigAssetCodec::CipherSettings().headerStep) + std::string(48, 'x');
    WriteFile(path, broken);
    EXPECT_THROW(ConfigAssetCodec::FileDecrypt(path), ConfigCryptoError);
    EXPECT_EQ(ReadFile(path), broken);
    // The directory belongs to this test alone, so the one entry expected is the input file
    // itself.
    size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1u) << "no temporary file is left behind";
}

}  // namespace
