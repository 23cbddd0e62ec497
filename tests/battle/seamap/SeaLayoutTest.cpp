// The sea map's layout asset: the authored fixture reads whole, the anchor look-up goes by identity,
// and a layout that would make the map read past its tables or lists is refused with its reason.
#include <string>

#include <gtest/gtest.h>

#include "battle/seamap/SeaLayout.h"
#include "engine/app/Files.h"
#include "engine/core/Result.h"
#include "support/TestPaths.h"

namespace wendle::test {
namespace {

// Passes layout text to ReadSeaLayout and checks either the parsed value or the error in the
// Result. The text comes from the fixture on disk or from short JSON strings that Layout and Entry
// put together. Accepted layouts are read through their lists, and anchors are compared by
// address; refused ones must name the list, index or value at fault. If the fixture can't be read,
// the failed EXPECT marks the test and the reading goes on with an empty text.
std::string Fixture() {
    auto text = eng::Files::ReadAll(eng::test::SourceDir() +
                                    "/testdata/roadassets/Assets/ArtResources/Configs/Other/SeaMapLayout.json");
    EXPECT_TRUE(text.has_value());
    return text ? *text : std::string();
}

// One entry of a hand-made layout.
std::string Entry(int parent, int children, int type) {
    // The position is the same for every entry, since the cases vary just the three numbers passed
    // in.
    return R"({"ParentIndex":)" + std::to_string(parent) + R"(,"childrenIndex":)" + std::to_string(children) +
           R"(,"gridType":)" + std::to_string(type) + R"(,"position":{"x":1,"y":2,"z":0}})";
}

// Writes one named list and leaves the others out, so each accepted case also shows that a layout
// may lack them. `size` is text and goes into the JSON as written; the y size stays 16.5.
std::string Layout(const std::string& list, const std::string& entries, const std::string& size = "24.5") {
    return R"({"SeaSize":{"x":)" + size + R"(,"y":16.5},")" + list + R"(":[)" + entries + "]}";
}

TEST(SeaLayoutTest, TheAuthoredLayoutReadsWhole) {
    const eng::Result<AutoCreateSaveData> read = ReadSeaLayout(Fixture());
    // ASSERT ends the test here, because the next line dereferences the result.
    ASSERT_TRUE(read) << read.error();
    // Refers into `read`, which must stay alive as long as `d` is used.
    const AutoCreateSaveData& d = *read;
    EXPECT_FLOAT_EQ(d.SeaSize.x, 24.5f);
    EXPECT_FLOAT_EQ(d.SeaSize.y, 16.5f);
    EXPECT_EQ(d.static_unit.size(), 4u);
    ASSERT_EQ(d.active_unit.size(), 6u);
    EXPECT_EQ(d.AI_unit.size(), 2u);
    EXPECT_EQ(d.search_unit.size(), 1u);
    EXPECT_EQ(d.static_unit[0].gridType, 2);
    EXPECT_EQ(d.static_unit[2].ParentIndex, 1);
    EXPECT_FLOAT_EQ(d.active_unit[1].position.x, 500);
    EXPECT_FLOAT_EQ(d.active_unit[1].position.y, 650);
    EXPECT_EQ(d.active_unit[3].Index, 3);
}

TEST(SeaLayoutTest, TheAnchorEntryIsFoundByIdentity) {
    const eng::Result<AutoCreateSaveData> read = ReadSeaLayout(Fixture());
    ASSERT_TRUE(read) << read.error();
    const AutoCreateSaveData& d = *read;
    // The anchor is the entry's own position in active_unit plus its childrenIndex: 0 + 0 gives
    // entry 0, and 1 + 1 gives entry 2. The argument has to be the list's own element, because its
    // address gives the position.
    EXPECT_EQ(d.GetPlayerSetGrudData(d.active_unit[0]), &d.active_unit[0]) << "childrenIndex 0: itself";
    EXPECT_EQ(d.GetPlayerSetGrudData(d.active_unit[1]), &d.active_unit[2]) << "childrenIndex 1: the next entry";
    const GridData copy = d.active_unit[0];
    EXPECT_EQ(d.GetPlayerSetGrudData(copy), nullptr) << "an equal entry that is not in the list";
    EXPECT_EQ(d.GetPlayerSetGrudData(d.static_unit[0]), nullptr) << "an entry of another list";
}

TEST(SeaLayoutTest, LayoutsThatReachPastTheTablesOrListsAreRefused) {
    struct Case {
        const char* what;
        std::string text;
        const char* reason;  // part of the error; null: the layout reads
    };
    // ParentIndex counts the islands placed so far, not the entries: after one island and one
    // part, the third entry can name only parent 0, so 1 is refused. An anchor must land inside
    // its list: in a list of two, entry 0 may reach 0 + 1 but not 0 + 2. The same field is not
    // checked in static_unit, where 9 is accepted.
    const Case cases[] = {
        {"island types 0 and 12", Layout("static_unit", Entry(-1, 0, 0) + "," + Entry(-1, 0, 12)), nullptr},
        {"island type 13", Layout("AI_unit", Entry(-1, 0, 13)), "AI_unit[0]: gridType 13"},
        {"island type -1", Layout("search_unit", Entry(-1, 0, -1)), "search_unit[0]: gridType -1"},
        {"a part under an earlier island", Layout("static_unit", Entry(-1, 0, 1) + "," + Entry(0, 0, 2)), nullptr},
        {"a part before any island", Layout("static_unit", Entry(0, 0, 1)), "static_unit[0]: ParentIndex 0 past the 0"},
        {"a part under an island not yet placed",
         Layout("active_unit", Entry(-1, 0, 1) + "," + Entry(0, 0, 1) + "," + Entry(1, 0, 1)),
         "active_unit[2]: ParentIndex 1 past the 1"},
        {"an anchor on the last entry", Layout("active_unit", Entry(-1, 1, 1) + "," + Entry(0, 0, 1)), nullptr},
        {"an anchor past the list", Layout("active_unit", Entry(-1, 2, 1) + "," + Entry(0, 0, 1)),
         "active_unit[0]: childrenIndex 2 past the list"},
        {"a childrenIndex nothing reads", Layout("static_unit", Entry(-1, 9, 1)), nullptr},
        {"the largest sea", Layout("static_unit", "", "256"), nullptr},
        {"a sea above the setting", Layout("static_unit", "", "256.5"), "SeaSize 256.5"},
        {"a negative sea", Layout("static_unit", "", "-1"), "SeaSize -1"},
        {"a member of the wrong form", Layout("static_unit", R"({"gridType":"two"})"), "unreadable"},
        {"no layout", "[1, 2]", "unreadable"},
        {"cut short", "{\"SeaSize\":", "unreadable"},
    };
    for (const Case& c : cases) {
        const eng::Result<AutoCreateSaveData> read = ReadSeaLayout(c.text);
        if (!c.reason) {
            // The error is read only when there is one; a layout that reads has none to print.
            EXPECT_TRUE(read) << c.what << ": " << (read ? "" : read.error());
            continue;
        }
        // Stops the whole test at the first layout wrongly accepted, as the error read below would
        // not exist.
        ASSERT_FALSE(read) << c.what;
        // Looks for a part of the message, so the wording around it may change but the list, index
        // and value may not.
        EXPECT_NE(read.error().find(c.reason), std::string::npos) << c.what << ": " << read.error();
    }
}

TEST(SeaLayoutTest, TheSeaSizeBoundIsASetting) {
    SeaLayoutSettings small;
    // Below the fixture's 24.5, so the same text that reads under the default setting is refused.
    small.maxSeaSize = 16;
    const eng::Result<AutoCreateSaveData> read = ReadSeaLayout(Fixture(), small);
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().find("SeaSize 24.5"), std::string::npos) << read.error();
    // The bound is inclusive: a size equal to it passes. 24.5 is exact in a float, so the
    // comparison is not upset by rounding.
    small.maxSeaSize = 24.5f;
    EXPECT_TRUE(ReadSeaLayout(Fixture(), small));
}

}  // namespace
}  // namespace wendle::test
