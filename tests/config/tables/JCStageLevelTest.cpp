// The stage, PvE and bandit tables: the boss look-up, the template factors and the text readers.
#include <gtest/gtest.h>

#include "config/ConfigTableTypes.h"
#include "config/tables/JCStageLevel.gen.h"
#include "support/EngineHarness.h"
#include "TableTestSupport.h"

namespace wendle::test {
namespace {

// Runs the readers of the stage, PvE and bandit rows against fixed expectations, using two sources
// of data. Rows built by hand feed edge values to the small readers, while tables loaded through
// PackageTable show that the ids stored in one table lead to rows of another. Each pointer to a
// loaded table is asserted before its rows are used, because a failed ASSERT leaves the current
// test and so keeps the later lines from dereferencing null. Case loops stream the case's key or
// size into each check, which tells a failing row apart from its neighbours.
TEST(JCStageLevelTest, TheTablesAreEnteredUnderTheirRegistryNames) {
    eng::test::EngineHarness h;
    struct Case {
        const char* name;
        std::type_index type;
    } cases[] = {
        {"Halvane.JCStageLevel", typeid(JCStageLevel)},
        {"Halvane.JCStageDefense", typeid(JCStageDefense)},
        {"Halvane.JCStageTemplate", typeid(JCStageTemplate)},
        {"Halvane.JCStageBoss", typeid(JCStageBoss)},
        {"Halvane.JCPVEChapter", typeid(JCPVEChapter)},
        {"Halvane.JCPVEChapterLevels", typeid(JCPVEChapterLevels)},
        {"Halvane.JCPVEStage", typeid(JCPVEStage)},
        {"Halvane.JCPVEDefense", typeid(JCPVEDefense)},
        {"Halvane.JCBandit", typeid(JCBandit)},
    };
    for (const auto& c : cases) {
        const ConfigTableType* type = ConfigTableTypes::Find(c.name);
        // A name that is not entered gives null, and the next line dereferences the result, so
        // this has to be an ASSERT. It also ends the loop: names after the first missing one stay
        // unchecked in that run.
        ASSERT_TRUE(type) << c.name;
        EXPECT_EQ(type->type, c.type) << c.name;
    }
}

// Follows the links the data relies on: stage 101 names its wave group through defense_monster_id,
// and chapter level 10 names its ladder through pve_stage_group. Changing one of these ids in the
// test package without the other breaks the join here. Row 5 of pve_defense is looked up by its
// own key, with no link leading to it.
TEST(JCStageLevelTest, TheTestTablesJoinAsTheBattleModesReadThem) {
    auto levels = PackageTable<JCStageLevel>("stage_level");
    auto waves = PackageTable<JCStageDefense>("stage_defense");
    auto ladders = PackageTable<JCPVEStage>("pve_stage");
    auto defense = PackageTable<JCPVEDefense>("pve_defense");
    auto chapterLevels = PackageTable<JCPVEChapterLevels>("chapter_level");
    ASSERT_TRUE(levels && waves && ladders && defense && chapterLevels);
    const JCStageLevelData* stage = levels->stage_level.Find(101);
    ASSERT_TRUE(stage);
    // The extra values are texts, so the boss id is compared as "2001"; GetBossData takes the same
    // id as a number.
    EXPECT_EQ(*stage->extraData.Find("bossid"), "2001");
    const auto* group = waves->stage_defense.Find(stage->defense_monster_id[0]);
    ASSERT_TRUE(group);
    ASSERT_EQ(group->size(), 2u);
    EXPECT_EQ((*group)[0].soldier[1], (std::vector<int32_t>{102, 3}));
    EXPECT_EQ((*group)[0].ai.angle, 90);
    EXPECT_EQ((*group)[1].ai.delay, 0);
    EXPECT_EQ((*group)[1].des, "");
    const JCPVEChapterLevelsData* level = chapterLevels->chapter_level.Find(10);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->name(), "l10");
    EXPECT_EQ(level->icon(), "l10_icon");
    const auto* steps = ladders->pve_stage.Find(level->pve_stage_group);
    ASSERT_TRUE(steps);
    EXPECT_EQ((*steps)[0].rewards[0].number, 100);
    EXPECT_EQ((*steps)[1].limit, (std::vector<int32_t>{1, 3}));
    const auto* defenseSteps = defense->pve_defense.Find(5);
    ASSERT_TRUE(defenseSteps);
    EXPECT_EQ((*defenseSteps)[0].npc[0].number, 30);
    EXPECT_EQ((*defenseSteps)[0].ai[1].rate, 50);
}

// Both keys must match. The second case keeps boss 2001 and changes the level, the third keeps
// level 101 and changes the boss, so a look-up that went by one key alone would wrongly return row
// 1 in one of them.
TEST(JCStageLevelTest, GetBossDataFindsTheFirstRowOfBossAndLevel) {
    auto bosses = PackageTable<JCStageBoss>("stage_boss");
    ASSERT_TRUE(bosses);
    struct Case {
        int bossId, levelId;
        int wantRow;  // 0: none
    } cases[] = {{2001, 101, 1}, {2001, 102, 0}, {2002, 101, 0}};
    for (const auto& c : cases) {
        const JCStageBossData* row = bosses->GetBossData(c.bossId, c.levelId);
        // Null is folded into 0, which lets one integer comparison cover both found and not found.
        // This works as long as no row in the test data has id 0.
        EXPECT_EQ(row ? row->id : 0, c.wantRow) << c.bossId << "/" << c.levelId;
    }
    EXPECT_FLOAT_EQ(bosses->GetBossData(2001, 101)->Scale(), 1) << "scale 0 reads as 1";
    EXPECT_FLOAT_EQ(bosses->stage_boss[1].Scale(), 2);
}

// The length of the list is checked before its values. Three values give an all-zero factor even
// though two of them are set, and a fifth value is ignored: {0, 0, 0, 0.1, 9} reads as {0, 0, 0,
// 0.1}. A factor is not valid just because four values were read, since four zeros and four times
// -1 both come out invalid, while a single 0.1 is enough.
TEST(JCStageLevelTest, TemplateFactorsNeedFourValues) {
    struct Case {
        std::vector<float> coef;
        ExtraFactor want;
        bool valid;
    } cases[] = {
        {{1.2f, 1.5f, 0, 0}, {1.2f, 1.5f, 0, 0}, true},
        {{1.2f, 1.5f, 0}, {}, false},
        {{}, {}, false},
        {{0, 0, 0, 0.1f, 9}, {0, 0, 0, 0.1f}, true},
        {{0, 0, 0, 0}, {}, false},
        {{-1, -1, -1, -1}, {-1, -1, -1, -1}, false},
    };
    for (const auto& c : cases) {
        JCStageTemplateDatga row;
        // The same list goes into all three columns, so the three readers are held to one rule.
        row.units_coef = c.coef;
        row.turrets_coef = c.coef;
        row.heros_coef = c.coef;
        for (const ExtraFactor& f : {row.UnitsFactor(), row.TurretsFactor(), row.HerosFactor()}) {
            EXPECT_FLOAT_EQ(f.atk, c.want.atk) << c.coef.size();
            EXPECT_FLOAT_EQ(f.hp, c.want.hp) << c.coef.size();
            EXPECT_FLOAT_EQ(f.dmgInc, c.want.dmgInc) << c.coef.size();
            EXPECT_FLOAT_EQ(f.dmgDec, c.want.dmgDec) << c.coef.size();
            EXPECT_EQ(f.IsValid(), c.valid) << c.coef.size();
        }
    }
    auto templates = PackageTable<JCStageTemplate>("stage_template");
    ASSERT_TRUE(templates);
    // One row gives a valid factor from its turret column and an invalid one from its hero column,
    // so a short list in one column does not spoil the others.
    EXPECT_TRUE(templates->stage_template.Find(3)->TurretsFactor().IsValid());
    EXPECT_FALSE(templates->stage_template.Find(3)->HerosFactor().IsValid()) << "three values change nothing";
}

// An absent or empty text falls back to a default without logging: group 1 and item 0. A text that
// is there but unreadable gives 0 for both and logs an error, so a bad group reads as 0 and not as
// the default 1. The last case, 99999999999, is made of digits but lies above the int32_t limit of
// 2147483647.
TEST(JCStageLevelTest, ChapterAndBanditTextsReadAsIntegers) {
    eng::test::EngineHarness h;
    struct Case {
        const char* what;
        bool withExtra;
        const char* text;
        int32_t group, itemId;
        bool logged;
    } cases[] = {
        {"no extra texts", false, "", 1, 0, false}, {"an empty text", true, "", 1, 0, false},
        {"a number", true, "7", 7, 7, false},       {"spaces around", true, " 12 ", 12, 12, false},
        {"no integer", true, "x1", 0, 0, true},     {"too large", true, "99999999999", 0, 0, true},
    };
    for (const auto& c : cases) {
        JCPVEChapterData chapter;
        JCBanditData bandit;
        if (c.withExtra) {
            chapter.extraData = std::make_shared<JCPVEChapterDataEx>();
            chapter.extraData->type = c.text;
            bandit.extraData = std::make_shared<JCBanditDataEx>();
            bandit.extraData->itemid = c.text;
        }
        eng::test::LogCapture log;
        EXPECT_EQ(chapter.group(), c.group) << c.what;
        EXPECT_EQ(bandit.ItemID(), c.itemId) << c.what;
        // Two errors, because group() and ItemID() each read the bad text once and each report it.
        EXPECT_EQ(log.Count(eng::LogType::Error), c.logged ? 2u : 0u) << c.what;
    }
    auto chapters = PackageTable<JCPVEChapter>("chapter");
    auto bandits = PackageTable<JCBandit>("bandit");
    ASSERT_TRUE(chapters && bandits);
    const JCPVEChapterData* one = chapters->chapter.Find(1);
    const JCPVEChapterData* two = chapters->chapter.Find(2);
    EXPECT_EQ(one->group(), 2);
    EXPECT_EQ(one->smallIcon(), "c1_small");
    EXPECT_EQ(one->desc(), "chapter one");
    EXPECT_EQ(two->group(), 1);
    EXPECT_EQ(two->smallIcon(), "c2_icon") << "no small icon shows the icon";
    EXPECT_EQ(two->name(), "c2");
    EXPECT_EQ(bandits->bandit.Find(1)->ItemID(), 10002);
    // 5000000001 does not fit in 32 bits, so this fails if the field is ever narrowed.
    EXPECT_EQ(bandits->bandit.Find(1)->player_id, 5000000001);
    EXPECT_EQ(bandits->bandit.Find(2)->ItemID(), 0);
}

}  // namespace
}  // namespace wendle::test
