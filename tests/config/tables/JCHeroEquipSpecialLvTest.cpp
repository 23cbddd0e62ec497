// The exclusive equipment tables: derived lists, texts, the levels of a hero, validity and world-map effects.
#include <gtest/gtest.h>

#include "config/tables/JCHeroEquipSpecial.gen.h"
#include "config/tables/JCHeroEquipSpecialLv.gen.h"
#include "TableTestSupport.h"

namespace wendle::test {
namespace {

// Exclusive equipment is read here by hero and level, by effect position and by effect key.
// GetLvCfg fills a list owned by the caller and replaces what it held, ordered by level. Levels
// are stored under a hero id and then under text keys such as "a", which say nothing about their
// order. Members derived from other data stay null where a row has no source for them, so they are
// checked before they are read.
TEST(JCHeroEquipSpecialLvTest, GetLvCfgSortsAHerosLevelsAndEmptiesTheListForOthers) {
    auto table = FixtureOf<JCHeroEquipSpecialLv>("equip_special_lv");
    ASSERT_TRUE(table);
    std::vector<const JCHeroEquipSpecialLvData*> all;
    table->GetLvCfg(6001, all);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->lv, 1);
    EXPECT_EQ(all[1]->lv, 2);
    EXPECT_EQ(all[2]->lv, 3);
    EXPECT_EQ(all[2]->cost.id, 13001);
    // The list still holds three entries from the call above, so this shows that old results are
    // cleared and not just left alone.
    table->GetLvCfg(7000, all);
    EXPECT_TRUE(all.empty()) << "a hero without levels empties the list";
    JCHeroEquipSpecialLv().GetLvCfg(6001, all);
    EXPECT_TRUE(all.empty());
}

TEST(JCHeroEquipSpecialLvTest, WorldMapEffectsByPositionAndByKeyAndValidity) {
    auto table = FixtureOf<JCHeroEquipSpecialLv>("equip_special_lv");
    ASSERT_TRUE(table);
    const auto& levels = *table->equip_special_lv.Find(6001);
    const JCHeroEquipSpecialLvData& three = *levels.Find("a");
    const JCHeroEquipSpecialLvData& one = *levels.Find("b");
    const JCHeroEquipSpecialLvData& two = *levels.Find("c");
    // A position inside the list returns the value and writes the key. Position 1 gives 45 and key
    // 502; positions 2 and -1 give 0 for both.
    struct Case {
        int32_t idx, value, key;
    } cases[] = {{0, 30, 501}, {1, 45, 502}, {2, 0, 0}, {-1, 0, 0}};
    for (const auto& c : cases) {
        // The start value -7 is no expected key, so a call that failed to write the out parameter
        // would be noticed, also where 0 is expected.
        int32_t key = -7;
        EXPECT_EQ(three.GetSlgEffect(c.idx, key), c.value) << c.idx;
        EXPECT_EQ(key, c.key) << c.idx;
    }
    int32_t key = -7;
    EXPECT_EQ(one.GetSlgEffect(0, key), 0);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(three.GetSlgEffectByKey(501), 30);
    // A key the level lacks gives 0, the same answer as a level with no effects below.
    EXPECT_EQ(three.GetSlgEffectByKey(503), 0);
    EXPECT_EQ(one.GetSlgEffectByKey(501), 0);
    EXPECT_EQ(three.SlgEffectDic().size(), 2u);
    EXPECT_TRUE(three.IsValid());
    EXPECT_FALSE(one.IsValid()) << "three attributes";
    EXPECT_FALSE(two.IsValid()) << "none";
    ASSERT_TRUE(three.StarValue && one.StarAbility);
    // 1.5 has an exact binary form, so comparing the floats with plain equality works.
    EXPECT_EQ(three.StarValue->at(0), 1.5f);
    EXPECT_EQ(two.StarAbility, nullptr);
    EXPECT_EQ(two.StarValue, nullptr);
    // The total must stay the sum of the base and extra counts; changing one of the three alone
    // fails here.
    EXPECT_EQ(JCHeroEquipSpecialLvData::MaxAttrCnt,
              JCHeroEquipSpecialLvData::MaxBaseAttrCnt + JCHeroEquipSpecialLvData::MaxExtAttrCnt);
}

TEST(JCHeroEquipSpecialTest, SkillIdsAreDerivedAndTextsReadTheExtraData) {
    auto table = FixtureOf<JCHeroEquipSpecial>("equip_special");
    ASSERT_TRUE(table);
    const JCHeroEquipSpecialData& piece = *table->equip_special.Find(70001);
    const JCHeroEquipSpecialData& bare = *table->equip_special.Find(70002);
    ASSERT_TRUE(piece.SkillId);
    // The order is part of the expectation: 9101 comes before 8005, so the derived list is not
    // sorted.
    EXPECT_EQ(*piece.SkillId, (std::vector<int32_t>{9101, 8005}));
    EXPECT_EQ(bare.SkillId, nullptr);
    EXPECT_EQ(piece.name(), "special_name_70001");
    EXPECT_EQ(piece.icon(), "special_70001");
    EXPECT_EQ(piece.des(), "special_des_70001");
    EXPECT_EQ(bare.name(), "");
    // Asking for a text by member name on a row that lacks it gives an empty text, as name() does.
    EXPECT_EQ(bare.GetExtraStr("des"), "");
}

}  // namespace
}  // namespace wendle::test
