// The hero talent tables: derived arrays, the "show" mark, applied buffs, talent views and the talent buffs.
#include <gtest/gtest.h>

#include "config/tables/JCHeroTalent.gen.h"
#include "config/tables/JCTalentBuff.gen.h"
#include "config/tables/TalentData.h"
#include "TableTestSupport.h"

namespace wendle::test {
namespace {

// Talent rows are tested from their raw arrays to the views handed out for a level. Loading copies
// filled source arrays into derived members once, and a source without data leaves its derived
// member null. GetApplyBuffs then combines up to three of these arrays into one vector, and
// GetTalentData wraps a shared row together with a level. Rows are held by shared pointer inside
// the table, so Find gives a pointer to a pointer and is dereferenced twice.
TEST(JCHeroTalentTest, AppliedBuffsReadALaterArrayOnlyWhileTheEarlierOnesExist) {
    // B counts only if A exists, and C only if A and B do. With A [5] and C [9] but no B, index 0
    // gives (5, 0, 0), while B [7, 8] without A gives nothing. An index past the end of one array
    // makes that component 0.
    struct Case {
        const char* json;
        int32_t index;
        eng::Vector3 buffs;
    } cases[] = {
        {R"("applyBuffA":[5,6],"applyBuffB":[7,8])", 1, {6, 8, 0}},
        {R"("applyBuffA":[5,6],"applyBuffB":[7,8])", 0, {5, 7, 0}},
        {R"("applyBuffA":[5,6],"applyBuffB":[7,8],"applyBuffC":[9,10])", 1, {6, 8, 10}},
        {R"("applyBuffB":[7,8])", 0, {0, 0, 0}},
        {R"("applyBuffB":[7,8],"applyBuffC":[9])", 0, {0, 0, 0}},
        {R"("applyBuffA":[5],"applyBuffC":[9])", 0, {5, 0, 0}},
        {R"("applyBuffA":[5,6],"applyBuffB":[7])", 1, {6, 0, 0}},  // past the end of B
        {R"("applyBuffA":[5,6])", 2, {0, 0, 0}},
        {R"("applyBuffA":[5,6])", -1, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        // The case text supplies members after "id":1, and the closing braces end the row, the
        // table and the document.
        auto table = TableOf<JCHeroTalent>(std::string(R"({"herotalent":{"1":{"id":1,)") + c.json + "}}}");
        ASSERT_TRUE(table);
        const eng::Vector3 got = (*table->herotalent.Find(1))->GetApplyBuffs(c.index);
        // The expected components are small whole numbers, which floats hold exactly, so plain
        // equality is enough.
        EXPECT_EQ(got.x, c.buffs.x) << c.json << " at " << c.index;
        EXPECT_EQ(got.y, c.buffs.y) << c.json << " at " << c.index;
        EXPECT_EQ(got.z, c.buffs.z) << c.json << " at " << c.index;
    }
}

TEST(JCHeroTalentTest, ShowIsTheText1AndDerivedArraysCopyTheirSourcesOnce) {
    auto table = FixtureOf<JCHeroTalent>("herotalent");
    ASSERT_TRUE(table);
    const JCHeroTalentData& shown = **table->herotalent.Find(8001);
    const JCHeroTalentData& hero = **table->herotalent.Find(8005);
    const JCHeroTalentData& bare = **table->herotalent.Find(9101);
    EXPECT_TRUE(shown.TagShow()) << "\"1\"";
    EXPECT_FALSE(hero.TagShow()) << "\"true\" is the hero rows' mark, not the talents'";
    EXPECT_FALSE(bare.TagShow()) << "no extra data";
    ASSERT_TRUE(shown.BattleDpsRate);
    EXPECT_EQ(*shown.BattleDpsRate, (std::vector<float>{0.1f, 0.15f}));
    EXPECT_EQ(shown.BattleHpRate, nullptr);
    ASSERT_TRUE(hero.ApplyBuffB);
    EXPECT_EQ(*hero.ApplyBuffB, (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(hero.ApplyBuffC, nullptr);
    ASSERT_TRUE(bare.BattleEffectValue && bare.BattleSkillTime);
    EXPECT_EQ(*bare.BattleSkillTime, (std::vector<float>{3.5f, 4.0f}));
    // The braced list needs a single element type, so members of another type cannot simply be
    // added to this loop.
    for (const auto* none : {&bare.BattleRange, &bare.BattleExtraInt, &bare.ApplyBuffA}) {
        EXPECT_EQ(*none, nullptr);
    }
    // The copy keeps the table's row as it was loaded. Its derived arrays are already filled, so
    // the new source {1} must not replace {5, 6} when UpdateAttr() runs again.
    JCHeroTalentData row = hero;
    row.applyBuffA = {1};
    row.UpdateAttr();
    EXPECT_EQ(*row.ApplyBuffA, (std::vector<int32_t>{5, 6})) << "a second call changes nothing";
}

TEST(JCHeroTalentTest, GetTalentDataMakesANewViewPerCallAndNoneForAnUnknownTalent) {
    auto table = FixtureOf<JCHeroTalent>("herotalent");
    ASSERT_TRUE(table);
    auto a = table->GetTalentData(8001, 1);
    auto b = table->GetTalentData(8001, 3);
    ASSERT_TRUE(a && b);
    // The views are separate objects and so can carry different levels, while the row behind them
    // is shared.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Level(), 1);
    EXPECT_EQ(b->Level(), 3);
    EXPECT_EQ(a->data, b->data) << "both keep the table's row";
    EXPECT_EQ(a->data.get(), table->herotalent.Find(8001)->get());
    // An unknown talent gives a null view, which callers have to test before asking for a level.
    EXPECT_EQ(table->GetTalentData(1234, 1), nullptr);

    auto buffs = FixtureOf<JCTalentBuff>("herotalentbuff");
    ASSERT_TRUE(buffs);
    EXPECT_EQ(buffs->herotalentbuff.Find(9001)->Type(), BuffType::Invincible);
    // 65535 fits a float exactly, so the life can be compared with plain equality.
    EXPECT_EQ(buffs->herotalentbuff.Find(9002)->BuffLife(), 65535.0f);
}

}  // namespace
}  // namespace wendle::test
