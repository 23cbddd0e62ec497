// The record of checked cache files: its text form, what it refuses and its look-ups.
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/BundleCacheRecord.h"
#include "engine/core/Result.h"

namespace eng {
namespace {

// Both names have the accepted form, 40 lower-case hex digits and ".bundle". `kOther` sorts before
// `kName`, as '0' comes before '8', and the test of the written order relies on that.
const std::string kName = "8768c2881078d0fafbde7fbf885a06c2e932961f.bundle";
const std::string kOther = "0d67ef22ad50d7af11a750d6aa95564899e0ea5f.bundle";
const std::string kMd5 = "29c4fc2e96e77c3e5511306a53c06e48";

// A line holds the name, size, time and MD5, parted by single spaces and closed by a line end. A
// size of 0 and a negative time are both allowed, and the long time needs 64 bits. The text
// already lists its lines in name order, so writing it back has to give the same text.
TEST(BundleCacheRecordTest, ALineReadsAsItsFileAndTheRecordWritesBackTheSame) {
    const std::string text = kOther + " 0 -5 " + kMd5 + "\n" + kName + " 187 1700000000123456789 " + kMd5 + "\n";
    auto record = BundleCacheRecord::Parse(text);
    ASSERT_TRUE(record.ok()) << record.error();
    ASSERT_EQ(record->Files().size(), 2u);
    EXPECT_EQ(record->Files().at(kName), (CheckedBundleFile{187, 1700000000123456789, kMd5}));
    EXPECT_EQ(record->Files().at(kOther), (CheckedBundleFile{0, -5, kMd5}));
    EXPECT_EQ(record->ToText(), text) << "lines in name order";
    EXPECT_TRUE(BundleCacheRecord::Parse("").ok()) << "an empty record lists nothing";
}

TEST(BundleCacheRecordTest, ALineOfTheWrongFormRefusesTheWholeRecord) {
    const std::string good = kName + " 187 5 " + kMd5 + "\n";
    struct Case {
        const char* what;
        std::string text;
    };
    // The size that is too large is 2^64, one more than an unsigned 64-bit number can hold, so it
    // must be refused and not wrap to 0.
    const Case cases[] = {
        {"no end of line", kName + " 187 5 " + kMd5},
        {"three fields", kName + " 187 " + kMd5 + "\n"},
        {"five fields", kName + " 187 5 " + kMd5 + " x\n"},
        {"two spaces", kName + "  187 5 " + kMd5 + "\n"},
        {"a carriage return", kName + " 187 5 " + kMd5 + "\r\n"},
        {"a path for a name", "../" + kName + " 187 5 " + kMd5 + "\n"},
        {"another file name", "a.bundle 187 5 " + kMd5 + "\n"},
        {"a negative size", kName + " -1 5 " + kMd5 + "\n"},
        {"a signed size", kName + " +1 5 " + kMd5 + "\n"},
        {"a size too large", kName + " 18446744073709551616 5 " + kMd5 + "\n"},
        {"a time with letters", kName + " 187 5x " + kMd5 + "\n"},
        {"an upper-case MD5", kName + " 187 5 29C4FC2E96E77C3E5511306A53C06E48\n"},
        {"a short MD5", kName + " 187 5 29c4\n"},
        {"an empty line", good + "\n"},
        {"a file twice", good + good},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A good line stands in front of each case, so a sound beginning does not save the record:
        // nothing is kept from a text that has a bad line.
        auto record = BundleCacheRecord::Parse(good + c.text);
        ASSERT_FALSE(record.ok());
        EXPECT_NE(record.error().find("record"), std::string::npos) << record.error();
    }
}

// `Add` refuses a bad name or MD5 with false and holds nothing for it, which is why `kOther` is
// still unknown in the last case.
TEST(BundleCacheRecordTest, AFileIsHeldOnlyAsItWasChecked) {
    BundleCacheRecord record;
    const CheckedBundleFile checked{187, 5, kMd5};
    EXPECT_TRUE(record.Add(kName, checked));
    EXPECT_FALSE(record.Add("../x", checked)) << "no name outside the cache";
    EXPECT_FALSE(record.Add(kOther, {1, 1, "zz"})) << "no MD5 of another form";
    struct Case {
        const char* what;
        std::string name;
        CheckedBundleFile now;
        bool held;
    };
    // Each case after the first differs from the checked file in one respect: size 188 for 187,
    // time 6 for 5, another MD5 or another name. One difference is enough for the file not to
    // count as checked.
    const Case cases[] = {
        {"as checked", kName, checked, true},
        {"another size", kName, {188, 5, kMd5}, false},
        {"written since", kName, {187, 6, kMd5}, false},
        {"another MD5 asked for", kName, {187, 5, "00000000000000000000000000000000"}, false},
        {"another file", kOther, checked, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(record.Holds(c.name, c.now), c.held);
    }
    EXPECT_TRUE(record.Remove(kName));
    EXPECT_FALSE(record.Holds(kName, checked));
    // The entry is already gone, so a second removal reports false.
    EXPECT_FALSE(record.Remove(kName));
}

}  // namespace
}  // namespace eng
