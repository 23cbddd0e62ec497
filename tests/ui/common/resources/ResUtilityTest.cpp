// Local data folders, override files, packaged files, file digests and the update notice.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "ui/common/localization/LanguageType.h"
#include "ui/common/resources/BuiltinResources.h"
#include "ui/common/resources/ResUtility.h"
#include "ui/common/UiCommonFixture.h"

namespace wendle {
namespace {

// An absent result becomes a visible marker, so a failed comparison is readable and a missing file
// is not mistaken for an empty one.
std::string Text(const std::optional<ResUtility::Bytes>& b) {
    return b ? std::string(b->begin(), b->end()) : std::string("<none>");
}

// Produces the stored form of an override file. XorEncode changes the buffer in place and undoes
// itself, so the reader under test gets the plain text back.
std::string Scrambled(std::string_view text) {
    ResUtility::Bytes b(text.begin(), text.end());
    ResUtility::XorEncode(b);
    return std::string(b.begin(), b.end());
}

class ResUtilityTest : public test::UiCommonTest {
protected:
    ResUtilityTest() {
        // The list of languages is set before the reset, so that the reset chooses with both
        // languages configured.
        Localization::SetCfgLanguages("chinese,english");
        Localization::Instance()->ResetLanguages();  // device language unknown: English
    }
    // The folders in `path` need not exist beforehand; the tests rely on the write to make them.
    // ASSERT_TRUE leaves only this helper when it fails, so the test body would run on with the
    // failure recorded.
    void Write(const std::string& path, std::string_view bytes) { ASSERT_TRUE(eng::Files::WriteAtomic(path, bytes)); }
    std::string Persistent() { return eng::Application::Get().PersistentDataPath(); }
    std::string Streaming() { return eng::Application::Get().StreamingAssetsPath(); }
};

TEST_F(ResUtilityTest, FoldersFollowTheCurrentLanguage) {
    EXPECT_EQ(ResUtility::DataPath(), Persistent() + "/GameData/");
    EXPECT_EQ(ResUtility::LocalizedDataPath(), Persistent() + "/GameData/English/");
    // The localized paths are worked out from the language at the time of the call. A path kept
    // from before a switch still points at the old folder.
    ASSERT_TRUE(Localization::Instance()->SetLanguage(LanguageType::ChineseSimplified));
    EXPECT_EQ(ResUtility::LocalizedDataPath(), Persistent() + "/GameData/Chinese/");
    // On Android the packaged files live inside the application archive, so the path is a jar URL
    // whose part after the exclamation mark names the folder within it. It cannot be opened as an
    // ordinary file path.
    EXPECT_TRUE(ResUtility::AppContentPath().starts_with("jar:file://"));
    EXPECT_TRUE(ResUtility::AppContentPath().ends_with("!/assets/"));
    EXPECT_EQ(ResUtility::LocalizelAppContentPath(), ResUtility::AppContentPath() + "Chinese/");
}

// A plain TEST, because the platform must be set in the configuration before the engine harness is
// built, and the fixture brings a harness of its own.
TEST(ResUtilityPlatformTest, PackagedFolderOutsideAndroid) {
    eng::EngineConfig config;
    config.platform = "iOS";
    eng::test::EngineHarness h(config);
    EXPECT_EQ(ResUtility::AppContentPath(), eng::Application::Get().StreamingAssetsPath() + "/");
}

TEST_F(ResUtilityTest, ScramblerIsItsOwnInverse) {
    // Nineteen bytes that mix both ends of the byte range with a run of equal values, so neither a
    // special byte nor a repeated one escapes the check.
    ResUtility::Bytes data = {0, 1, 2, 3, 250, 251, 252, 253, 254, 255, 7, 7, 7, 7, 7, 7, 7, 7, 9};
    ResUtility::Bytes copy = data;
    ResUtility::XorEncode(copy);
    // Without this check a scrambler that did nothing would pass as its own inverse.
    EXPECT_NE(copy, data);
    ResUtility::XorEncode(copy);
    EXPECT_EQ(copy, data);
    ResUtility::Bytes empty;
    ResUtility::XorEncode(empty);
    EXPECT_TRUE(empty.empty());
}

TEST_F(ResUtilityTest, LocalizedFilesByRelativeOrFullPath) {
    const std::string root = ResUtility::LocalizedDataPath();
    Write(root + "NotVer/a.png", "picture");
    EXPECT_EQ(Text(ResUtility::ReadAssestBytesExt("NotVer/a.png")), "picture");
    EXPECT_EQ(Text(ResUtility::ReadAssestBytesExt(root + "NotVer/a.png")), "picture")
        << "the folder is not added twice";
    EXPECT_TRUE(ResUtility::Exists("NotVer/a.png"));
    EXPECT_FALSE(ResUtility::Exists("NotVer/b.png"));
    EXPECT_FALSE(ResUtility::ReadAssestBytesExt("NotVer/b.png").has_value());

    Write(root + "x/y.bin", Scrambled("scrambled"));
    // The file on disk is y.bin. With both flags set the extension asked for is replaced by .bin,
    // or .bin is added where there is none, and the content is unscrambled. So x/y.png and x/y
    // lead to the same file.
    EXPECT_EQ(Text(ResUtility::ReadAssestBytesExt("x/y.png", true, true)), "scrambled");
    EXPECT_EQ(Text(ResUtility::ReadAssestBytesExt("x/y", true, true)), "scrambled");
    EXPECT_EQ(Text(ResUtility::ReadAssestBytesExt(root + "x/y.png", true, true)), "scrambled");
    EXPECT_TRUE(ResUtility::Exists("x/y.png", true));
}

TEST_F(ResUtilityTest, PathsThatLeaveTheFolderAreRefused) {
    // The file sits one level above the language folder, exactly where ../secret.txt leads. It
    // exists, so an empty result means the path was refused and not merely that nothing was found.
    Write(Persistent() + "/GameData/secret.txt", "secret");
    SetDebugMode(true);
    eng::test::LogCapture log;
    EXPECT_FALSE(ResUtility::ReadAssestBytesExt("../secret.txt").has_value());
    EXPECT_FALSE(ResUtility::Exists("../secret.txt"));
    // This path begins with the permitted folder as text and still leaves it, so comparing
    // prefixes without resolving the dots would let it through.
    EXPECT_FALSE(ResUtility::ReadAssestBytesExt(ResUtility::LocalizedDataPath() + "../secret.txt").has_value());
    EXPECT_FALSE(ResUtility::ReadAssestBytes("../../etc/passwd").has_value());
    EXPECT_EQ(ResUtility::PackGameDataPath("../x"), "");
    // Five calls were refused above, and each has to report at least one error.
    EXPECT_GE(log.Count(eng::LogType::Error), 5u);

    // A link inside the folder does not lead outside it either.
    const std::string root = ResUtility::LocalizedDataPath();
    std::filesystem::create_directories(root);
    // The path link/secret.txt holds no dots and looks harmless as text. It is refused only if the
    // check resolves links before comparing folders.
    std::filesystem::create_directory_symlink(Persistent() + "/GameData", root + "link");
    EXPECT_FALSE(ResUtility::ReadAssestBytesExt("link/secret.txt").has_value());

    // A backslash is a separator to the check, so the file opened must be the checked one, not
    // a link whose own name holds the backslash.
    std::filesystem::create_symlink(Persistent() + "/GameData/secret.txt", root + "a\\b");
    EXPECT_FALSE(ResUtility::ReadAssestBytesExt("a\\b").has_value());
    EXPECT_FALSE(ResUtility::Exists("a\\b"));
}

TEST_F(ResUtilityTest, ResourcesTextPrefersTheOverride) {
    AddPackage({{"Assets/AbRes/cfg/table", "from package"}});
    SetDebugMode(true);  // the information lines pass the engine log in debug mode only
    eng::test::LogCapture log;
    EXPECT_EQ(ResUtility::ReadResourcesText("cfg/table").value_or("<none>"), "from package");
    // The key cfg/table is looked up as d2/cfg/table.bin in the language folder. The line with
    // this path is logged even when no such file exists; the "Finded" line comes only with a hit.
    EXPECT_TRUE(
        log.Contains("[ResUtility:ReadResourcesText] dtPath: " + ResUtility::LocalizedDataPath() + "d2/cfg/table.bin"));
    EXPECT_FALSE(log.Contains("Finded"));

    // Overrides are stored scrambled while package text is plain, so the reader has to unscramble
    // in one case and not in the other.
    Write(ResUtility::LocalizedDataPath() + "d2/cfg/table.bin", Scrambled("from override"));
    EXPECT_EQ(ResUtility::ReadResourcesText("cfg/table").value_or("<none>"), "from override");
    EXPECT_TRUE(log.Contains("[ResUtility:ReadResourcesText] Finded dtPath: "));
    EXPECT_FALSE(ResUtility::ReadResourcesText("cfg/none").has_value());

    EXPECT_EQ(ResUtility::ReadText("cfg/table", ResStorageType::Resources), "from override");
    // ReadText has no optional in its result: a storage type it does not serve gives an empty
    // string, the same as an empty text.
    EXPECT_EQ(ResUtility::ReadText("cfg/table", ResStorageType::Other), "");
}

TEST_F(ResUtilityTest, AssetTextPrefersTheOverrideThenThePackagedFile) {
    // The key names servers.txt but the file looked up is servers.bin, under the language folder.
    // The packaged copy is returned as it is stored; the override in d1 below is unscrambled.
    Write(Streaming() + "/English/lists/servers.bin", "packaged as stored");
    EXPECT_EQ(ResUtility::ReadAssetText("lists/servers.txt"), "packaged as stored");
    Write(ResUtility::LocalizedDataPath() + "d1/lists/servers.bin", Scrambled("override"));
    EXPECT_EQ(ResUtility::ReadAssetText("lists/servers.txt"), "override");
    EXPECT_EQ(ResUtility::ReadText("lists/servers.txt", ResStorageType::StreamingAssets), "override");
    // Found in neither place, the text is empty, so a caller cannot tell a missing file from an
    // empty one.
    EXPECT_EQ(ResUtility::ReadAssetText("lists/none.txt"), "");
}

TEST_F(ResUtilityTest, PackagedBytesAndBuiltinBytes) {
    // Two files differ only in extension, which shows that the flag selects the .bin file and does
    // not merely change how the content is read.
    Write(Streaming() + "/pics/a.bin", "bin form");
    Write(Streaming() + "/pics/a.png", "png form");
    EXPECT_EQ(Text(ResUtility::ReadAssestBytes("pics/a.png")), "png form");
    EXPECT_EQ(Text(ResUtility::ReadAssestBytes("pics/a.png", true)), "bin form");
    EXPECT_FALSE(ResUtility::ReadAssestBytes("pics/none.png").has_value());

    BuiltinResources::RegisterBytes("Test/Res/bytes", "builtin");
    EXPECT_EQ(Text(ResUtility::ReadResourcesBytes("Test/Res/bytes")), "builtin");
    // For a builtin key too the override in d2 comes first, although the builtin bytes are still
    // registered.
    Write(ResUtility::LocalizedDataPath() + "d2/Test/Res/bytes.bin", Scrambled("override"));
    EXPECT_EQ(Text(ResUtility::ReadResourcesBytes("Test/Res/bytes")), "override");
    EXPECT_FALSE(ResUtility::ReadResourcesBytes("Test/Res/none").has_value());
    // Taken back at the end so that the entry does not linger for a later test.
    BuiltinResources::Unregister("Test/Res/bytes");
}

TEST_F(ResUtilityTest, GameDataPathFallsBackToThePackagedFolder) {
    // No packaged file was made here, so the fallback path is returned without any check that it
    // exists. The choice depends only on whether the file is present under DataPath, which has no
    // language folder.
    EXPECT_EQ(ResUtility::PackGameDataPath("video/intro.mp4"), ResUtility::AppContentPath() + "video/intro.mp4");
    Write(ResUtility::DataPath() + "video/intro.mp4", "v");
    EXPECT_EQ(ResUtility::PackGameDataPath("video/intro.mp4"), ResUtility::DataPath() + "video/intro.mp4");
}

TEST_F(ResUtilityTest, Md5OfFiles) {
    Write(Persistent() + "/empty", "");
    Write(Persistent() + "/abc", "abc");
    // The two digests are the published MD5 values for the empty input and for "abc". The empty
    // file covers the case where no data is ever fed in.
    EXPECT_EQ(ResUtility::md5file(Persistent() + "/empty"), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ResUtility::md5file(Persistent() + "/abc"), "900150983cd24fb0d6963f7d28e17f72");
    try {
        (void)ResUtility::md5file(Persistent() + "/missing");
        // Reached only when nothing was thrown, so a silent return for a missing file does not
        // pass unnoticed.
        ADD_FAILURE() << "a missing file must fail";
    } catch (const ResFileError& e) {
        // Just the start of the message is compared, because the rest may depend on the system's
        // own wording.
        EXPECT_TRUE(std::string(e.what()).starts_with("md5file() fail, error:")) << e.what();
    }
}

TEST_F(ResUtilityTest, UpdateNoticeCallsHandlersInOrder) {
    // Declared before the subscriptions, so it is destroyed after them and the handlers never hold
    // a reference to a dead vector.
    std::vector<int> calls;
    eng::Subscription a = ResUtility::ResUpdateCallback().Add([&] { calls.push_back(1); });
    eng::Subscription b = ResUtility::ResUpdateCallback().Add([&] { calls.push_back(2); });
    ResUtility::NotifyResUpdate();
    a.Reset();
    ResUtility::NotifyResUpdate();
    b.Reset();
    ResUtility::NotifyResUpdate();
    // The first notice adds 1 and 2, the second adds only 2 because `a` was reset, and the third
    // adds nothing.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

}  // namespace
}  // namespace wendle
