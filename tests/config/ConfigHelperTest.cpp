// The config front's table accessors, row look-ups, bullet resources and item mappers.
#include <string>

#include <gtest/gtest.h>

#include "config/ConfigHelper.h"
#include "config/ConfigKeyNotFound.h"
#include "config/tables/JCAlliance.gen.h"
#include "config/tables/JCArtEffect.gen.h"
#include "config/tables/JCBuff.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCBullet.gen.h"
#include "config/tables/JCEffect.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCMedal.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "support/EngineHarness.h"
#include "tables/TableTestSupport.h"

namespace wendle::test {
namespace {

// Checks the static look-ups of ConfigHelper against small tables that the tests register from
// JSON texts. The fixture holds only the engine harness, and the first test relies on the registry
// having no unit or normal table when it starts. With its table present, a row look-up has one of
// two contracts: unit, building, buff and effect raise ConfigKeyNotFound for an absent id, while
// medal, hero, skill and boss answer null. NotFound turns an expected exception into its text, so
// that a test can compare the message or only ask that there is one. The mapper test at the end
// needs neither tables nor the harness.
class ConfigHelperTest : public ::testing::Test {
protected:
    eng::test::EngineHarness h;
};

// The message of the ConfigKeyNotFound that `f` raises; empty (and a failure) when it raises none.
template <class F>
std::string NotFound(F&& f) {
    // Only ConfigKeyNotFound is caught. An exception of another type leaves this function and
    // fails the running test, so a changed exception class cannot pass unnoticed.
    try {
        (void)f();
    } catch (const ConfigKeyNotFound& e) {
        return e.what();
    }
    // The non-fatal form is needed because the fatal gtest macros work only in functions returning
    // void. The empty string then also fails the callers that expect a message.
    ADD_FAILURE() << "no ConfigKeyNotFound";
    return {};
}

TEST_F(ConfigHelperTest, AccessorsHandOutTheRegistrysOneTableAndNullWithoutIt) {
    // The null checks come before the registrations below, since afterwards both accessors have
    // something to hand out.
    EXPECT_EQ(ConfigHelper::CfgUnit(), nullptr);
    EXPECT_EQ(ConfigHelper::CfgNormalData(), nullptr);
    auto units = Registered<JCUnit>(R"({"unit":{"301":{"id":301}}})");
    auto normal = Registered<JCNormal>(R"({"normal":{"herotalentunlockadd4":[0, 0.1]}})");
    ASSERT_TRUE(units && normal);
    EXPECT_EQ(ConfigHelper::CfgUnit(), units);
    EXPECT_EQ(ConfigHelper::CfgUnit(), ConfigHelper::CfgUnit());
    EXPECT_EQ(ConfigHelper::CfgJCNormal(), normal);
    EXPECT_EQ(ConfigHelper::CfgNormalData().get(), &normal->normal) << "the record itself, not a copy";
}

TEST_F(ConfigHelperTest, FailingLookUpsRaiseAndTheOthersAnswerNull) {
    // Without tables every look-up raises, the null-answering ones too.
    EXPECT_NE(NotFound([] { return ConfigHelper::GetUnitData(301); }).find("\"unit\""), std::string::npos);
    EXPECT_FALSE(NotFound([] { return ConfigHelper::GetMedalData(1); }).empty());
    EXPECT_FALSE(NotFound([] { return ConfigHelper::GetHeroData(6001); }).empty());
    ASSERT_TRUE(Registered<JCUnit>(R"({"unit":{"301":{"id":301,"model":317}}})"));
    ASSERT_TRUE(Registered<JCBuilding>(R"({"building":{"12":{"id":12,"model":10}}})"));
    ASSERT_TRUE(Registered<JCBuff>(R"({"buff":{"5":{"id":5,"parameters":7}}})"));
    ASSERT_TRUE(Registered<JCEffect>(R"({"effect":{"9":{"id":9,"type":2}}})"));
    ASSERT_TRUE(Registered<JCMedal>(R"({"medal":{"1":{"id":1,"type":1}}})"));
    ASSERT_TRUE(Registered<JCHero>(R"({"hero":{"6001":{"id":6001,"model":6100}}})"));
    EXPECT_EQ(ConfigHelper::GetUnitData(301)->model, 317);
    EXPECT_EQ(ConfigHelper::GetBuildingData(12)->model, 10);
    EXPECT_EQ(ConfigHelper::GetBuffData(5)->parameters, 7);
    EXPECT_EQ(ConfigHelper::GetEffectData(9)->type, 2);
    EXPECT_EQ(ConfigHelper::GetMedalData(1)->type, 1);
    EXPECT_EQ(ConfigHelper::GetHeroData(6001)->model, 6100);
    // The whole text is compared: the missing key first, then the name of the table in double
    // quotes. A change of wording in the exception breaks this line.
    EXPECT_EQ(NotFound([] { return ConfigHelper::GetUnitData(302); }),
              "The given key '302' was not present in the dictionary \"unit\"");
    EXPECT_FALSE(NotFound([] { return ConfigHelper::GetBuildingData(13); }).empty());
    EXPECT_FALSE(NotFound([] { return ConfigHelper::GetBuffData(6); }).empty());
    EXPECT_FALSE(NotFound([] { return ConfigHelper::GetEffectData(10); }).empty());
    // Here the table exists and only the row is missing. Medal and hero then answer null, so their
    // callers have to test the result, while the same miss for a building, buff or effect raises.
    EXPECT_EQ(ConfigHelper::GetMedalData(2), nullptr);
    EXPECT_EQ(ConfigHelper::GetHeroData(6002), nullptr);
}

TEST_F(ConfigHelperTest, ARowOutlivesTheTableThatALaterLoadReplaces) {
    ASSERT_TRUE(Registered<JCUnit>(R"({"unit":{"301":{"id":301,"model":317}}})"));
    // The row is kept in a local while the registry is cleared. It must share in the ownership of
    // its data, because a plain pointer into the table would dangle at the last check.
    auto row = ConfigHelper::GetUnitData(301);
    JCManager::Instance()->ClearAllConfig();
    EXPECT_EQ(ConfigHelper::CfgUnit(), nullptr);
    EXPECT_EQ(row->model, 317);
}

TEST_F(ConfigHelperTest, SkillAndBossLookUps) {
    // Skill rows form a list, not a map, so a pair of id and level can occur twice. For (7, 2)
    // both the second and the third row match, and the earlier one with goalCount 2 is the answer.
    ASSERT_TRUE(Registered<JCSkill>(R"({"skill":[{"id":7,"level":1,"goalCount":1},
        {"id":7,"level":2,"goalCount":2},{"id":7,"level":2,"goalCount":3}]})"));
    EXPECT_EQ(ConfigHelper::GetSkillData(7, 2)->goalCount, 2) << "the first of two matches";
    EXPECT_EQ(ConfigHelper::GetSkillData(7, 3), nullptr);
    EXPECT_EQ(ConfigHelper::GetSkillData(8, 1), nullptr);
    // Boss rows lie in two nested maps. GetBossData(1, 2) goes to group 1, then to level 2, and
    // finds hp 200; a miss at either step gives null.
    ASSERT_TRUE(Registered<JCUnionBoss>(R"({"union_boss":{"1":{"1":{"hp":100},"2":{"hp":200}}}})"));
    EXPECT_EQ(ConfigHelper::GetBossData(1, 2)->hp, 200);
    EXPECT_EQ(ConfigHelper::GetBossData(1, 3), nullptr) << "present group, absent level";
    EXPECT_EQ(ConfigHelper::GetBossData(2, 1), nullptr) << "absent group";
}

TEST_F(ConfigHelperTest, BulletResourcesOfAnAbsentBulletAre0OrFail) {
    // Bullet 1 has its resources set, bullet 2 points to an art resource 99 that is not in the
    // table below, and bullet 3, used further down, does not exist.
    ASSERT_TRUE(Registered<JCBullet>(R"({"bullet":{
        "1":{"id":1,"bulletResId":40,"flyStyle":2,"hitResId":41,"trailResId":42,"splashResId":43},
        "2":{"id":2,"bulletResId":99}}})"));
    ASSERT_TRUE(Registered<JCArtEffect>(R"({"art_resource":{"40":{"id":40,"path":"shell"}}})"));
    EXPECT_EQ(ConfigHelper::GetBulletFlyStyle(1), BulletFlyStyle::Missile);
    EXPECT_EQ(ConfigHelper::GetHitResByBulletId(1), 41);
    EXPECT_EQ(ConfigHelper::GetTrailResByBulletId(1), 42);
    // The shoot resource is read from the splashResId field, hence 43.
    EXPECT_EQ(ConfigHelper::GetShootResByBulletId(1), 43);
    EXPECT_EQ(ConfigHelper::GetBulletResCfg(1)->path, "shell");
    EXPECT_EQ(ConfigHelper::GetHitResByBulletId(3), 0);
    EXPECT_EQ(ConfigHelper::GetShootResByBulletId(3), 0);
    // An absent bullet gives 0 for the hit and shoot resources, but the trail and the fly style
    // raise. Callers cannot treat the four look-ups alike.
    EXPECT_FALSE(NotFound([] { return ConfigHelper::GetTrailResByBulletId(3); }).empty());
    EXPECT_FALSE(NotFound([] { return ConfigHelper::GetBulletFlyStyle(3); }).empty());
    // Bullet 2 is found, so it is the second step that fails: its bulletResId 99 has no art row.
    // The message therefore names the resource id 99 and not the bullet id 2.
    EXPECT_EQ(NotFound([] { return ConfigHelper::GetBulletResCfg(2); }), "Not Find Art_Resourece By Id:99");
    EXPECT_EQ(NotFound([] { return ConfigHelper::GetResCfg(7); }), "Not Find Art_Resourece By Id:7");
}

TEST(ConfigHelperMapperTest, ItemSpecialAndLandAir) {
    struct Case {
        int32_t itemId, air;
        bool heal;
        ItemSpecial special;
    };
    // Item 17 is a Wall with either set of air and heal values. For item 5, heal with air 0 gives
    // Doctor, but heal with air 1 gives AirForce, so the heal flag does not win over that air
    // value.
    const Case cases[] = {{17, 2, true, ItemSpecial::Wall},    {17, 0, false, ItemSpecial::Wall},
                          {5, 0, true, ItemSpecial::Doctor},   {5, -1, false, ItemSpecial::None},
                          {5, 1, true, ItemSpecial::AirForce}, {5, 5, false, ItemSpecial::AirForceAuto}};
    for (const Case& c : cases) {
        EXPECT_EQ(ConfigHelper::GetItemSpecial(c.itemId, c.air, c.heal), c.special) << c.itemId << " " << c.air;
    }
    EXPECT_EQ(ConfigHelper::GetItemToLandAir(false, false), ItemToLandAir::None);
    EXPECT_EQ(ConfigHelper::GetItemToLandAir(true, false), ItemToLandAir::Land);
    EXPECT_EQ(ConfigHelper::GetItemToLandAir(false, true), ItemToLandAir::Air);
    EXPECT_EQ(ConfigHelper::GetItemToLandAir(true, true), ItemToLandAir::ALL);
}

}  // namespace
}  // namespace wendle::test
