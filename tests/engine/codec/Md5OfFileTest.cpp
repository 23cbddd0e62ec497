// The block-by-block MD5 of a file: the same digest as of its bytes, whatever the block size.
#include <fstream>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/codec/Digest.h"
#include "support/EngineHarness.h"

namespace eng::test {
namespace {

// Compares the file digest with the one-shot digest of the same 3089 bytes at block sizes of 1,
// 1000, 1024 and 1 MiB, so short last blocks (89 and 17 bytes) and a block larger than the file
// are covered, then takes the empty file and the paths that must fail.
TEST(Md5OfFile, GivesTheDigestOfTheBytesAndRefusesWhatIsNoRegularFile) {
    TempDir dir;
    std::string bytes(3 * 1024 + 17, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(i * 31 + 7);
    }
    std::ofstream(dir / "f.bin", std::ios::binary) << bytes;
    std::ofstream(dir / "empty.bin", std::ios::binary);
    for (size_t block : {size_t{1}, size_t{1000}, size_t{1024}, size_t{1} << 20}) {
        SCOPED_TRACE(block);
        auto digest = codec::Md5OfFile(dir / "f.bin", block);
        ASSERT_TRUE(digest.ok()) << digest.error();
        EXPECT_EQ(*digest, codec::Md5(codec::AsBytes(bytes)));
    }
    EXPECT_EQ(codec::ToHex(*codec::Md5OfFile(dir / "empty.bin")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_FALSE(codec::Md5OfFile(dir / "missing").ok());
    EXPECT_FALSE(codec::Md5OfFile(dir.path()).ok()) << "a folder";
    // Opening a FIFO for reading normally blocks until a writer comes, and none comes here.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    EXPECT_FALSE(codec::Md5OfFile(dir / "fifo").ok()) << "a FIFO is refused, not waited on";
}

}  // namespace
}  // namespace eng::test
