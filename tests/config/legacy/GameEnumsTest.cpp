// The rest of the shared game vocabulary: the long id series, the gaps in the building and attack
// numbering, and the constants the home base and the map read.
#include <algorithm>
#include <cstdint>
#include <span>

#include <gtest/gtest.h>

#include "config/legacy/BUILDING_TYPE.gen.h"
#include "config/legacy/Common.gen.h"
#include "config/legacy/GameEnums.gen.h"

namespace wendle::test {
namespace {

// Checks the generated enum tables and constants against literal numbers. The template asks
// DefinedValues for an enum's members, choosing the enum by a value-initialised tag, and compares
// each one as int32_t with a raw number. Working on raw numbers lets the first test ask about
// values that have no enumerator to name. The second test covers values that do have names, then
// the size of whole tables, and last the constants that can be checked while compiling.
template <class E>
bool Defines(int32_t v) {
    const auto values = DefinedValues(E{});
    return std::any_of(values.begin(), values.end(), [v](E e) { return static_cast<int32_t>(e) == v; });
}

TEST(GameEnumsTest, GapsInTheNumberingHaveNoMember) {
    // 40 is left out of this list on purpose: it is a real member standing between the gaps 39 and
    // 41, and is checked on its own below.
    for (int32_t gap : {8, 15, 16, 18, 19, 25, 27, 32, 33, 34, 35, 36, 37, 38, 39, 41}) {
        EXPECT_FALSE(Defines<BUILDING_TYPE>(gap)) << gap;
    }
    EXPECT_TRUE(Defines<BUILDING_TYPE>(40));
    EXPECT_FALSE(Defines<ATTACK_STATUS>(8));
    EXPECT_FALSE(Defines<ATTACK_STATUS>(9));
    EXPECT_TRUE(Defines<ATTACK_STATUS>(10));
    // The table starts with the negative member, so code that walks it must not assume that values
    // begin at 0 or can index an array.
    EXPECT_EQ(DefinedValues(UNIT_GROUP{}).front(), UNIT_GROUP::GROUP_WORKER);
    EXPECT_EQ(static_cast<int32_t>(UNIT_GROUP::GROUP_WORKER), -1);
}

TEST(GameEnumsTest, SeriesCarryTheirValues) {
    struct Case {
        int32_t got;
        int32_t want;
    };
    // Numbers inside a name are not the value, but the offset holds along a series: 6017 gives
    // 7023, 6018 gives 7024 and 6032 gives 7038, each 1006 higher.
    const Case cases[] = {
        {static_cast<int32_t>(SKILL_TYPE::SKILL_HERO_6017), 7023},
        {static_cast<int32_t>(SKILL_TYPE::SKILL_HERO_6018), 7024},
        {static_cast<int32_t>(SKILL_TYPE::SKILL_HERO_6032), 7038},
        {static_cast<int32_t>(CARD_ID::PROPS_TYPE_MAGIC_CARD_BLUE_3), 4223},
        {static_cast<int32_t>(CARD_ID::PROPS_TYPE_MAGIC_CARD_ORANGE_10), 4270},
        {static_cast<int32_t>(CARD_ID::PROPS_TYPE_UNIT_338_CARD), 5108},
        {static_cast<int32_t>(CARD_ID::PROPS_TYPE_UNIT_349_CARD), 5119},
        {static_cast<int32_t>(CARD_ID::PROPS_HERO_ZEALOT_PATCH), 11009},
        {static_cast<int32_t>(CARD_ID::PROPS_HERO_27_PATCH), 11027},
        {static_cast<int32_t>(RESOURCE_TYPE::RESOURCE_UNION_GIFT9), 26},
        {static_cast<int32_t>(HERO_TYPE::HERO_32), 6032},
        {static_cast<int32_t>(TALENT_TYPE::TALENT_8015), 8015},
        {static_cast<int32_t>(ERROR_CODE::ERROR_DB), 20},
        {static_cast<int32_t>(ERROR_CODE::ERROR_WRONG_BASE_SAVE_ID2), 50},
        {static_cast<int32_t>(ERROR_CODE::ERROR_MINE_OCCUPIED_BY_OTHERS), 58},
        {static_cast<int32_t>(UNIT_TYPE::UNIT_AIR_CHRIST_CHOPPER1), 389},
        {Constants::GRID_COUNT, 21060},
        {Constants::GRID_COUNT, (Constants::MAP_WIDTH + 2) * (Constants::MAP_HEIGHT + 2)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.want);
    }
    // Adding or removing a member changes these sizes, so they must be updated together with the
    // enum.
    EXPECT_EQ(DefinedValues(SKILL_TYPE{}).size(), 33u);
    EXPECT_EQ(DefinedValues(CARD_ID{}).size(), 134u);
    EXPECT_EQ(DefinedValues(UNIT_TYPE{}).size(), 72u);
    EXPECT_EQ(DefinedValues(HERO_TYPE{}).size(), 38u);
    EXPECT_EQ(DefinedValues(ERROR_CODE{}).size(), 72u);
    static_assert(Constants::DISPLAY_STATE_NORMAL_LEVEL == "level_state_{0}");
    static_assert(Constants::CONFIG_BASE_POINTS == "basePoint");
    static_assert(Constants::UNION_MAP_BG == "map_union");
    static_assert(Constants::RANDOM_NORMAL.empty());
    static_assert(Constants::V180PI == 57.29578f);
}

}  // namespace
}  // namespace wendle::test
