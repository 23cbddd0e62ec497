// The hero skill tables: levels reached by experience per quality, and the experience of a level.
#include <gtest/gtest.h>

#include "config/legacy/Common.gen.h"
#include "legacy/HeroModel.h"
#include "legacy/LegacyTestSupport.h"

namespace wendle::legacy::test {
namespace {

class HeroModelTest : public LegacyTest {};

TEST_F(HeroModelTest, SkillLevelCountsTheLevelsTheExperienceCovers) {
    // For quality 1 the first table entry is 0, so 0 experience already covers it and gives level
    // 2, while -1 covers nothing and stays at level 1. The pairs 699/700 and 136199/136200 sit on
    // either side of a threshold.
    struct Case {
        int32_t quality, exp, level;
    } cases[] = {
        {1, 699, 2},       {1, 700, 3},        {1, 136200, 10}, {1, 136199, 9},  {1, 0, 2},       {1, -1, 1},
        {1, INT32_MIN, 1}, {1, INT32_MAX, 10}, {2, 999, 2},     {2, 1000, 3},    {3, 552000, 10}, {3, 551999, 9},
        {0, 0, 10},        {0, 5000, 10},      {4, 0, 10},      {5, 123456, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HeroModel::GetSkillLevel(c.quality, c.exp), c.level) << c.quality << " " << c.exp;
    }
    EXPECT_EQ(Constants::HERO_SKILL_MAX_LEVEL, 10);
}

TEST_F(HeroModelTest, SkillExpIsTheTableEntryOfALevel) {
    // Levels run from 1 to 10; 0 and 11 lie outside and answer 0, the same value as the real entry
    // of level 1, so a caller cannot tell them apart by the result.
    struct Case {
        int32_t quality, level, exp;
    } cases[] = {
        {1, 2, 700}, {1, 1, 0},  {1, 10, 60000}, {3, 10, 250000}, {2, 5, 10000},
        {1, 0, 0},   {1, 11, 0}, {0, 3, 0},      {5, 10, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HeroModel::GetSkillExp(c.quality, c.level), c.exp) << c.quality << " " << c.level;
    }
}

TEST_F(HeroModelTest, AQualityWithoutATableIsLoggedAndHasNoExperience) {
    eng::test::LogCapture logs;
    EXPECT_EQ(HeroModel::GetSkillLevel(6, 100), 10);
    EXPECT_EQ(HeroModel::GetSkillLevel(-1, 100), 10);
    EXPECT_EQ(HeroModel::GetSkillExp(6, 2), 0);
    // Three calls make three warnings: quality 6 is reported again on its second use, by the other
    // method.
    EXPECT_EQ(logs.Count(eng::LogType::Warning), 3u);
    EXPECT_TRUE(logs.Contains("no skill table for quality 6"));
}

}  // namespace
}  // namespace wendle::legacy::test
