// The id categories, unit and building kinds, buff and skill predicates, and the two small mappers beside them.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ConfigExtends.h"
#include "config/ConfigExtendsNoFixed.h"
#include "config/ConfigKeyNotFound.h"
#include "config/Extends.h"
#include "config/tables/JCBuff.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "support/EngineHarness.h"
#include "tables/TableTestSupport.h"

namespace wendle::test {
namespace {

// Checks how ids fall into item categories and what the conversions, predicates and value rules
// beside them return. Rules that need only an id or an enum value are tested without tables. Those
// that read a row use the ConfigExtendsTableTest fixture, whose tests register hero, unit and
// building rows as JSON. An id outside the categories gives ConfigIdError, while a valid id
// without a row gives ConfigKeyNotFound, and the tests keep the two apart.
TEST(ConfigExtendsTest, ToItemTypeFollowsTheIdRanges) {
    struct Case {
        int32_t id;
        ItemType type;
    };
    // The ids come in pairs at the two ends of a range, such as 6000 and 7998 for heroes, so a
    // limit moved by one changes an answer. From 100000 on the same three categories come again
    // with other limits.
    const Case cases[] = {
        {1, ItemType::Building},  {200, ItemType::Building}, {300, ItemType::Army},        {499, ItemType::Army},
        {6000, ItemType::Hero},   {7998, ItemType::Hero},    {100000, ItemType::Building}, {100100, ItemType::Building},
        {100101, ItemType::Hero}, {101000, ItemType::Hero},  {101001, ItemType::Army},     {105999, ItemType::Army},
        {106000, ItemType::Hero}, {107998, ItemType::Hero},  {107999, ItemType::Army},     {199999, ItemType::Army},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConfigExtends::ToItemType(c.id), c.type) << c.id;
    }
    // These lie just outside the ranges: 0 and 201 around buildings, 299 and 500 around armies,
    // 5999 and 7999 around heroes, 99999 below the upper block.
    for (int32_t id : {0, -1, 201, 299, 500, 5999, 7999, 99999}) {
        // Caught by hand instead of with EXPECT_THROW because the message, which ends in the id,
        // is compared too.
        try {
            (void)ConfigExtends::ToItemType(id);
            // Reached only when nothing was thrown. ADD_FAILURE is not fatal, so the remaining ids
            // are still tried.
            ADD_FAILURE() << id << " has a type";
        } catch (const ConfigIdError& e) {
            EXPECT_EQ(std::string(e.what()), "xxxxxx ToItemType Error:itemType not find:" + std::to_string(id));
        }
    }
}

class ConfigExtendsTableTest : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture object for each test, so the harness is set up before the
    // body and torn down after it.
    eng::test::EngineHarness h;
};

TEST_F(ConfigExtendsTableTest, ToItemIdReadsTheModelOfTheRowExceptForCityBuildings) {
    // These three checks must stay ahead of the registrations: with no table present, an unchanged
    // 160 or 151 proves that no row was needed, while 12 fails for want of one.
    EXPECT_EQ(ConfigExtends::ToItemId(160), 160) << "no building table is there to read";
    EXPECT_EQ(ConfigExtends::ToItemId(151), 151);
    EXPECT_THROW((void)ConfigExtends::ToItemId(12), ConfigKeyNotFound) << "a row look-up without the table";
    // In all three rows the model differs from the id, so returning the id unchanged would be
    // noticed.
    ASSERT_TRUE(Registered<JCBuilding>(R"({"building":{"12":{"id":12,"model":10}}})"));
    ASSERT_TRUE(Registered<JCHero>(R"({"hero":{"6001":{"id":6001,"model":6100}}})"));
    ASSERT_TRUE(Registered<JCUnit>(R"({"unit":{"301":{"id":301,"model":317}}})"));
    EXPECT_EQ(ConfigExtends::ToItemId(12), 10);
    EXPECT_EQ(ConfigExtends::ToItemId(6001), 6100);
    EXPECT_EQ(ConfigExtends::ToItemId(301), 317);
    for (int32_t absent : {13, 6002, 302}) {
        EXPECT_THROW((void)ConfigExtends::ToItemId(absent), ConfigKeyNotFound) << absent;
    }
    // 250 belongs to no category, so it fails as a bad id before the question of a row arises.
    EXPECT_THROW((void)ConfigExtends::ToItemId(250), ConfigIdError);
}

TEST_F(ConfigExtendsTableTest, ToArmyTypeGoesByTheUnitGroupOfUnitKindsOnly) {
    // Groups 1 and 3 have their own army types, and 2, 4 and 0 all end as Chariot. Row 306 has
    // group 1 like an infantry unit, but its model 620 is no unit kind.
    ASSERT_TRUE(Registered<JCUnit>(R"({"unit":{
        "301":{"id":301,"model":301,"group":1}, "302":{"id":302,"model":302,"group":3},
        "303":{"id":303,"model":303,"group":2}, "304":{"id":304,"model":304,"group":4},
        "305":{"id":305,"model":305,"group":0}, "306":{"id":306,"model":620,"group":1}}})"));
    ASSERT_TRUE(Registered<JCBuilding>(R"({"building":{"12":{"id":12,"model":10}}})"));
    struct Case {
        int32_t id;
        ArmyType type;
    };
    // The model is judged before the group: 306 gives None in spite of group 1. Buildings give
    // None as well, whether they have a row (12) or not (160).
    const Case cases[] = {{301, ArmyType::Infantry}, {302, ArmyType::AirForce}, {303, ArmyType::Chariot},
                          {304, ArmyType::Chariot},  {305, ArmyType::Chariot},  {306, ArmyType::None},
                          {12, ArmyType::None},      {160, ArmyType::None}};
    for (const Case& c : cases) {
        EXPECT_EQ(ConfigExtends::ToArmyType(c.id), c.type) << c.id;
    }
    // A unit id without a row throws; None is kept for ids that resolve to something other than a
    // unit kind.
    EXPECT_THROW((void)ConfigExtends::ToArmyType(307), ConfigKeyNotFound);
}

TEST(ConfigExtendsTest, UnitAndBuildingKindsByItemId) {
    for (int32_t id : {314, 315, 316, 321, 343, 346, 450, 499, 7000}) {
        EXPECT_TRUE(ConfigExtends::IsTankArmy(id)) << id;
    }
    // Neighbours of the tank ids above: 313 and 317 enclose 314 to 316, 320 and 322 enclose 321,
    // 342 and 347 enclose the pair 343 and 346, and 449 sits just below 450.
    for (int32_t id : {313, 317, 320, 322, 342, 347, 449}) {
        EXPECT_FALSE(ConfigExtends::IsTankArmy(id)) << id;
    }
    for (int32_t id : {10, 22, 23, 24}) {
        EXPECT_EQ(ConfigExtends::ToBuildingType(id), BuildingType::Aggressiv) << id;
    }
    for (int32_t id : {1, 11, 17, 21, 25}) {
        EXPECT_EQ(ConfigExtends::ToBuildingType(id), BuildingType::Function) << id;
    }
    // Pivot and building type are separate rules: 23 and 24 are both Aggressiv, yet only 23 of
    // them has its pivot in the center, and 17 has it as a Function building.
    EXPECT_TRUE(ConfigExtends::IsBuildingPivotInCenter(17));
    EXPECT_TRUE(ConfigExtends::IsBuildingPivotInCenter(23));
    EXPECT_FALSE(ConfigExtends::IsBuildingPivotInCenter(24));
    EXPECT_EQ(ConfigExtends::ToHeroType(8), HeroType::Normal);
}

TEST(ConfigExtendsTest, BuffPredicatesOverEveryBuffKind) {
    const std::vector<BuffType> persist = {BuffType::DetHpByAtkPersist, BuffType::DetEnergyPersist,
                                           BuffType::AddHpByMaxPersist, BuffType::AddEnergyPersist,
                                           BuffType::AtkDecPersist,     BuffType::AtkIncPersist,
                                           BuffType::DmgDecPersist,     BuffType::DmgIncPersist,
                                           BuffType::DetHpByMaxPersist, BuffType::DetHpByConstPersist};
    // The persist list without the four attack and damage changes, AtkDec, AtkInc, DmgDec and
    // DmgInc: those last but have no initial effect.
    const std::vector<BuffType> initial = {BuffType::DetHpByAtkPersist, BuffType::DetEnergyPersist,
                                           BuffType::AddHpByMaxPersist, BuffType::AddEnergyPersist,
                                           BuffType::DetHpByMaxPersist, BuffType::DetHpByConstPersist};
    auto in = [](const std::vector<BuffType>& set, BuffType t) {
        return std::find(set.begin(), set.end(), t) != set.end();
    };
    // Guards the loop: a kind added to or lost from the enum fails here, which is the moment to
    // decide which of the lists it belongs in.
    ASSERT_EQ(DefinedValues(BuffType{}).size(), 33u);
    for (BuffType t : DefinedValues(BuffType{})) {
        // Used to label failures. The kinds are flags and the highest, 2^32, does not fit in 32
        // bits.
        const auto bits = static_cast<uint64_t>(t);
        EXPECT_EQ(ConfigExtends::IsPersistBuff(t), in(persist, t)) << bits;
        EXPECT_EQ(ConfigExtends::IsInitialEffect(t), in(initial, t)) << bits;
        // Overlay is the rule with one exception, AtkSpeedDec; relying on the source is the
        // reverse, true for one kind alone.
        EXPECT_EQ(ConfigExtends::IsOverlayBuff(t), t != BuffType::AtkSpeedDec) << bits;
        EXPECT_EQ(ConfigExtends::IsRelySourceBuff(t), t == BuffType::DetHpByAtkPersist) << bits;
    }
    for (SkillType t : DefinedValues(SkillType{})) {
        const bool attacks = t == SkillType::NormalBullet || t == SkillType::BouncesBullet ||
                             t == SkillType::BouncesLaser || t == SkillType::ThrowSkillObjByBullet;
        EXPECT_EQ(ConfigExtends::IsAggressivitySkill(t), attacks) << static_cast<int>(t);
    }
}

TEST(ConfigExtendsTest, GetValueIsAPercentageExceptForTheAbsoluteKinds) {
    struct Case {
        int32_t kind;  // the row's type t: the flag 2^(t-1)
        float value;
    };
    // With 25 as the parameter a percentage kind gives 25 / 100 = 0.25 and an absolute kind gives
    // 25 itself. Type 13 stands for the flag 2^12 = 4096. Type 33 gives 2^32, so the flag has to
    // be worked out in 64 bits.
    const Case cases[] = {
        {7, 0.25f},   // DmgInc
        {13, 25.0f},  // DetEnergyPersist
        {20, 25.0f},  // AddEnergyPersist
        {27, 25.0f},  // DetHpByConstPersist
        {29, 25.0f},  // RiposteWithBuff
        {33, 25.0f},  // AddEnergyOnce
        {6, 0.25f},   // DetHpByAtkPersist
    };
    for (const Case& c : cases) {
        JCBuffData row;
        row.type = c.kind;
        row.parameters = 25;
        EXPECT_FLOAT_EQ(ConfigExtends::GetValue(row), c.value) << c.kind;
    }
}

TEST(ConfigExtendsTest, ToFixedList64IntKeepsTheFirstFifteenAndLogsTheRest) {
    eng::test::EngineHarness h;
    // Has to exist before the calls, since the test counts the error lines they write.
    eng::test::LogCapture log;
    const Fixed16IntList few = ConfigExtends::ToFixedList64Int({4, 5, 6});
    EXPECT_EQ(std::vector<int32_t>(few.begin(), few.end()), (std::vector<int32_t>{4, 5, 6}));
    EXPECT_EQ(log.Count(eng::LogType::Error), 0u);
    std::vector<int32_t> many;
    // Value i sits at index i - 1, so kept[14] being 15 shows that the front of the list survives
    // and 16, 17 and 18 are dropped.
    for (int32_t i = 1; i <= 18; ++i) {
        many.push_back(i);
    }
    const Fixed16IntList kept = ConfigExtends::ToFixedList64Int(many);
    ASSERT_EQ(kept.Length(), 15u);
    EXPECT_EQ(kept[0], 1);
    EXPECT_EQ(kept[14], 15);
    // One line for the whole call, though three values were dropped; the line gives the incoming
    // count.
    EXPECT_EQ(log.Count(eng::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains("18 values"));
}

TEST(ConfigExtendsTest, SoundKindsAndMixerGroups) {
    EXPECT_EQ(ConfigExtendsNoFixed::ToSoundUnitType(ItemType::Hero), SoundUnitType::Hero);
    EXPECT_EQ(ConfigExtendsNoFixed::ToSoundUnitType(ItemType::Army), SoundUnitType::Army);
    EXPECT_EQ(ConfigExtendsNoFixed::ToSoundUnitType(ItemType::Building), SoundUnitType::None);
    EXPECT_EQ(ConfigExtendsNoFixed::ToSoundUnitType(ItemType::None), SoundUnitType::None);
    // Indexed by the numeric value of EVoiceType: 0 to 3 are Attack, 4 is Action and 5 to 9 are
    // Order.
    const AudioGroupType groups[] = {AudioGroupType::Attack, AudioGroupType::Attack, AudioGroupType::Attack,
                                     AudioGroupType::Attack, AudioGroupType::Action, AudioGroupType::Order,
                                     AudioGroupType::Order,  AudioGroupType::Order,  AudioGroupType::Order,
                                     AudioGroupType::Order};
    for (int v = 0; v < 10; ++v) {
        EXPECT_EQ(Extends::ToGroup(static_cast<EVoiceType>(v)), groups[v]) << v;
    }
    // Numbers on either side of 0 to 9 fall back to Effect instead of failing.
    EXPECT_EQ(Extends::ToGroup(static_cast<EVoiceType>(-1)), AudioGroupType::Effect);
    EXPECT_EQ(Extends::ToGroup(static_cast<EVoiceType>(10)), AudioGroupType::Effect);
}

}  // namespace
}  // namespace wendle::test
