// The shared game vocabulary: the legacy entity and resource records, the fixed constants and the enums' values.
#include <cstdint>

#include <gtest/gtest.h>

#include "config/legacy/Common.gen.h"
#include "engine/json/FieldView.h"

namespace wendle::test {
namespace {

TEST(CommonTest, ANewEntityRecordHoldsUnsetInEveryIntegerField) {
    // A const object without an initializer compiles only when its type sets up its members
    // itself, so the values below come from the record and not from this test.
    const ENTITY_DATA data;
    const eng::json::RecordInfo& info = ENTITY_DATA::Schema();
    int integers = 0;
    // Walking the schema brings a newly added member under the check without a change to the loop.
    // As gives null for a field that isn't a 32-bit integer, which is how mq is passed over.
    for (uint32_t i = 0; i < info.fieldCount; ++i) {
        const auto view = eng::json::FieldView::Find(data, info.fields[i].name);
        ASSERT_TRUE(view.has_value()) << info.fields[i].name;
        if (const int32_t* v = view->As<int32_t>()) {
            EXPECT_EQ(*v, 2147483647) << info.fields[i].name;
            ++integers;
        }
    }
    // The count keeps the loop from passing with too few checks, for instance if fields dropped
    // out of the schema or changed type. Adding an integer member means raising it.
    EXPECT_EQ(integers, 29) << "every member but mq";
    EXPECT_TRUE(data.mq.empty());
}

TEST(CommonTest, ANewResourceRecordIsZeroAndTheConstantsHoldTheirValues) {
    const RESOURCE_DATA r;
    EXPECT_EQ(r.r1, 0);
    EXPECT_EQ(r.r2, 0);
    EXPECT_EQ(r.r5, 0);
    EXPECT_EQ(r.r14, 0);
    // These are checked while compiling, so a changed constant stops the build before a test can
    // run.
    static_assert(Constants::NULL_POINT == eng::Vector2{1000000, 1000000});
    static_assert(Constants::HERO_SKILL_MAX_LEVEL == 10);
}

TEST(CommonTest, EnumsCarryTheNumbersOfTheServerAndTheTables) {
    // The numbers are written out because data from outside the program carries them. An
    // enumerator inserted in the middle shifts those after it and fails a value check, while one
    // added at the end shows in the counts.
    EXPECT_EQ(static_cast<int>(GAME_MODE::MODE_ATTACK), 3);
    EXPECT_EQ(static_cast<int>(GAME_MODE::MODE_CLAN_BATTLE_VIEW), 17);
    EXPECT_EQ(static_cast<int>(GAME_MODE::MODE_DELIBERATE), 21);
    EXPECT_EQ(DefinedValues(GAME_MODE{}).size(), 22u);
    EXPECT_EQ(static_cast<int>(RESOURCE_TYPE::RESOURCE_UNION_CONTRIBUTION), 14);
    EXPECT_EQ(static_cast<int>(RESOURCE_TYPE::RESOURCE_UNION_GIFT9), 26);
    EXPECT_EQ(static_cast<int>(RESOURCE_TYPE::RESOURCE_MAX), 29);
    EXPECT_EQ(DefinedValues(RESOURCE_TYPE{}).size(), 30u);
    EXPECT_EQ(static_cast<int>(HERO_QUALITY::QUALITY_RED), 5);
    EXPECT_EQ(DefinedValues(HERO_QUALITY{}).size(), 7u);
}

}  // namespace
}  // namespace wendle::test
