// The hero growth tables: experience steps, consumed heroes and fragments, skill experience, star-up costs and break
// names.
#include <gtest/gtest.h>

#include "config/items/JCProp.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroExp.gen.h"
#include "config/tables/JCHeroLevelBreak.gen.h"
#include "config/tables/JCHeroPack.gen.h"
#include "config/tables/JCHeroSkill.gen.h"
#include "config/tables/JCHeroTrainingSet.gen.h"
#include "TableTestSupport.h"

namespace wendle::test {
namespace {

// Growth tables are checked for what a level costs, what has been gained up to it and which level
// a sum of experience reaches. Each table has its own way of counting: hero steps are summed from
// level 0 up to and including the given level, skill steps stop before it, and hero ranks start at
// 1. Most cases sit on the edge of a list, where some reads repeat the last entry and others give
// 0. Sums are 32 bits wide, and their wrapping is part of what is pinned.
TEST(JCHeroExpTest, StepsAreClampedAndSummedFromLevelZero) {
    auto table = FixtureOf<JCHeroExp>("hero_exp");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->hero_exp, (std::vector<int32_t>{0, 100, 300}));
    // Level 2 sums 0 + 100 + 300 = 400. Past the end the last step repeats, so level 4 adds 300
    // twice more for 1000. A negative level has no steps.
    struct Case {
        int32_t level, step, sum;
    } cases[] = {
        {0, 0, 0}, {1, 100, 100}, {2, 300, 400}, {4, 300, 1000}, {5, 300, 1300}, {-1, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(table->GetHeroUpgradeExp(c.level), c.step) << c.level;
        EXPECT_EQ(table->HeroAddExp(c.level), c.sum) << c.level;
    }
    JCHeroExp empty;
    EXPECT_EQ(empty.GetHeroUpgradeExp(3), 0);
    EXPECT_EQ(empty.HeroAddExp(3), 0);
    JCHeroExp big;
    big.hero_exp = {2000000000};
    // Levels 0 and 1 both use the single entry, which makes 4000000000; as a signed 32-bit number
    // that is -294967296.
    EXPECT_EQ(big.HeroAddExp(1), static_cast<int32_t>(4000000000u)) << "the 32-bit sum wraps";
    // An even step times 2^31 is a multiple of 2^32, so the wrapped sum is 0. Adding the steps one
    // by one would make this line very slow.
    EXPECT_EQ(big.HeroAddExp(INT32_MAX), static_cast<int32_t>(0u)) << "2^31 steps of 2e9, at once";
}

TEST(JCHeroPackTest, SkillExperienceStepsSumsAndLevels) {
    auto table = FixtureOf<JCHeroPack>("hero_pack");
    ASSERT_TRUE(table);
    const int32_t q = 2;  // skillExp [10, 20, 30]
    // The running sums are 10, 30 and 60, and the level is 1 plus the number of sums reached: 29
    // passes just the first and gives 2, 30 passes two and gives 3. After the last sum the level
    // stays at 4.
    struct Level {
        int64_t exp;
        int32_t level;
    } levels[] = {{0, 1}, {9, 1}, {10, 2}, {29, 2}, {30, 3}, {59, 3}, {60, 4}, {1000, 4}, {-5, 1}};
    for (const auto& c : levels) {
        EXPECT_EQ(table->SkillLevel(q, c.exp), c.level) << c.exp;
    }
    // The sum covers the entries before the level: level 2 gives 10 + 20 = 30. Level 8 takes 60
    // from the list and five more steps of 30, which makes 210.
    struct Step {
        int32_t level, step, sum;
    } steps[] = {{0, 10, 0}, {1, 20, 10}, {2, 30, 30}, {3, 30, 60}, {8, 30, 210}, {-1, 10, 0}};
    for (const auto& c : steps) {
        EXPECT_EQ(table->HeroSkillUpExp(q, c.level), c.step) << c.level;
        EXPECT_EQ(table->SkillAddExp(q, c.level), c.sum) << c.level;
    }
    EXPECT_EQ(table->HeroSkillUpExp(9, 1), 0) << "a quality without a list";
    EXPECT_EQ(table->SkillAddExp(9, 3), 0);
    EXPECT_EQ(table->SkillLevel(9, 100), 1);
    auto wraps = TableOf<JCHeroPack>(R"({"exp":{"skillExp":{"1":[2000000000,2000000000,1]}}})");
    // 2000000000 reaches the first sum. The second wraps to -294967296 and the third to one more
    // than that, both below the experience, so the level is 1 + 3.
    EXPECT_EQ(wraps->SkillLevel(1, 2000000000), 4) << "the running sum wraps negative: every later entry counts";
    EXPECT_EQ(JCHeroPack().SkillLevel(1, 5), 1) << "no record";
}

TEST(JCHeroPackTest, ConsumedHeroesAndFragmentsGiveTheirListEntries) {
    auto table = FixtureOf<JCHeroPack>("hero_pack");
    ASSERT_TRUE(table);
    // Rank 1 is the first entry of the quality's list. Rank 6 lies past the end and gives 0;
    // unlike the experience steps, the last entry is not repeated.
    struct Hero {
        int32_t quality, rank, exp;
    } heroes[] = {{2, 1, 100}, {2, 5, 500}, {2, 6, 0}, {2, 0, 0}, {2, -3, 0}, {3, 2, 300}, {9, 1, 0}};
    for (const auto& c : heroes) {
        EXPECT_EQ(table->EatHeroAddExp(c.quality, c.rank), c.exp) << c.quality << "/" << c.rank;
    }
    // The same quality gives different amounts by the kind of item: at quality 2 a fragment gives
    // 20 and a whole hero 100, the same 100 as rank 1 above.
    struct Patch {
        int32_t id, quality, exp;
    } patches[] = {
        {11100, 2, 20},                  // a fragment: the "p2" entry
        {11001, 3, 40},                  // "p3"
        {11101, 2, 100},                 // a whole hero at rank 1
        {11101, 3, 150}, {11001, 9, 0},  // no "p9"
    };
    for (const auto& c : patches) {
        JCPropData prop;
        prop.id = c.id;
        prop.quality = c.quality;
        EXPECT_EQ(table->EatPatchAddExp(prop), c.exp) << c.id << "/" << c.quality;
    }
}

TEST(JCHeroPackTest, StarUpCostWritesCoinAndHonorOnly) {
    auto table = FixtureOf<JCHeroPack>("hero_pack");
    ASSERT_TRUE(table);
    struct Case {
        int32_t star, coin, honor;
    } cases[] = {{0, 1000, 10}, {2, 4000, 40}, {3, 0, 0}, {-1, 0, 0}};
    for (const auto& c : cases) {
        // The record starts with non-zero values, so the cases for star 3 and -1 show that coin
        // and honor are overwritten with 0 and not skipped. hp and speed must keep their 1 and 4.
        JCHeroStarCosts cost = Star(7, 8, 1, 2, 3, 4);
        table->HeroStarUpCost(c.star, cost);
        EXPECT_EQ(cost.coin, c.coin) << c.star;
        EXPECT_EQ(cost.honor, c.honor) << c.star;
        EXPECT_EQ(cost.hp, 1);
        EXPECT_EQ(cost.speed, 4);
    }
}

TEST(JCHeroLevelBreakTest, NameShowsTheTextAndBreakNameFormatsItWithTheStepAbove200) {
    TextFixture f;
    // This key gets a real pattern. The other names appear as their key in angle brackets, which
    // have no {0} to fill.
    f.texts["training_break_name"] = "Break {0}";
    auto table = FixtureOf<JCHeroLevelBreak>("hero_levelbreak");
    ASSERT_TRUE(table);
    // The number put into the pattern is the level minus 200, so 203 reads "Break 3". A text
    // without a placeholder comes back unchanged.
    struct Case {
        int32_t group, level;
        const char* name;
        const char* breakName;
    } cases[] = {
        {2, 203, "Break {0}", "Break 3"},
        {2, 201, "Break {0}", "Break 1"},
        {1, 201, "<hero_break_name>", "<hero_break_name>"},
        {3, 201, "", ""},  // no text key
    };
    for (const auto& c : cases) {
        // The group's result is dereferenced without a check, so a group added to the cases must
        // exist in the fixture.
        const JCHeroLevelBreakData* row = table->hero_levelbreak.Find(c.group)->Find(c.level);
        ASSERT_TRUE(row) << c.group << "/" << c.level;
        EXPECT_EQ(row->Name(), c.name) << c.group << "/" << c.level;
        EXPECT_EQ(row->BreakName(), c.breakName) << c.group << "/" << c.level;
    }
    const JCHeroLevelBreakData* first = table->hero_levelbreak.Find(1)->Find(201);
    EXPECT_EQ(first->cost1.at(0).number, 5);
    EXPECT_EQ(first->costFragment, 10);
    JCHeroLevelBreakData empty;
    // Here extra data exists but names no text key; both names are then empty.
    empty.extraData = std::make_shared<JCHeroLevelBreakDataEx>();
    EXPECT_EQ(empty.Name(), "");
    EXPECT_EQ(empty.BreakName(), "");
}

TEST(JCHeroTrainingSetTest, SlotsAndTheUnreadSkillValuesMap) {
    auto slots = FixtureOf<JCHeroTrainingSet>("hero_training_set");
    ASSERT_TRUE(slots);
    const JCHeroTrainingSetData* second = slots->hero_training_set.Find(2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->unlock1, (std::vector<int32_t>{17, 10}));
    ASSERT_EQ(second->unlock2.size(), 2u);
    EXPECT_EQ(second->unlock2[0].Credit(), 500);
    auto skills = FixtureOf<JCHeroSkill>("heroskill");
    ASSERT_TRUE(skills);
    // Skill rows are keyed by text, not by number as the slots above are.
    const JCHeroSkillData* row = skills->heroskill.Find("skill_a");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->dpsRate, (std::vector<double>{1.5}));
    EXPECT_EQ(row->hp, (std::vector<int64_t>{500}));
    EXPECT_TRUE(row->canTargetAir);
}

}  // namespace
}  // namespace wendle::test
