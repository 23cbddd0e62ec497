// The three services a package is initialised with: addresses, the built-in file query over
// "BuildinFileManifest", and the unscrambling stream.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/assets/BundleArchive.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Result.h"
#include "launcher/BundleStream.h"
#include "launcher/FileStreamDecryption.h"
#include "launcher/GameQueryServices.h"
#include "launcher/RemoteServices.h"
#include "launcher/StreamingAssetsHelper.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// Checks how a download address is joined, how a manifest decides whether a file ships with the
// game, and how a scrambled bundle is read back. The query tests write a JSON manifest into the
// streaming assets folder and look files up by package, name and CRC; what was read is kept for
// the process, so ResetGlobalState plays the part of a restart. The stream test builds an archive,
// scrambles a copy with a key, stores it, and reads it through FileStreamDecryption both as raw
// bytes and by entry.
TEST(RemoteServices, AFileAddressIsTheRootAndTheName) {
    RemoteServices remote("https://main/CDN/PC/v1", "https://fallback/CDN/PC/v1");
    EXPECT_EQ(remote.GetRemoteMainURL("f"), "https://main/CDN/PC/v1/f");
    EXPECT_EQ(remote.GetRemoteFallbackURL("f"), "https://fallback/CDN/PC/v1/f");
}

class BuiltinQueryTest : public ::testing::Test {
protected:
    // The folder must already exist, since opening a file stream creates no directories. The
    // temporary stream closes at the end of the statement, so the text is on disk on return, and a
    // second call replaces the first manifest.
    void WriteManifest(const std::string& text) {
        std::ofstream(eng::Application::Get().StreamingAssetsPath() + "/BuildinFileManifest.json") << text;
    }
    eng::test::EngineHarness h;
};

TEST_F(BuiltinQueryTest, OnlyAListedFileOfThatPackageIsBuiltInAndTheCrcCountsWhenAsked) {
    std::filesystem::create_directories(eng::Application::Get().StreamingAssetsPath());
    WriteManifest(R"({"BuildinFiles":[{"PackageName":"DefaultPackage","FileName":"a.bundle","FileCRC32":"123"},
                                      {"PackageName":"Other","FileName":"b.bundle","FileCRC32":"9"}]})");
    GameQueryServices query;
    struct Case {
        const char *package, *file, *crc;
        bool compare, builtIn;
    };
    // CRC 999 for a.bundle passes while comparing is off and fails once it is on. b.bundle is
    // listed only under Other, so asking for it in DefaultPackage fails even with its right CRC.
    for (const Case& c :
         {Case{"DefaultPackage", "a.bundle", "123", false, true},
          Case{"DefaultPackage", "a.bundle", "999", false, true}, Case{"DefaultPackage", "a.bundle", "123", true, true},
          Case{"DefaultPackage", "a.bundle", "999", true, false}, Case{"DefaultPackage", "b.bundle", "9", false, false},
          Case{"Other", "b.bundle", "9", true, true}, Case{"Missing", "a.bundle", "123", false, false},
          Case{"DefaultPackage", "c.bundle", "", false, false}}) {
        SCOPED_TRACE(std::string(c.package) + "/" + c.file + " crc " + c.crc + (c.compare ? " compared" : ""));
        // The switch is static and keeps its value between cases, so each case sets it before
        // querying.
        GameQueryServices::SetCompareFileCRC(c.compare);
        EXPECT_EQ(query.Query(c.package, c.file, c.crc), c.builtIn);
    }
    // The manifest is read once per process: a later change is not seen until a restart.
    WriteManifest(R"({"BuildinFiles":[]})");
    GameQueryServices::SetCompareFileCRC(false);
    // The file on disk now lists nothing, yet a.bundle is still found from the manifest read
    // earlier. After the reset the same query object no longer finds it, so the kept copy lives
    // outside the object.
    EXPECT_TRUE(query.Query("DefaultPackage", "a.bundle", ""));
    eng::ResetGlobalState();
    EXPECT_FALSE(GameQueryServices::CompareFileCRC()) << "the switch is off unless set";
    EXPECT_FALSE(query.Query("DefaultPackage", "a.bundle", ""));
}

TEST_F(BuiltinQueryTest, WithoutOrWithABrokenManifestNothingIsBuiltIn) {
    GameQueryServices query;
    EXPECT_FALSE(query.Query("DefaultPackage", "a.bundle", "1"));
    // The manifest is read once per process, so without this reset the second query could be
    // answered from the earlier miss and never reach the broken text.
    eng::ResetGlobalState();
    std::filesystem::create_directories(eng::Application::Get().StreamingAssetsPath());
    WriteManifest("{not json");
    EXPECT_FALSE(query.Query("DefaultPackage", "a.bundle", "1"));
}

TEST(BundleStream, ABundleReadThroughTheStreamEqualsTheOriginal) {
    eng::test::TempDir dir;
    std::string big(5000, '\0');
    for (size_t i = 0; i < big.size(); ++i) {
        // The i / 13 term keeps the bytes from repeating every 256 positions: byte 0 is 0, while
        // byte 256 is 1792 + 19, which wraps to 19. Data read from a wrong offset therefore does
        // not match.
        big[i] = static_cast<char>(i * 7 + i / 13);
    }
    auto archive = eng::BundleArchive::Write({{"Assets/big.bin", big}, {"Assets/small.txt", "hello"}});
    ASSERT_TRUE(archive.ok()) << archive.error();
    const std::string key = "a key";
    // Scrambling works in place, so it is done on a copy and the plain archive stays available for
    // comparison.
    std::string stored = *archive;
    eng::ScrambleBundleBytes(reinterpret_cast<uint8_t*>(stored.data()), stored.size(), 0, key);
    // Shows that the stored bytes really differ; otherwise the equality below would hold even if
    // the stream unscrambled nothing.
    ASSERT_NE(stored, *archive);
    const std::string path = dir.path() + "/x.bundle";
    std::ofstream(path, std::ios::binary) << stored;

    FileStreamDecryption decryption(key);
    EXPECT_EQ(decryption.GetManagedReadBufferSize(), 1024u);
    auto stream = decryption.LoadAssetBundle(eng::BundleFileInfo{"P", "b", "x.bundle", path, ""});
    ASSERT_TRUE(stream.ok()) << stream.error();
    // Read whole in odd blocks, then by entry.
    std::string plain;
    uint8_t block[333];
    // Blocks of 333 bytes begin at 0, 333, 666 and so on, so unscrambling has to follow the
    // position in the file and not restart with each read. A read of 0 bytes ends the loop.
    while (size_t n = (*stream)->Read(block, sizeof block)) {
        plain.append(reinterpret_cast<const char*>(block), n);
    }
    EXPECT_EQ(plain, *archive);
    // The loop above left the stream at its end, so opening the archive has to move it back before
    // reading the index.
    auto index = eng::BundleArchive::Open(**stream);
    ASSERT_TRUE(index.ok()) << index.error();
    auto bigRead = eng::BundleArchive::ReadEntry(**stream, *index->Find("Assets/big.bin"), 1024);
    ASSERT_TRUE(bigRead.ok());
    EXPECT_EQ(*bigRead, big);
    EXPECT_EQ(*eng::BundleArchive::ReadEntry(**stream, *index->Find("Assets/small.txt")), "hello");

    // The wrong key gives no bundle; a missing file gives no stream.
    FileStreamDecryption wrong("another key");
    auto wrongStream = wrong.LoadAssetBundle(eng::BundleFileInfo{"P", "b", "x.bundle", path, ""});
    // A wrong key is not noticed when the stream is made. The error appears only when the archive
    // is opened on the badly unscrambled bytes.
    ASSERT_TRUE(wrongStream.ok());
    EXPECT_FALSE(eng::BundleArchive::Open(**wrongStream).ok());
    EXPECT_FALSE(decryption.LoadAssetBundle(eng::BundleFileInfo{"P", "b", "y", dir.path() + "/y.bundle", ""}).ok());
    // The path exists but is a directory, so checking for existence alone would not be enough
    // here.
    BundleStream folder(dir.path(), BundleStream::FileMode::Open, key);
    EXPECT_FALSE(folder.IsOpen()) << "only a regular file opens";
}

}  // namespace
}  // namespace wendle::test
