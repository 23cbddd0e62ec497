// Bundle files, the remote manifest's file members and the packed layout's check.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/BundleArchive.h"
#include "engine/assets/PackageManifest.h"
#include "engine/assets/RemotePackageLayout.h"
#include "engine/core/Result.h"
#include "support/EngineHarness.h"

namespace eng::test {
namespace {

// Writes the lowest `bytes` bytes of `v`, least significant first. `Le(1000, 8)` gives e8 03 and
// six zero bytes, as 1000 is 3 x 256 + 232.
std::string Le(uint64_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    }
    return out;
}

// Starts with a sound round trip, including an empty entry, which is found and reads as no bytes,
// unlike a name that is not there. `Write` refuses unsafe and repeated names, so the broken
// archives below have to be put together by hand.
TEST(BundleArchive, WrittenEntriesReadBackAndEveryBrokenIndexIsRefused) {
    auto written = BundleArchive::Write({{"a/x.json", "{}"}, {"b.txt", std::string(3000, 'q')}, {"empty", ""}});
    ASSERT_TRUE(written.ok()) << written.error();
    MemoryAssetStream stream(*written);
    auto archive = BundleArchive::Open(stream);
    ASSERT_TRUE(archive.ok()) << archive.error();
    ASSERT_EQ(archive->Entries().size(), 3u);
    EXPECT_EQ(*BundleArchive::ReadEntry(stream, *archive->Find("b.txt"), 7), std::string(3000, 'q'));
    EXPECT_EQ(*BundleArchive::ReadEntry(stream, *archive->Find("empty")), "");
    EXPECT_EQ(archive->Find("nothing"), nullptr);

    EXPECT_FALSE(BundleArchive::Write({{"../up", "x"}}).ok());
    EXPECT_FALSE(BundleArchive::Write({{"a", "x"}, {"a", "y"}}).ok());

    const std::string head = std::string("WBDL") + '\x01';
    // After `head` comes a 4-byte entry count, then for each entry a 2-byte name length, the name
    // and an 8-byte size; the contents follow once the whole index is done. The sizes must account
    // for exactly the bytes that remain. In "size wraps" they are 2^64 - 1 and 2, which add up to
    // 1 in 64 bits and would match the single content byte, so a plain sum is not enough.
    struct Case {
        const char* why;
        std::string bytes;
    };
    for (const Case& c :
         {Case{"empty", ""}, Case{"other magic", "ZBDL" + std::string("\x01") + Le(0, 4)},
          Case{"unknown format", std::string("WBDL\x02") + Le(0, 4)}, Case{"huge count", head + Le(0xffffffff, 4)},
          Case{"name past the end", head + Le(1, 4) + Le(50, 2) + "ab"},
          Case{"unsafe name", head + Le(1, 4) + Le(5, 2) + "../up" + Le(0, 8)},
          Case{"size past the end", head + Le(1, 4) + Le(1, 2) + "a" + Le(1000, 8) + "xy"},
          Case{"size wraps", head + Le(2, 4) + Le(1, 2) + "a" + Le(~uint64_t{0}, 8) + Le(1, 2) + "b" + Le(2, 8) + "x"},
          Case{"trailing bytes", head + Le(1, 4) + Le(1, 2) + "a" + Le(1, 8) + "xy"},
          Case{"twice", head + Le(2, 4) + Le(1, 2) + "a" + Le(0, 8) + Le(1, 2) + "a" + Le(0, 8)}}) {
        SCOPED_TRACE(c.why);
        MemoryAssetStream bad(c.bytes);
        EXPECT_FALSE(BundleArchive::Open(bad).ok());
    }
}

TEST(BundleArchive, ScramblingIsItsOwnInverseAndWorksBlockByBlock) {
    std::string plain(4000, '\0');
    // The pattern repeats every 251 bytes, which does not divide 1024, so the blocks below do not
    // all start with the same bytes.
    for (size_t i = 0; i < plain.size(); ++i) {
        plain[i] = static_cast<char>(i % 251);
    }
    std::string whole = plain;
    ScrambleBundleBytes(reinterpret_cast<uint8_t*>(whole.data()), whole.size(), 0, "k");
    EXPECT_NE(whole, plain);
    std::string blocks = plain;
    for (size_t at = 0; at < blocks.size(); at += 1024) {
        // The last block is shorter: 3 x 1024 = 3072 bytes are done, and 928 remain of the 4000.
        const size_t n = std::min<size_t>(1024, blocks.size() - at);
        // The offset `at` says where the block lies in the whole. Passing 0 each time would
        // scramble every block as if it were the first.
        ScrambleBundleBytes(reinterpret_cast<uint8_t*>(blocks.data() + at), n, at, "k");
    }
    EXPECT_EQ(blocks, whole);
    // The same call with the same offset and key undoes the first one, so there is no separate way
    // back.
    ScrambleBundleBytes(reinterpret_cast<uint8_t*>(whole.data()), whole.size(), 0, "k");
    EXPECT_EQ(whole, plain);
}

TEST(RemoteManifest, FileMembersReadBackAndUnsafeOnesAreRefused) {
    const std::string sha = std::string(40, 'a') + ".bundle";
    const std::string md5 = std::string(32, 'b');
    auto good =
        PackageManifest::Parse(R"({"package":"P","version":"1.2","bundles":[{"name":"b","assets":["x"],"file":")" +
                               sha + R"(","size":12,"md5":")" + md5 + R"(","crc32":"42"}]})");
    ASSERT_TRUE(good.ok()) << good.error();
    EXPECT_EQ(good->version, "1.2");
    EXPECT_EQ(good->bundles[0].fileName, sha);
    EXPECT_EQ(good->bundles[0].fileSize, 12u);
    // Comparing the two JSON texts covers every member that `ToJson` writes, including the
    // checksums not looked at one by one above.
    auto again = PackageManifest::Parse(good->ToJson());
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again->ToJson(), good->ToJson());

    struct Case {
        const char* why;
        std::string version, file, size, md5, crc;
    };
    // Each case spoils one member and keeps the others acceptable, so the refusal belongs to that
    // member. The size goes into the text without quotes, which leaves "-1" valid JSON that has to
    // be refused for its value.
    for (const Case& c :
         {Case{"a path in the name", "1", "../" + sha, "1", md5, "1"},
          Case{"not hex", "1", std::string(40, 'g') + ".bundle", "1", md5, "1"},
          Case{"another suffix", "1", std::string(40, 'a') + ".exe", "1", md5, "1"},
          Case{"negative size", "1", sha, "-1", md5, "1"}, Case{"short md5", "1", sha, "1", "abc", "1"},
          Case{"crc not decimal", "1", sha, "1", md5, "x1"}, Case{"version with a slash", "1/..", sha, "1", md5, "1"},
          Case{"version dots", "..", sha, "1", md5, "1"}}) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(PackageManifest::Parse(R"({"package":"P","version":")" + c.version +
                                            R"(","bundles":[{"name":"b","assets":["x"],"file":")" + c.file +
                                            R"(","size":)" + c.size + R"(,"md5":")" + c.md5 + R"(","crc32":")" + c.crc +
                                            R"("}]})")
                         .ok());
    }
}

// The package name comes from the options and not from the source manifest, which says "ignored";
// the version file is found under "DefaultPackage". That file holds the bare version with no line
// end, as the exact comparison with "3" demands.
TEST(RemotePackageLayout, APackedFolderVerifiesAndAChangedFileDoesNot) {
    TempDir dir;
    std::filesystem::create_directories(dir / "src/Assets");
    std::ofstream(dir / "src/Assets/a.txt") << "alpha";
    std::ofstream(dir / "src/Assets/b.txt") << "beta";
    std::ofstream(dir / "src/manifest.json")
        << R"({"package":"ignored","bundles":[{"name":"one","assets":["Assets/a.txt","Assets/b.txt"]}]})";
    RemotePackOptions options{"DefaultPackage", "3", "", dir / "builtin.json"};
    ASSERT_TRUE(PackRemotePackage(dir / "src", dir / "out", options).ok());
    EXPECT_TRUE(VerifyRemotePackage(dir / "out").ok());
    EXPECT_FALSE(VerifyRemotePackage(dir / "out", "another key").ok()) << "the key is part of the layout";
    std::ifstream version(dir / "out/DefaultPackage.version");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(version), {}), "3");
    EXPECT_TRUE(std::filesystem::exists(dir / "builtin.json"));
    for (const auto& e : std::filesystem::directory_iterator(dir.path() + "/out")) {
        if (e.path().extension() == ".bundle") {
            // One added byte is enough to make the check fail. The temporary stream closes at the
            // end of the statement, so the byte is in the file before the folder is verified
            // again.
            std::ofstream(e.path(), std::ios::app) << "x";
        }
    }
    EXPECT_FALSE(VerifyRemotePackage(dir / "out").ok());
    // A version that is a path is refused when packing, just as the manifest parser refuses one.
    EXPECT_FALSE(
        PackRemotePackage(dir / "src", dir / "out2", RemotePackOptions{"DefaultPackage", "../1", "", ""}).ok());
    EXPECT_FALSE(VerifyRemotePackage(dir / "src").ok()) << "a folder without a version file";
}

}  // namespace
}  // namespace eng::test
