// Local config files: plain texts, protected texts, edited and broken files, and the versioned config.
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ConfigTestSupport.h"
#include "config/items/ItemLookups.h"
#include "config/legacy/LocalFile.h"
#include "engine/app/Application.h"
#include "engine/codec/Digest.h"
#include "support/EngineHarness.h"
#include "util/io/UtilityFile.h"

namespace wendle::test {
namespace {

const std::string kBom = "\xEF\xBB\xBF";

// Packaged files by path, as the resources layer would answer.
class PackagedFiles : public ItemLookups {
public:
    std::map<std::string, std::string, std::less<>> files;  // path -> bytes
    std::vector<std::string> asked;                         // paths read, in order

    std::optional<std::vector<uint8_t>> ReadAssestBytes(std::string_view path) override {
        asked.emplace_back(path);
        auto it = files.find(path);
        if (it == files.end()) {
            return std::nullopt;
        }
        return std::vector<uint8_t>(it->second.begin(), it->second.end());
    }
};

class LocalFileTest : public ::testing::Test {
protected:
    LocalFileTest() { ItemLookups::Install(packaged); }

    [[nodiscard]] bool QuitAsked() { return eng::Application::Get().QuitRequested(); }

    eng::test::EngineHarness h;
    DebugSwitchOn debug;
    eng::test::LogCapture log;
    std::shared_ptr<PackagedFiles> packaged = std::make_shared<PackagedFiles>();
};

std::string Protected(std::string_view text, bool bom = false) {
    auto made = LocalFile::Protect(text, bom);
    EXPECT_TRUE(made) << "refused at " << (made ? 0 : made.error().offset);
    return made ? *made : std::string();
}

TEST_F(LocalFileTest, PlainBytesComeBackAsTextWithoutTheirMark) {
    struct Case {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"", ""},
        {"abc", "abc"},
        {kBom, kBom},                   // shorter than 4 bytes: as is
        {"\xEF\xBB", "\xEF\xBB"},       // likewise
        {kBom + "x", "x"},              // the mark goes
        {kBom + "hello\n", "hello\n"},  // likewise
        {"\xFF\xFF\xFFhi", "hi"},       // only the mark's bits are tested
        {"kqse", "kqse"},               // no magic: plain
        {kBom + "kqs", "kqs"},
        {"h\xC3\xA9llo", "h\xC3\xA9llo"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LocalFile::ByteToString(c.bytes), c.text) << c.bytes;
    }
    EXPECT_FALSE(QuitAsked());
}

TEST_F(LocalFileTest, ProtectedFilesReadBackWithAndWithoutAMark) {
    const std::string text = "1$a,b$c\n2$\xE4\xB8\xAD\xE6\x96\x87$x\n";
    for (bool bom : {false, true}) {
        const std::string bytes = Protected(text, bom);
        ASSERT_EQ(bytes.substr(bom ? 3 : 0, 5), "kqsec");
        EXPECT_EQ(bytes.find(text.substr(0, 6)), std::string::npos) << "the content is scrambled";
        EXPECT_EQ(LocalFile::ByteToString(bytes), text) << bom;
        auto back = LocalFile::Unprotect(bytes);
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(*back, text);
    }
    EXPECT_EQ(LocalFile::ByteToString(Protected("")), "");
    EXPECT_FALSE(QuitAsked());
    EXPECT_FALSE(log.Contains("Config find edit!"));
}

TEST_F(LocalFileTest, AnEditedByteGivesNothingLogsAndAsksToQuit) {
    std::string bytes = Protected("a protected line of text");
    bytes[bytes.size() - 3] = static_cast<char>(bytes[bytes.size() - 3] + 1);
    EXPECT_EQ(LocalFile::ByteToString(bytes), "");
    EXPECT_TRUE(log.Contains("Config find edit!"));
    EXPECT_TRUE(QuitAsked());
    EXPECT_FALSE(LocalFile::Unprotect(bytes));
}

TEST_F(LocalFileTest, AStoredZeroEndsTheUnscrambling) {
    // Bytes from a stored 0 on are taken as stored, and the digest is checked over the bytes as
    // they are then: here the digest of "ab\0xyz", scrambled with "ab", then "\0xyz" unscrambled.
    const std::string content("ab\0xyz", 6);
    const std::string digest = eng::codec::ToHex(eng::codec::Md5(eng::codec::AsBytes(content)));
    const auto& table = LocalFile::Settings().scramble;
    std::string bytes = "kqsec";
    const std::string plain = digest + "ab";
    for (size_t j = 0; j < plain.size(); ++j) {
        bytes += static_cast<char>(static_cast<uint8_t>(plain[j]) - (table[j % 10] & 0xFF));
    }
    bytes += std::string("\0xyz", 4);
    EXPECT_EQ(LocalFile::ByteToString(bytes), content);
    EXPECT_FALSE(QuitAsked());
}

TEST_F(LocalFileTest, TruncatedAndGarbledFilesGiveNothingWithoutACrash) {
    const std::string good = Protected("0123456789abcdef", true);
    std::vector<std::string> bad = {
        "kqsec",
        "kqsec\x01",
        kBom + "kqsec",
        "kqsec" + std::string(31, 'a'),
        "kqsec" + std::string(32, '\0'),
        "kqsec" + std::string(40, '\xFF'),
        good.substr(0, good.size() - 1),
        good.substr(0, 3 + 5 + 31),
        good.substr(0, 3 + 5 + 32) + "x",
        good + "x",
        good.substr(0, 20) + std::string(1, '\0') + good.substr(21),
    };
    for (const std::string& b : bad) {
        EXPECT_EQ(LocalFile::ByteToString(b), "") << b.size();
        EXPECT_FALSE(LocalFile::Unprotect(b)) << b.size();
    }
    EXPECT_TRUE(QuitAsked());
    EXPECT_FALSE(LocalFile::Unprotect("plain text"));
}

TEST_F(LocalFileTest, ReadTextTellsADamagedFileFromAnEmptyTextWithoutSideEffects) {
    // ByteToString gives "" both for a damaged protected file and for an empty one; ReadText
    // reports the damage, and neither logs nor asks the application to quit.
    const std::string good = Protected("1$a$b\n", true);
    auto read = [](std::string_view b) { return LocalFile::ReadText(b); };
    for (const std::string& b : {good.substr(0, good.size() - 1), good.substr(0, 3 + 5 + 10), good + "x"}) {
        const auto text = read(b);
        ASSERT_FALSE(text) << b.size();
        EXPECT_NE(text.error().find("digest does not match"), std::string::npos) << text.error();
    }
    struct Case {
        std::string bytes;
        std::string text;
    } cases[] = {{good, "1$a$b\n"}, {Protected(""), ""}, {"", ""}, {kBom + "plain", "plain"}, {"kq", "kq"}};
    for (const Case& c : cases) {
        const auto text = read(c.bytes);
        ASSERT_TRUE(text) << c.bytes.size() << ": " << text.error();
        EXPECT_EQ(*text, c.text);
        EXPECT_EQ(LocalFile::ByteToString(c.bytes), c.text);
    }
    EXPECT_FALSE(QuitAsked());
    EXPECT_FALSE(log.Contains("Config find edit!"));
}

TEST_F(LocalFileTest, ProtectRefusesATextThatWouldStoreAZeroAndNamesTheOffset) {
    // Content byte j (counted from the digest's start) is stored as byte - table[j % 10]; the
    // first content byte has j = 32.
    const auto& table = LocalFile::Settings().scramble;
    const char zeroAt32 = static_cast<char>(table[32 % 10] & 0xFF);
    for (bool bom : {false, true}) {
        auto made =
            LocalFile::Protect(std::string("ok") + std::string(1, static_cast<char>(table[34 % 10] & 0xFF)), bom);
        ASSERT_FALSE(made);
        EXPECT_EQ(made.error().offset, (bom ? 3u : 0u) + 5 + 32 + 2);
        auto first = LocalFile::Protect(std::string(1, zeroAt32), bom);
        ASSERT_FALSE(first);
        EXPECT_EQ(first.error().offset, (bom ? 3u : 0u) + 5 + 32);
    }
}

TEST_F(LocalFileTest, ReadAllTextReadsThroughThePackagedFiles) {
    packaged->files["config/game.prop.regrouped"] = Protected("1$x$y", true);
    packaged->files["config/plain.txt"] = kBom + "plain";
    EXPECT_EQ(LocalFile::ReadAllText("config/game.prop.regrouped"), "1$x$y");
    EXPECT_EQ(LocalFile::ReadAllText("config/plain.txt"), "plain");
    EXPECT_EQ(LocalFile::ReadAllText("config/missing.txt"), "");
    ItemLookups::Install(nullptr);
    EXPECT_EQ(LocalFile::ReadAllText("config/plain.txt"), "") << "nothing reads without the resources layer";
}

TEST_F(LocalFileTest, LoadConfigPrefersALongVersionedFileAndFallsBackToThePackagedOne) {
    const std::string persistent = Utility::PersistentDataPath();
    const std::string longText(1024, 'x');
    std::ofstream(persistent + "/cfg_7.json", std::ios::binary) << Protected(longText);
    std::ofstream(persistent + "/cfg_short.json", std::ios::binary) << std::string(1023, 'y');
    packaged->files["base/configs.json.regrouped"] = "packaged";
    struct Case {
        const char* version;
        std::string text;
    } cases[] = {
        {"7", longText},           // protected and long enough
        {"short", "packaged"},     // 1023 characters are too few
        {"missing", "packaged"},   // no such file
        {"../cfg_7", "packaged"},  // no plain name: refused
        {"a/b", "packaged"},
    };
    for (const auto& c : cases) {
        std::string text = "stale";
        LocalFile::LoadConfig(c.version, text, "base/");
        EXPECT_EQ(text, c.text) << c.version;
    }
    EXPECT_EQ(packaged->asked.size(), 4u);
}

}  // namespace
}  // namespace wendle::test
