// The item record: comparison, credits, the kept display object, quality correction and shallow clones.
#include <gtest/gtest.h>

#include "config/items/CItemData.h"
#include "config/items/JCItemData.gen.h"
#include "ItemTestSupport.h"

namespace wendle::test {
namespace {

TEST(JCItemDataTest, CompareLooksAtKindIdQualityAndLevelOnly) {
    const JCItemData base = Item(1, 1001, 5, 2, 3);
    // Each change is applied to a fresh copy of the base row, so one member differs at a time and
    // a wrong answer names its member. In the ids case the base has no list at all and the copy
    // has one entry, 4, yet the two still compare equal.
    struct Case {
        const char* what;
        void (*change)(JCItemData&);
        bool equal;
    } cases[] = {
        {"another number", [](JCItemData& d) { d.number = 99; }, true},
        {"another weight", [](JCItemData& d) { d.weight = 7; }, true},
        {"other ids", [](JCItemData& d) { d.ids = std::make_shared<std::vector<int64_t>>(1, 4); }, true},
        {"another kind", [](JCItemData& d) { d.type = 3; }, false},
        {"another id", [](JCItemData& d) { d.id = 1002; }, false},
        {"another quality", [](JCItemData& d) { d.quality = 1; }, false},
        {"another level", [](JCItemData& d) { d.lev = 4; }, false},
    };
    for (const Case& c : cases) {
        JCItemData other = base;
        c.change(other);
        EXPECT_EQ(base.Compare(other), c.equal) << c.what;
    }
}

TEST(JCItemDataTest, CreditsGiveTheAmountOfTheirKindCutTo32Bits) {
    // Kind 61 answers through Credit, kind 60 through Credit2, and AnyCredit takes either, while
    // kind 1 gives 0 in all three. The cut keeps the low 32 bits: 0x1'0000'0005 leaves 5, and
    // -2147483649 has the low bits 0x7FFFFFFF, which read as INT32_MAX. A clamp would give
    // INT32_MIN there instead.
    struct Case {
        int32_t type;
        int64_t number;
        int32_t credit, credit2, any;
    } cases[] = {
        {61, 250, 250, 0, 250},
        {60, 250, 0, 250, 250},
        {1, 250, 0, 0, 0},
        {61, 0x1'0000'0005LL, 5, 0, 5},                       // the high bits are cut off
        {60, -1LL - 0x8000'0000LL, 0, INT32_MAX, INT32_MAX},  // no overflow: the low 32 bits
    };
    for (const auto& c : cases) {
        const JCItemData row = Item(c.type, 0, c.number);
        EXPECT_EQ(row.Credit(), c.credit) << c.type << " " << c.number;
        EXPECT_EQ(row.Credit2(), c.credit2) << c.type << " " << c.number;
        EXPECT_EQ(row.AnyCredit(), c.any) << c.type << " " << c.number;
    }
}

TEST(JCItemDataTest, TheDisplayObjectIsKeptUntilUpdatedAndNewOnesLeaveItAlone) {
    ItemFixture f;
    JCItemData row = Item(1, 1001);
    EXPECT_EQ(row.itemData_, nullptr) << "nothing is made before it is asked for";
    const auto first = row.GetItemData();
    ASSERT_TRUE(first);
    EXPECT_EQ(row.GetItemData(), first);
    const auto fresh = row.GetItemDataNew();
    EXPECT_NE(fresh, first);
    EXPECT_EQ(row.GetItemData(), first) << "a new object never replaces the kept one";
    // UpdateItemData makes a new object and keeps it, where GetItemDataNew makes one and leaves
    // the kept one in place. Holders of the earlier object therefore don't see the replacement.
    const auto updated = row.UpdateItemData();
    EXPECT_NE(updated, first);
    EXPECT_EQ(row.GetItemData(), updated);
    // The fixture answers a text key with the key in angle brackets, so these checks show which
    // key was built: kind 1 uses "props" and the item id, while kind 999 below uses "type" and the
    // kind, leaving out its id 1.
    EXPECT_EQ(row.Name(), "<props1001_name>");
    EXPECT_EQ(row.Des(), "<props1001_des>");
    // A kind without a display class of its own gets the plain one.
    JCItemData other = Item(999, 1);
    // Dereferencing inside typeid gives the class of the object itself, so a class derived from
    // CItemData would fail here although it could be used in its place.
    EXPECT_EQ(typeid(*other.GetItemData()), typeid(CItemData));
    EXPECT_EQ(other.Name(), "<type999_name>");
}

TEST(JCItemDataTest, ResetQualityTakesThePropConfigurationOfOwnedItemsOnly) {
    ItemFixture f;
    auto config = std::make_shared<JCPropData>();
    config->quality = 4;
    f.lookups->propConfigs[1001] = config;
    // The same configuration is also entered under id 21, so the resource case has a row to find.
    // It would turn to quality 4 if ResetQuality looked at the id without checking the kind.
    f.lookups->propConfigs[21] = config;
    struct Case {
        const char* what;
        int32_t type, id;
        int32_t quality;  // afterwards
    } cases[] = {
        {"an owned item with a configuration", 1, 1001, 4},
        {"an owned item without one", 1, 1002, 2},
        {"a resource, even with an id that has one", 21, 21, 2},
    };
    for (const Case& c : cases) {
        JCItemData row = Item(c.type, c.id, 1, 2);
        // The display object has to exist before ResetQuality runs. Asked for afterwards, it would
        // be built from the corrected row and could not show that an object made earlier is
        // brought up to date.
        const auto kept = row.GetItemData();
        row.ResetQuality();
        EXPECT_EQ(row.quality, c.quality) << c.what;
        EXPECT_EQ(kept->_quality, c.quality) << c.what << ": the kept display object follows";
    }
}

TEST(JCItemDataTest, AClonesSharesTheIdListAndTheDisplayObject) {
    ItemFixture f;
    JCItemData row = Item(1, 1001, 5);
    row.ids = std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{7});
    // Asking for the display object before cloning matters, because it is made on demand. Cloned
    // earlier, the row would have no object to pass on and each copy would make its own.
    const auto kept = row.GetItemData();
    JCItemData clone = row.Clone();
    // The clone copies the pointer to the list and not the list, so {7} becomes {7, 8} for both
    // rows. Code that needs a list of its own has to make a new one first.
    clone.ids->push_back(8);
    EXPECT_EQ(*row.ids, (std::vector<int64_t>{7, 8})) << "appending to the clone's list shows in the original";
    EXPECT_EQ(clone.GetItemData(), kept);
    clone.number = 9;
    EXPECT_EQ(row.number, 5) << "members are copied";
    // The display object holds the very same list.
    EXPECT_EQ(kept->IDs, row.ids);
    // Null stays apart from empty when the row is read.
    JCItemData read;
    // The same record is read twice on purpose: first null leaves no list, then [] has to replace
    // that null with an empty list.
    ASSERT_TRUE(eng::json::FromJson(R"({"type":1,"ids":null})", read));
    EXPECT_EQ(read.ids, nullptr);
    ASSERT_TRUE(eng::json::FromJson(R"({"ids":[]})", read));
    ASSERT_TRUE(read.ids);
    EXPECT_TRUE(read.ids->empty());
}

}  // namespace
}  // namespace wendle::test
