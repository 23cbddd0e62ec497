// Byte helpers: zlib buffers, folder archives and their guarded extraction, MD5 texts, the
// XOR scrambler and protocol-buffer messages.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/codec/Zip.h"
#include "support/ZipFixture.h"
#include "tests/util/io/TestRecord.pb.h"
#include "util/io/UtilityCodec.h"
#include "util/io/UtilityPb.h"
#include "util/UtilStateFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace wendle;
using namespace wendle::Utility;

class UtilityCodecTest : public test::UtilStateTest {
protected:
    // Names come back in the order the reader lists them, so a test can check the order of the
    // entries as well as their spelling.
    std::vector<std::string> EntryNames(const std::string& archive) {
        std::vector<std::string> names;
        eng::codec::ZipReader reader = eng::codec::ZipReader::Open(archive).value();
        for (const auto& e : reader.Entries()) {
            names.push_back(e.name);
        }
        return names;
    }
};

// ---- zlib ----

TEST_F(UtilityCodecTest, ZlibRoundTripsRangesOfABuffer) {
    Bytes data;
    for (int i = 0; i < 5000; ++i) {
        data.push_back(static_cast<uint8_t>(i % 13));
    }
    // The two numbers are an offset and a length, so this packs bytes 100 to 4099.
    Bytes packed = ZlibCompress(data, 100, 4000);
    // A zlib stream opens with a header, and 0x78 is its usual first byte; raw deflate data would
    // not carry it.
    EXPECT_EQ(packed[0], 0x78);
    // Three filler bytes go in front, so decompression succeeds only if it starts at the offset it
    // is given.
    Bytes framed(3 + packed.size(), 0xEE);
    std::copy(packed.begin(), packed.end(), framed.begin() + 3);
    Bytes back = ZlibDecompress(framed, 3, packed.size());
    EXPECT_EQ(back, Bytes(data.begin() + 100, data.begin() + 4100));

    // The caller's buffer may fit exactly: 4000 bytes are enough for 4000. With one byte less the
    // call throws instead of returning a shortened result.
    Bytes out(4000);
    EXPECT_EQ(ZlibDecompress(packed, 0, packed.size(), out), 4000u);
    EXPECT_EQ(out, back);
    Bytes small(3999);
    EXPECT_THROW(ZlibDecompress(packed, 0, packed.size(), small), CodecError);
    Bytes tiny(4);
    EXPECT_THROW(ZlibCompress(data, 0, data.size(), tiny), CodecError);
    Bytes roomy(data.size() + 64);
    // The return value is the number of bytes used. The rest of roomy is not part of the stream,
    // so n has to be passed on when unpacking.
    size_t n = ZlibCompress(data, 0, data.size(), roomy);
    EXPECT_EQ(ZlibDecompress(roomy, 0, n), data);
    // Offset 4000 plus length 2000 passes the end of the 5000 bytes. A bad range raises
    // out_of_range, whereas bad data or a short output buffer raises CodecError.
    EXPECT_THROW(ZlibCompress(data, 4000, 2000), std::out_of_range);
    EXPECT_THROW(ZlibDecompress(Bytes{1, 2, 3, 4}, 0, 4), CodecError);
}

TEST_F(UtilityCodecTest, ZlibDecompressionOfOutsideDataIsCapped) {
    Bytes zeros(1 << 20, 0);
    Bytes packed = ZlibCompress(zeros, 0, zeros.size());
    // The cap applies to the unpacked size. The million zeros pack into very little, so a check on
    // the packed length alone would not bound the memory used. A result exactly as large as the
    // cap is still accepted, as the second half shows.
    ArchiveSettings::Current().maxInflateBytes = 1000;
    EXPECT_THROW(ZlibDecompress(packed, 0, packed.size()), CodecError);
    ArchiveSettings::Current().maxInflateBytes = zeros.size();
    EXPECT_EQ(ZlibDecompress(packed, 0, packed.size()).size(), zeros.size());
}

// ---- digests ----

TEST_F(UtilityCodecTest, Md5TextsAndTheirLetterCase) {
    std::string text = "héllo wörld";
    Bytes bytes(text.begin(), text.end());
    EXPECT_EQ(GetMd5(text), GetMd5(bytes));
    EXPECT_EQ(GetMd5(std::string_view("abc")), "900150983CD24FB0D6963F7D28E17F72");
    // The letter case depends on the overload: GetMd5 of a whole text or buffer gives upper case,
    // while GetMd5 of a range and md5bytes give lower case. Code that compares digests as text
    // must not mix the two.
    EXPECT_EQ(md5bytes(bytes), GetMd5(bytes, 0, bytes.size()));
    std::string upper = GetMd5(bytes);
    std::string lower = md5bytes(bytes);
    ASSERT_EQ(upper.size(), 32u);
    for (size_t i = 0; i < upper.size(); ++i) {
        // The cast is needed because toupper has undefined behaviour for negative values other
        // than EOF, and char may be signed.
        EXPECT_EQ(std::toupper(static_cast<unsigned char>(lower[i])), upper[i]);
    }
    // Offset 1 and length 3 pick abc out of xabcy, so the digest equals the one for abc above, in
    // lower case.
    EXPECT_EQ(GetMd5(Bytes{'x', 'a', 'b', 'c', 'y'}, 1, 3), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_THROW((void)GetMd5(bytes, 2, bytes.size()), std::out_of_range);
}

// ---- scrambling ----

TEST_F(UtilityCodecTest, SelfXorCryptIsItsOwnInverseAndKeepsTheFirstByte) {
    const std::string word = "korquell";
    // The key for byte i is the low byte of i * step. With step 7, byte 2 is XORed with 14; with
    // 256 each key is 0 and the data stays as it is; with -3 the key for byte 1 is 253. Byte 0 has
    // key 0 for any step.
    for (int32_t step : {1, 7, 13, 255, 256, -3, 1000003}) {
        Bytes data(word.begin(), word.end());
        Bytes original = data;
        Bytes& same = SelfXorCrypt(data, step);
        EXPECT_EQ(&same, &data);
        EXPECT_EQ(data.size(), original.size());
        EXPECT_EQ(data[0], original[0]) << step;
        // Byte i is XORed with i * step mod 256.
        for (size_t i = 0; i < data.size(); ++i) {
            // Multiplying as unsigned wraps around where a signed product could overflow, and the
            // low byte is the same.
            EXPECT_EQ(data[i],
                      static_cast<uint8_t>(original[i] ^ static_cast<uint8_t>(i * static_cast<uint32_t>(step))));
        }
        // XOR with the same keys cancels out, so one function both scrambles and restores. The
        // step must be the same both times.
        SelfXorCrypt(data, step);
        EXPECT_EQ(data, original) << step;
    }
    Bytes empty;
    EXPECT_TRUE(SelfXorCrypt(empty, 5).empty());
    Bytes input{1, 2, 3, 4};
    // XorCrypt returns a new buffer and leaves its input alone, unlike SelfXorCrypt, which changes
    // its argument and returns a reference to it.
    Bytes copy = XorCrypt(input, 9);
    EXPECT_EQ(input, (Bytes{1, 2, 3, 4}));
    EXPECT_NE(copy, input);
    EXPECT_EQ(XorCrypt(copy, 9), input);
}

// ---- archives ----

TEST_F(UtilityCodecTest, ZipRoundTripSkipsMetaFilesAndNamesEntriesFromTheStaticPath) {
    std::string logs = Persistent("files/logs");
    Write(logs + "/a.txt", "alpha");
    Write(logs + "/a.txt.meta", "meta");
    Write(logs + "/sub/b.txt", "beta");
    std::string archive = Persistent("out/logs.zip");
    fs::create_directories(Persistent("out"));
    // Entry names start with the last folder of the static path, here logs, and the prefix goes in
    // front. The .txt suffix is stored as .bin, so a.txt becomes pre/logs/a.bin, and a.txt.meta is
    // left out.
    ASSERT_TRUE(ZipDirectory(logs, archive, logs, "pre/", ""));
    EXPECT_EQ(EntryNames(archive), (std::vector<std::string>{"pre/logs/a.bin", "pre/logs/sub/b.bin"}));

    // The error text is written on failure only, so a caller must go by the return value and clear
    // the text itself before using it again.
    std::string errorOut = "untouched";
    ASSERT_TRUE(UPZipFile(archive, Persistent("unpacked"), errorOut)) << errorOut;
    EXPECT_EQ(errorOut, "untouched") << "left as it was on success";
    EXPECT_EQ(Read(Persistent("unpacked/pre/logs/a.bin")), "alpha");
    EXPECT_EQ(Read(Persistent("unpacked/pre/logs/sub/b.bin")), "beta");
    EXPECT_FALSE(fs::exists(Persistent("unpacked/pre/logs/a.bin.part")));
}

TEST_F(UtilityCodecTest, ZipOfSeveralFoldersAndWithAPassword) {
    Write(Persistent("d/one/x.txt"), "1");
    Write(Persistent("d/two/y.txt"), "2");
    std::string archive = Persistent("both.zip");
    EXPECT_FALSE(ZipDirectoryPath({}, archive, Persistent("d/x"), "", ""));
    // Names are taken relative to the parent of the static path, d, so the folder x need not
    // exist. Entries follow the order in which the folders were passed, two before one, not the
    // alphabet.
    ASSERT_TRUE(ZipDirectoryPath({Persistent("d/two"), Persistent("d/one")}, archive, Persistent("d/x"), "", "pw"));
    EXPECT_EQ(EntryNames(archive), (std::vector<std::string>{"two/y.bin", "one/x.bin"}));

    std::string errorOut;
    // Each attempt unpacks into a folder of its own, so files from one cannot make a later check
    // pass.
    EXPECT_FALSE(UPZipFile(archive, Persistent("u1"), errorOut)) << "no password";
    EXPECT_FALSE(errorOut.empty());
    errorOut.clear();
    EXPECT_FALSE(UPZipFile(archive, Persistent("u2"), "wrong", errorOut));
    EXPECT_FALSE(errorOut.empty());
    ASSERT_TRUE(UPZipFile(archive, Persistent("u3"), "pw", errorOut)) << errorOut;
    EXPECT_EQ(Read(Persistent("u3/one/x.bin")), "1");
    // The default password is a setting.
    ArchiveSettings::Current().defaultPassword = "pw";
    // The overload without a password uses the configured default, so the call that failed for u1
    // now succeeds.
    ASSERT_TRUE(UPZipFile(archive, Persistent("u4"), errorOut)) << errorOut;
    EXPECT_EQ(Read(Persistent("u4/two/y.bin")), "2");
}

TEST_F(UtilityCodecTest, ZipOfAMissingFolderCreatesNothing) {
    std::string archive = Persistent("none.zip");
    EXPECT_FALSE(ZipDirectory(Persistent("missing"), archive, "", "", ""));
    EXPECT_FALSE(fs::exists(archive));
    std::string errorOut;
    EXPECT_FALSE(UPZipFile(Persistent("missing.zip"), Persistent("x"), errorOut));
    EXPECT_FALSE(errorOut.empty());
}

TEST_F(UtilityCodecTest, ExtractionRefusesEntriesThatLeaveTheFolder) {
    struct Case {
        const char* what;
        std::vector<eng::test::RawZipEntry> entries;
    };
    // In the first case a harmless entry precedes the escaping one, so the names have to be
    // checked before anything is written. In a/../../x the first step up cancels a and the second
    // leaves the target. Mode 0120777 marks a Unix symbolic link, through which the next entry
    // would be written.
    const Case cases[] = {
        {"parent", {{"ok.txt", "fine"}, {"../x", "escaped"}}},
        {"nested parent", {{"a/../../x", "escaped"}}},
        {"absolute", {{"/tmp/wendle-abs-entry", "escaped"}}},
        {"drive letter", {{"C:/x", "escaped"}}},
        {"backslash parent", {{"..\\x", "escaped"}}},
        {"link", {{"link", "/etc", 0120777}, {"link/passwd", "escaped"}}},
    };
    for (const Case& c : cases) {
        std::string archive = Persistent("bad.zip");
        std::string target = Persistent("target");
        eng::test::WriteRawZip(archive, c.entries);
        std::string errorOut;
        EXPECT_FALSE(UPZipFile(archive, target, errorOut)) << c.what;
        EXPECT_FALSE(errorOut.empty()) << c.what;
        // The target folder is a direct child of the persistent folder, so one step up from it
        // would put x here.
        EXPECT_FALSE(fs::exists(Persistent("x"))) << c.what;
        EXPECT_FALSE(fs::exists(target + "/ok.txt")) << c.what << ": nothing is written from a refused archive";
        EXPECT_FALSE(fs::exists("/tmp/wendle-abs-entry"));
    }
    // A link already inside the target folder is not written through either.
    fs::create_directories(Persistent("target"));
    fs::create_directories(Persistent("elsewhere"));
    // Here the archive itself is harmless: dir/x.txt is a plain relative name, and the danger lies
    // in a link already on disk. Checking names alone would miss it.
    fs::create_directory_symlink(Persistent("elsewhere"), Persistent("target/dir"));
    eng::test::WriteRawZip(Persistent("bad.zip"), {{"dir/x.txt", "through the link"}});
    std::string errorOut;
    EXPECT_FALSE(UPZipFile(Persistent("bad.zip"), Persistent("target"), errorOut));
    EXPECT_FALSE(fs::exists(Persistent("elsewhere/x.txt")));
}

TEST_F(UtilityCodecTest, ExtractionStagesEachEntryUnderANameOfItsOwn) {
    // Whatever name an entry is staged under, another entry may hold it, in either order.
    for (const auto& entries : {std::vector<eng::test::RawZipEntry>{{"x.part", "staged name"}, {"x", "plain name"}},
                                std::vector<eng::test::RawZipEntry>{{"x", "plain name"}, {"x.part", "staged name"}}}) {
        const std::string target = Persistent("both");
        // The second order must start from an empty folder, otherwise files left by the first
        // could satisfy the checks and upset the count.
        fs::remove_all(target);
        eng::test::WriteRawZip(Persistent("both.zip"), entries);
        std::string errorOut;
        ASSERT_TRUE(UPZipFile(Persistent("both.zip"), target, errorOut)) << errorOut;
        EXPECT_EQ(Read(target + "/x"), "plain name") << entries[0].name << " first";
        EXPECT_EQ(Read(target + "/x.part"), "staged name") << entries[0].name << " first";
        size_t files = 0;
        for (const auto& e : fs::directory_iterator(target)) {
            (void)e;
            ++files;
        }
        EXPECT_EQ(files, 2u) << "no staging file is left behind";
    }
    // A link already in the folder at a likely staging name is never written through, and
    // the entry lands as a plain file.
    const std::string target = Persistent("planted");
    fs::create_directories(target);
    Write(Persistent("outside.txt"), "untouched");
    // If staging simply opened x.part for writing, the bytes would go through this link into
    // outside.txt.
    fs::create_symlink(Persistent("outside.txt"), target + "/x.part");
    eng::test::WriteRawZip(Persistent("planted.zip"), {{"x", "entry bytes"}});
    std::string errorOut;
    ASSERT_TRUE(UPZipFile(Persistent("planted.zip"), target, errorOut)) << errorOut;
    EXPECT_EQ(Read(Persistent("outside.txt")), "untouched");
    // symlink_status looks at the path itself, so a link to a regular file would not pass as one.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target + "/x")));
    EXPECT_EQ(Read(target + "/x"), "entry bytes");
}

TEST_F(UtilityCodecTest, ExtractionEnforcesItsSizeCaps) {
    // A long run of one character packs well below its real size, so it is the unpacked size that
    // has to meet the caps.
    Write(Persistent("big/zeros.txt"), std::string(100000, '0'));
    std::string archive = Persistent("big.zip");
    ASSERT_TRUE(ZipDirectory(Persistent("big"), archive, Persistent("big"), "", ""));
    std::string errorOut;
    ArchiveSettings::Current().maxEntryBytes = 1000;
    EXPECT_FALSE(UPZipFile(archive, Persistent("u"), errorOut));
    EXPECT_NE(errorOut.find("allowed"), std::string::npos) << errorOut;
    // Resetting the settings first leaves one lowered cap at a time, so the refusal below must
    // come from the total and not from the entry limit.
    ArchiveSettings::Current() = ArchiveSettings{};
    ArchiveSettings::Current().maxTotalBytes = 1000;
    EXPECT_FALSE(UPZipFile(archive, Persistent("u"), errorOut));
    // An entry that claims a small size but inflates further is stopped at the cap.
    ArchiveSettings::Current() = ArchiveSettings{};
    eng::test::WriteRawZip(archive, {{"liar.txt", std::string(5000, 'x')}});
    std::string bytes = Read(archive);
    // Patch both size fields of the local and central headers to claim 10 bytes.
    for (size_t at : {size_t{18}, size_t{22}}) {
        bytes[at] = 10;
        bytes[at + 1] = 0;
    }
    size_t central = bytes.find("PK\x01\x02");
    ASSERT_NE(central, std::string::npos);
    for (size_t at : {central + 20, central + 24}) {
        bytes[at] = 10;
        bytes[at + 1] = 0;
    }
    // The temporary stream closes at the end of this statement, so the patched bytes are on disk
    // before the archive is opened.
    std::ofstream(archive, std::ios::binary) << bytes;
    EXPECT_FALSE(UPZipFile(archive, Persistent("liar"), errorOut));
    EXPECT_FALSE(fs::exists(Persistent("liar/liar.txt")));
}

TEST_F(UtilityCodecTest, ARefusedArchiveLeavesNothingItWroteBehind) {
    const std::string target = Persistent("partial");
    // Folder a exists beforehand and new does not. The clean-up must tell them apart: remove
    // a/one.txt but keep a, and remove new together with deep.
    Write(target + "/keep.txt", "kept");
    Write(target + "/a/old.txt", "old");
    const std::string archive = Persistent("partial.zip");
    eng::test::WriteRawZip(archive,
                           {{"a/one.txt", "one"}, {"new/deep/two.txt", "two"}, {"liar.txt", std::string(5000, 'x')}});
    // The last entry claims 10 bytes and holds 5000: it fails after the others are written.
    std::string bytes = Read(archive);
    // The name follows the fixed part of its header, which is 30 bytes in a local header and 46 in
    // a central one, so subtracting gives the header's start. The second search begins one byte
    // into the local name and therefore finds the central copy.
    const size_t local = bytes.find("liar.txt") - 30;
    const size_t central = bytes.find("liar.txt", local + 31) - 46;
    for (size_t at : {local + 18, local + 22, central + 20, central + 24}) {
        bytes[at] = 10;
        bytes[at + 1] = 0;
    }
    std::ofstream(archive, std::ios::binary | std::ios::trunc) << bytes;
    std::string errorOut;
    EXPECT_FALSE(UPZipFile(archive, target, errorOut));
    EXPECT_FALSE(errorOut.empty());
    std::vector<std::string> left;
    for (const auto& e : fs::recursive_directory_iterator(target)) {
        left.push_back(fs::relative(e.path(), target).string());
    }
    // Directory iteration has no defined order, so the paths are sorted before the comparison.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"a", "a/old.txt", "keep.txt"}))
        << "what was there stays; what the archive wrote, folders and staging files included, goes";
}

// ---- protocol buffers ----

TEST_F(UtilityCodecTest, ProtocolBufferMessagesRoundTrip) {
    wendle::test::TestRecord rec;
    rec.set_id(42);
    rec.set_name("héro");
    rec.add_values(-1);
    // The value 1 << 40 does not fit in 32 bits, so a narrowed field would show up in the round
    // trip.
    rec.add_values(1LL << 40);
    std::optional<Bytes> bytes = SavePbRes(&rec);
    ASSERT_TRUE(bytes);
    std::unique_ptr<wendle::test::TestRecord> back = LoadPbRes<wendle::test::TestRecord>(&*bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id(), 42);
    EXPECT_EQ(back->name(), "héro");
    ASSERT_EQ(back->values_size(), 2);
    EXPECT_EQ(back->values(1), 1LL << 40);

    EXPECT_FALSE(LoadPbRes<wendle::test::TestRecord>(nullptr));
    EXPECT_FALSE(SavePbRes<wendle::test::TestRecord>(nullptr));
    // The capture starts after the null calls, so the count covers the unreadable bytes alone:
    // they must produce one error line.
    eng::test::LogCapture log;
    // In a varint the high bit means that another byte follows. All four bytes have it set, so the
    // first field tag never ends and parsing fails.
    Bytes garbage{0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_FALSE(LoadPbRes<wendle::test::TestRecord>(&garbage));
    EXPECT_EQ(log.Count(eng::LogType::Error), 1u);
    wendle::test::TestRequired missing;
    EXPECT_FALSE(SavePbRes(&missing)) << "a required field is not set";
}

}  // namespace
