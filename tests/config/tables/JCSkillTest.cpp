// The battle tables: skills, buffs, effects, bullets and skill objects, their registry entries and the test package's
// sources.
#include <cstdint>
#include <type_traits>
#include <typeindex>

#include <gtest/gtest.h>

#include "config/ConfigTableTypes.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCBuff.gen.h"
#include "config/tables/JCBullet.gen.h"
#include "config/tables/JCEffect.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroEquipAbility.gen.h"
#include "config/tables/JCHeroEquipBase.gen.h"
#include "config/tables/JCHeroEquipSpecial.gen.h"
#include "config/tables/JCHeroEquipSpecialLv.gen.h"
#include "config/tables/JCHeroEquipSuit.gen.h"
#include "config/tables/JCHeroExp.gen.h"
#include "config/tables/JCHeroLevelBreak.gen.h"
#include "config/tables/JCHeroPack.gen.h"
#include "config/tables/JCHeroSkill.gen.h"
#include "config/tables/JCHeroStar.gen.h"
#include "config/tables/JCHeroTalent.gen.h"
#include "config/tables/JCHeroTrainingSet.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "config/tables/JCSkillObject.gen.h"
#include "config/tables/JCTalentBuff.gen.h"
#include "engine/assets/Asset.h"
#include "TableTestSupport.h"

namespace wendle::test {
namespace {

// One table class: its registry key and class name, its C++ type, and how its source maps.
struct TableClass {
    // The key and the name are views of the table class's own constants, so no text is copied.
    std::string_view key;
    std::string_view name;
    std::type_index type;
    bool (*fixtureMaps)();  // the test package's source maps without a warning and holds rows
};

// `Rows` is a pointer to the member that holds the rows, which lets one helper serve classes whose
// containers have different names and types.
template <class T, auto Rows>
TableClass Entry() {
    // The lambda captures nothing, as `T` and `Rows` are template arguments, and so converts to
    // the plain function pointer in TableClass. The source is mapped only when that function is
    // called, not while the list is built.
    return {T::kConfigKey, T::kConfigName, typeid(T), [] {
                auto table = FixtureOf<T>(std::string(T::kConfigKey));
                // Null is tested first, so a source that fails to map gives false rather than a
                // read through null.
                return table != nullptr && !((*table).*Rows).empty();
            }};
}

TEST(BattleAndHeroTablesTest, EveryTableIsEnteredUnderItsRegistryRowAndItsSourceMapsCleanly) {
    eng::test::EngineHarness h;  // a fresh class table, made from the game's registration
    const TableClass tables[] = {
        Entry<JCSkill, &JCSkill::skill>(),
        Entry<JCBuff, &JCBuff::buff>(),
        Entry<JCEffect, &JCEffect::effect>(),
        Entry<JCBullet, &JCBullet::bullet>(),
        Entry<JCSkillObject, &JCSkillObject::skill_object>(),
        Entry<JCHero, &JCHero::hero>(),
        Entry<JCHeroStar, &JCHeroStar::hero_star>(),
        Entry<JCHeroExp, &JCHeroExp::hero_exp>(),
        Entry<JCHeroLevelBreak, &JCHeroLevelBreak::hero_levelbreak>(),
        Entry<JCHeroTrainingSet, &JCHeroTrainingSet::hero_training_set>(),
        Entry<JCHeroSkill, &JCHeroSkill::heroskill>(),
        Entry<JCHeroTalent, &JCHeroTalent::herotalent>(),
        Entry<JCTalentBuff, &JCTalentBuff::herotalentbuff>(),
        Entry<JCHeroEquipBase, &JCHeroEquipBase::equip_base>(),
        Entry<JCHeroEquipAbility, &JCHeroEquipAbility::equip_ability>(),
        Entry<JCHeroEquipSuit, &JCHeroEquipSuit::equip_suit>(),
        Entry<JCHeroEquipSpecial, &JCHeroEquipSpecial::equip_special>(),
        Entry<JCHeroEquipSpecialLv, &JCHeroEquipSpecialLv::equip_special_lv>(),
    };
    // Each entry is followed from its key to the registry row, from there to the class name, and
    // from the name to the C++ type in the class table. A slip in any link would make a config
    // load as the wrong class or not at all.
    for (const auto& t : tables) {
        const ConfigRegistryRow* row = nullptr;
        for (const auto& r : JCManager::CfgTypes()) {
            if (r.key == t.key) {
                // The pointer is used after the loop, so CfgTypes() has to hand out rows that
                // outlive it.
                row = &r;
            }
        }
        ASSERT_TRUE(row) << t.key;
        EXPECT_EQ(row->className, t.name) << t.key;
        const ConfigTableType* type = ConfigTableTypes::Find(std::string(t.name));
        ASSERT_TRUE(type) << t.name;
        EXPECT_EQ(type->type, t.type) << t.name;
        EXPECT_TRUE(t.fixtureMaps()) << t.key;
    }
    // The hero pack holds one record rather than rows.
    auto pack = FixtureOf<JCHeroPack>("hero_pack");
    // The pack has no row container to name as `Rows`, so it is checked by hand through a member
    // of its record.
    ASSERT_TRUE(pack && pack->exp);
    EXPECT_EQ(ConfigTableTypes::Find("Halvane.JCHeroPack")->type, std::type_index(typeid(JCHeroPack)));
}

TEST(JCSkillTest, LookUpTakesTheFirstRowOfIdAndLevelAndCountsTheLevels) {
    // Id 5 has six rows for five levels, as level 1 comes twice; `goalRange` 1 or 2 tells which of
    // the two was returned.
    auto table = TableOf<JCSkill>(R"({"skill":[
        {"id":5,"level":1,"goalRange":1},{"id":5,"level":2},{"id":5,"level":3},{"id":5,"level":4},
        {"id":5,"level":5},{"id":5,"level":1,"goalRange":2},{"id":6,"level":1}]})");
    ASSERT_TRUE(table);
    struct Case {
        int32_t id, level;
        bool found;
        int32_t goalRange;  // tells the first of two equal rows from the second
    } cases[] = {{5, 1, true, 1}, {5, 5, true, 0}, {5, 6, false, 0}, {6, 1, true, 0}, {7, 1, false, 0}};
    for (const auto& c : cases) {
        const JCSkillData* row = table->GetSkillData(c.id, c.level);
        // This stops the test on a mismatch, so below it a null row can only be an expected miss.
        ASSERT_EQ(row != nullptr, c.found) << c.id << "/" << c.level;
        if (row) {
            EXPECT_EQ(row->goalRange, c.goalRange) << c.id << "/" << c.level;
        }
    }
    struct Count {
        int32_t id, levels;
    } counts[] = {{5, 6}, {6, 1}, {7, 0}};
    // The result is a count of the id's rows, not its highest level: id 5 gives 6 because of the
    // doubled level 1, though no row goes beyond level 5.
    for (const auto& c : counts) {
        EXPECT_EQ(table->GetMaxSkillLevel(c.id), c.levels) << c.id;
    }
    auto five = TableOf<JCSkill>(R"({"skill":[{"id":9,"level":1},{"id":9,"level":2},{"id":9,"level":3},
        {"id":9,"level":4},{"id":9,"level":5}]})");
    // Without doubled rows the count and the highest level agree.
    EXPECT_EQ(five->GetMaxSkillLevel(9), 5);
    EXPECT_EQ(JCSkill().GetSkillData(9, 1), nullptr) << "an empty table";
}

TEST(JCSkillTest, Skill7901ShowsItsOwnTextsAndTheOthersAskTheLanguageTable) {
    TextFixture f;
    auto table = FixtureOf<JCSkill>("skill");
    ASSERT_TRUE(table);
    const JCSkillData* own = table->GetSkillData(7901, 1);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->name(), "Guard");
    EXPECT_EQ(own->des(), "Shields the base");
    // This must come before the second row is read, because the fixture gathers the keys of the
    // whole test. Skill 7901 returns the texts of its own row and asks for none.
    EXPECT_TRUE(f.keys.empty());
    const JCSkillData* other = table->GetSkillData(7902, 3);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->name(), "<skill_7902_name>");
    EXPECT_EQ(other->des(), "<skill_7902_3_desc>");
    // The name key holds only the id, so all levels share a name, while the description key also
    // holds the level, here 3.
    EXPECT_EQ(f.keys, (std::vector<std::string>{"skill_7902_name", "skill_7902_3_desc"}));
    EXPECT_EQ(f.shown, (std::vector<bool>{true, true}));
    EXPECT_EQ(other->Icon(), "7902");
    EXPECT_EQ(JCSkillData::IconRoot(), "Assets/ArtResources/Textures/Atlas/Skill/");
}

// A single read outside the list gives 0. The three-part reads take the first three elements and
// fill up with zeros: {40} becomes {40, 0, 0}, and {1, 2, 3, 4} drops its 4.
TEST(JCSkillTest, ParameterAndBuffReadsGiveZeroForWhatTheListsLack) {
    struct Case {
        std::vector<int32_t> list;
        int32_t idx;
        int32_t value;
        Int3 three;
    } cases[] = {
        {{40}, 0, 40, {40, 0, 0}}, {{40}, 1, 0, {40, 0, 0}},        {{40}, -1, 0, {40, 0, 0}},
        {{}, 0, 0, {0, 0, 0}},     {{1, 2, 3, 4}, 3, 4, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        JCSkillData row;
        // One list goes into all three members, so the same expected triple serves each reader.
        row.parameters = c.list;
        row.applyBuffs = c.list;
        row.applySelfBuffs = c.list;
        EXPECT_EQ(row.GetParameters(c.idx), c.value) << c.idx;
        EXPECT_EQ(row.GetParametersInt3(), c.three);
        EXPECT_EQ(row.GetApplyBuffsInt3(), c.three);
        EXPECT_EQ(row.GetApplySelfBuffsInt3(), c.three);
    }
    auto table = FixtureOf<JCSkill>("skill");
    const JCSkillData* bullet = table->GetSkillData(7902, 1);
    EXPECT_EQ(bullet->Type(), SkillType::NormalBullet);
    EXPECT_EQ(bullet->GoalSearch(), SkillGoalSearch::CurrrentTarget);
    EXPECT_EQ(bullet->GoalClass(), SkillGoalClass::Enemy);
    EXPECT_EQ(bullet->GoalFilter(), SkillGoalFilter::Nearest);
    EXPECT_EQ(bullet->DmgRange(), SkillDmgRange::Range);
    EXPECT_EQ(bullet->DmgType(), SkillDmgType::AttackerATK);
    // The row lists two buffs, so the third place is filled with 0.
    EXPECT_EQ(bullet->GetApplyBuffsInt3(), (Int3{11, 33, 0}));
    EXPECT_EQ(table->GetSkillData(7903, 1)->parameters_array,
              (std::vector<std::vector<int32_t>>{{1001, 3, 2}, {1002, 1, 1}}));
}

// Kind n sets bit n - 1, counted modulo 64: 11 gives bit 10, which is 1024, and 33 gives bit 32.
// Kind 65 comes round to bit 0, and -1 gives -2 modulo 64, bit 62. For INT32_MIN the subtraction
// has to wrap, which signed arithmetic does not allow, and the result is bit 63.
TEST(JCBuffTest, TypeIsTheFlagOfTheKindAndAnUnlimitedBuffLivesFor65535Seconds) {
    struct Case {
        int32_t type;
        uint64_t flag;
    } cases[] = {
        {1, 1},           {11, 1024},       {33, 4294967296ull},
        {64, 1ull << 63}, {0, 1ull << 63},  // kind 0 is the top bit, which no name carries
        {65, 1},          {-1, 1ull << 62}, {INT32_MIN, 1ull << 63},
    };
    for (const auto& c : cases) {
        JCBuffData row;
        row.type = c.type;
        EXPECT_EQ(static_cast<uint64_t>(row.Type()), c.flag) << c.type;
    }
    EXPECT_EQ(BuffType::AddHpOnce, static_cast<BuffType>(1024));
    EXPECT_EQ(BuffType::AddEnergyOnce, static_cast<BuffType>(4294967296ull));
    // Kind 33 already needs bit 32, so the flags do not fit in a 32-bit type.
    EXPECT_EQ(sizeof(BuffType), 8u);
    EXPECT_EQ(sizeof(AdditionType), 2u);
    EXPECT_EQ(sizeof(SkillType), 1u);
    EXPECT_EQ(sizeof(BulletFlyStyle), 4u);

    struct Life {
        float duration, life;
    } lives[] = {{0.0f, 65535.0f}, {0.5f, 0.5f}, {6.0f, 6.0f}};
    // A duration of 0 stands for no limit and becomes 65535; other durations are returned
    // unchanged, fractions included.
    for (const auto& c : lives) {
        JCBuffData row;
        row.duration = c.duration;
        EXPECT_EQ(row.BuffLife(), c.life) << c.duration;
    }
    auto table = FixtureOf<JCBuff>("buff");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->buff.Find(11)->Type(), BuffType::AddHpOnce);
    EXPECT_EQ(table->buff.Find(33)->Type(), BuffType::AddEnergyOnce);
    EXPECT_EQ(table->buff.Find(501)->interval, 2);
}

// The index is held between the first and the last element: -3 reads 5 and 9 reads 10007. An empty
// group has no element to hold to and gives 0.
TEST(JCEffectTest, GroupReadsAreClampedAndTextsComeFromTheExtraData) {
    struct Case {
        std::vector<int32_t> group;
        int32_t idx;
        int32_t value;
    } cases[] = {
        {{5, 10007}, -3, 5},    {{5, 10007}, 0, 5}, {{5, 10007}, 1, 10007},
        {{5, 10007}, 9, 10007}, {{}, 0, 0},         {{}, -1, 0},
    };
    for (const auto& c : cases) {
        JCEffectData row;
        row.group = c.group;
        EXPECT_EQ(row.GetGroup(c.idx), c.value) << c.idx;
        EXPECT_EQ(row.GetGroupCnt(), static_cast<int32_t>(c.group.size()));
    }
    auto table = FixtureOf<JCEffect>("effect");
    ASSERT_TRUE(table);
    const JCEffectData* texts = table->GetEffectData(1);
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->Des(), "effect_des_1");
    EXPECT_EQ(texts->DesShort(), "effect_short_1");
    EXPECT_EQ(texts->GetGroupCnt(), 0) << "applies to every unit";
    EXPECT_EQ(table->GetEffectData(3)->DesShort(), "");
    EXPECT_EQ(table->GetEffectData(2)->Des(), "") << "no extra data";
    EXPECT_EQ(table->GetEffectData(2)->Type(), AdditionType::addAtkFixed);
    // An unknown id gives null, so callers must check the row before reading it.
    EXPECT_EQ(table->GetEffectData(4), nullptr);
}

TEST(JCEffectTest, AnEffectRowsBonusKindReadsAsAnUnsigned16BitNumber) {
    EXPECT_TRUE(std::is_unsigned_v<std::underlying_type_t<AdditionType>>);
    EXPECT_EQ(sizeof(AdditionType), 2u);
    // The kinds 0 to 27 read as they stand; a number beyond the signed half never reads as negative.
    const struct {
        // The row holds a 32-bit number that is narrowed to 16 bits on reading. Were the kind
        // signed, 32768 would come back as -32768 and 65535 as -1.
        int32_t type;
        uint32_t kind;
    } cases[] = {{0, 0}, {14, 14}, {27, 27}, {32767, 32767}, {32768, 32768}, {65535, 65535}};
    for (const auto& c : cases) {
        JCEffectData row;
        row.type = c.type;
        EXPECT_EQ(static_cast<uint32_t>(row.Type()), c.kind) << c.type;
    }
    // `max` is itself the highest kind, not one past it.
    EXPECT_EQ(static_cast<uint32_t>(AdditionType::max), 27u);
}

TEST(JCEffectTest, InstanceAsksTheRegistryOnceAndKeepsTheTable) {
    eng::test::EngineHarness h;
    JCManager* mgr = JCManager::Instance();
    eng::test::LogCapture log;
    // The failed look-up must not be kept, or the call after AddConfig would still give null.
    EXPECT_EQ(JCEffect::Instance(), nullptr) << "no table yet";
    const ConfigTableType* type = ConfigTableTypes::Find("Halvane.JCEffect");
    ASSERT_TRUE(type);
    // Builds an asset as the manager takes it, with the JSON encoded and the path ending in the
    // table's file name.
    auto asset = [](const char* json) {
        return std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + "effect.json",
                                                  JCManager::EncodeAsset(json));
    };
    // AddConfig returns the general table type; the cast gives null if it built some other class.
    auto first = std::dynamic_pointer_cast<JCEffect>(mgr->AddConfig(asset(R"({"effect":{"1":{"id":1}}})"), *type));
    ASSERT_TRUE(first);
    EXPECT_EQ(JCEffect::Instance(), first);
    // This drops the manager's hold on the first table, so from here on only other holders keep it
    // alive.
    mgr->ClearAllConfig();
    auto second = mgr->AddConfig(asset(R"({"effect":{"2":{"id":2}}})"), *type);
    ASSERT_TRUE(second);
    EXPECT_EQ(JCEffect::Instance(), first) << "kept for the process";
    // Row 1 exists only in the first table, so finding it shows that the old contents are still
    // readable.
    EXPECT_TRUE(JCEffect::Instance()->GetEffectData(1));
}

// A resource id of 0 overrides whatever style the row names. Only 0 counts as no art: the negative
// id -4 keeps its own style, Linear.
TEST(JCBulletTest, ABulletWithoutArtFliesNearly) {
    struct Case {
        int32_t resId, flyStyle;
        BulletFlyStyle style;
    } cases[] = {
        {0, 2, BulletFlyStyle::Nearly}, {0, 3, BulletFlyStyle::Nearly},  {21, 2, BulletFlyStyle::Missile},
        {21, 3, BulletFlyStyle::Laser}, {-4, 1, BulletFlyStyle::Linear},
    };
    for (const auto& c : cases) {
        JCBulletData row;
        row.bulletResId = c.resId;
        row.flyStyle = c.flyStyle;
        EXPECT_EQ(row.FlyStyle(), c.style) << c.resId << "/" << c.flyStyle;
    }
    auto table = FixtureOf<JCBullet>("bullet");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->bullet.Find(1)->FlyStyle(), BulletFlyStyle::Nearly);
    // 8.0 and 9.5 are exact in binary, so the floats can be compared for equality.
    EXPECT_EQ(table->bullet.Find(1)->BattleMaxSpeed(), (std::vector<float>{8.0f, 9.5f}));
    EXPECT_EQ(table->bullet.Find(2)->FlyStyle(), BulletFlyStyle::Missile);
    auto objects = FixtureOf<JCSkillObject>("skill_object");
    ASSERT_TRUE(objects);
    EXPECT_EQ(objects->skill_object.Find(2)->Type(), SkillObjType::HeroSkillFollow);
    EXPECT_TRUE(objects->skill_object.Find(2)->includeAir);
}

}  // namespace
}  // namespace wendle::test
