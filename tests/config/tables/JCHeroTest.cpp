// The hero and hero star tables: derived members, clamped reads, texts, type icons, cost items and star bonuses.
#include <gtest/gtest.h>

#include "config/items/JCItemData.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroStar.gen.h"
#include "TableTestSupport.h"

namespace wendle::test {
namespace {

// Hero rows and their star bonuses are checked from loading to the values read per level. Tables
// taken from JSON arrive with their row list and derived members filled; HeroWith() builds a row
// by hand instead and has to call UpdateAttr() itself after setting the source lists. Several
// results are kept after the first read, such as type icons and cost items, so tests change the
// source afterwards to prove it. The star table offers two forms of one read that differ in what
// they do when there is no bonus: one writes zeros, the other leaves the record as it was.
JCHeroData HeroWith(std::vector<int32_t> viewRange, std::vector<int64_t> repairTime) {
    JCHeroData row;
    row.viewRange = std::move(viewRange);
    row.repairTime = std::move(repairTime);
    row.UpdateAttr();
    return row;
}

TEST(JCHeroTest, UpdateDataListsTheRowsInMemberOrderAndGetItemTakesTheFirstOfAnId) {
    // The member names are 9, 3, 7 and the ids 9, 3, 9. The list must follow the document, not
    // sorted keys, or the first row with id 9 would not be model 1.
    auto table = TableOf<JCHero>(R"({"hero":{"9":{"id":9,"model":1},"3":{"id":3},"7":{"id":9,"model":2}}})");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->_heros.size(), 3u);
    EXPECT_EQ(table->_heros[0]->model, 1);
    EXPECT_EQ(table->_heros[1]->id, 3);
    std::shared_ptr<JCHeroData> item;
    EXPECT_TRUE(table->GetItem(9, item));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->model, 1) << "the first of two rows with one id";
    // The pointer still holds the row found above, so the null check below shows that a failed
    // search resets it.
    EXPECT_FALSE(table->GetItem(4, item));
    EXPECT_EQ(item, nullptr);
    // Without clearing first, a repeated run would leave six entries.
    table->UpdateData();
    EXPECT_EQ(table->_heros.size(), 3u) << "a second run starts the list again";
    auto empty = TableOf<JCHero>("{}");
    EXPECT_TRUE(empty->_heros.empty());
    EXPECT_FALSE(empty->GetItem(9, item));
}

TEST(JCHeroTest, DerivedMembersCopyTheirSourcesOnceAndStayNullWithoutThem) {
    auto table = FixtureOf<JCHero>("hero");
    ASSERT_TRUE(table);
    std::shared_ptr<JCHeroData> full, bare;
    ASSERT_TRUE(table->GetItem(6001, full));
    ASSERT_TRUE(table->GetItem(6003, bare));
    // Each of these is dereferenced below or stands for a source list the fixture row fills, so a
    // null one ends the test.
    ASSERT_TRUE(full->HP && full->MaxSpeed && full->ViewRange && full->AttackRange && full->Damage && full->ExtraBuff &&
                full->RepairTime);
    EXPECT_EQ(*full->HP, (std::vector<int32_t>{1000, 1200}));
    EXPECT_EQ(*full->MaxSpeed, (std::vector<float>{1.0f, 1.2f}));
    EXPECT_EQ(*full->RepairTime, (std::vector<int64_t>{60, 120, 180}));
    EXPECT_EQ(*full->ExtraBuff, (std::vector<int32_t>{501}));
    // These five share one type and can be looped over; MaxSpeed and RepairTime hold other element
    // types and are checked separately.
    for (const auto* derived : {&bare->HP, &bare->ViewRange, &bare->AttackRange, &bare->Damage, &bare->ExtraBuff}) {
        EXPECT_EQ(*derived, nullptr);
    }
    EXPECT_EQ(bare->MaxSpeed, nullptr);
    EXPECT_EQ(bare->RepairTime, nullptr);
    // The source changes after loading has already derived HP, so UpdateAttr() must leave the
    // existing copy alone.
    full->hp = {1};
    full->UpdateAttr();
    EXPECT_EQ(*full->HP, (std::vector<int32_t>{1000, 1200})) << "a second call changes nothing";
    EXPECT_EQ(full->starCosts.size(), 2u);
    // 10000000000 does not fit in 32 bits, so this list has to stay 64 bits wide.
    EXPECT_EQ(full->strengths, (std::vector<int64_t>{10000000000}));
}

TEST(JCHeroTest, ViewRangeAndRepairReadsAreClampedIntoTheirLists) {
    // The level is a position counted from 0: level 1 reads 900. Levels below 0 take the first
    // entry, levels past the end the last, and an empty list gives 0.
    struct Case {
        std::vector<int32_t> view;
        int32_t level;
        int32_t range;
    } views[] = {
        {{800, 900, 1000}, -3, 800}, {{800, 900, 1000}, 0, 800},  {{800, 900, 1000}, 1, 900},
        {{800, 900, 1000}, 3, 1000}, {{800, 900, 1000}, 9, 1000}, {{}, 1, 0},
    };
    for (const auto& c : views) {
        EXPECT_EQ(HeroWith(c.view, {}).GetViewRangeValue(c.level), c.range) << c.level;
    }
    // Repair levels count from 1, unlike the view range: level 1 reads 60 and level 3 reads 180.
    // Level 0 and below also take the first entry.
    struct Repair {
        std::vector<int64_t> times;
        int32_t level;
        int64_t time;
    } repairs[] = {
        {{60, 120, 180}, 1, 60},
        {{60, 120, 180}, 2, 120},
        {{60, 120, 180}, 3, 180},
        {{60, 120, 180}, 9, 180},
        {{60, 120, 180}, 0, 60},
        {{60, 120, 180}, -5, 60},
        {{}, 1, 0},
    };
    for (const auto& c : repairs) {
        EXPECT_EQ(HeroWith({}, c.times).GetRepairValue(c.level), c.time) << c.level;
    }
}

TEST(JCHeroTest, ExtraTextsNameAndTypeIcon) {
    TextFixture f;
    // The mark must be exactly "true"; "True" and "1" do not count. Talent ids accept blanks, so "
    // 9 " is 9, while "x1" and absent ids give 0.
    struct Case {
        const char* json;
        bool show;
        int32_t talent1, talent2;
    } cases[] = {
        {R"({"show":"true","talentID1":"8001","talentID2":"8002"})", true, 8001, 8002},
        {R"({"show":"True","talentID1":"x1","talentID2":" 9 "})", false, 0, 9},
        {R"({"show":"1"})", false, 0, 0},
        {"null", false, 0, 0},
    };
    for (const auto& c : cases) {
        auto table = TableOf<JCHero>(std::string(R"({"hero":{"1":{"id":1,"extraData":)") + c.json + "}}}");
        ASSERT_TRUE(table);
        const JCHeroData& row = *table->_heros.at(0);
        EXPECT_EQ(row.TagShow(), c.show) << c.json;
        // Starting at -1 shows that both ids are written, including when the answer is 0.
        int32_t t1 = -1, t2 = -1;
        row.GetRecommendTalent(t1, t2);
        EXPECT_EQ(t1, c.talent1) << c.json;
        EXPECT_EQ(t2, c.talent2) << c.json;
        EXPECT_EQ(row.GetExtraStr("missing"), "");
    }
    JCHeroData hero;
    hero.id = 6001;
    // The text key is built from the row's id, so the name works without extra data.
    EXPECT_EQ(hero.Name(), "<hero_name_6001>");
    EXPECT_EQ(f.shown, (std::vector<bool>{true}));
    struct Icon {
        int32_t group;
        const char* icon;
    } icons[] = {{8, "hero_feiji"}, {7, "hero_tanke"}, {6, "hero_shibing"}, {5, ""}, {0, ""}};
    for (const auto& c : icons) {
        JCHeroData row;
        row.group = c.group;
        EXPECT_EQ(row.TypeIcon(), c.icon) << c.group;
        // Group 5 alone gives no icon, so for groups 8, 7 and 6 an unchanged name proves that the
        // first answer is kept.
        row.group = 5;
        EXPECT_EQ(row.TypeIcon(), c.icon) << "the name is kept once worked out";
    }
}

TEST(JCHeroTest, CostItemsAreMadeOnceFromTheStarsCosts) {
    JCHeroStarCosts star;
    star.coin = 100;
    star.honor = 10;
    // The first call makes the item and fixes its amount at that moment; the checks after
    // star.coin changes rely on this order.
    auto coin = star.CoinCost();
    auto honor = star.HonorCost();
    ASSERT_TRUE(coin && honor);
    EXPECT_EQ(coin->BigType(), EType::TYPE_R1);
    EXPECT_EQ(coin->number, 100);
    EXPECT_EQ(honor->BigType(), EType::TYPE_HERO_HONOR);
    EXPECT_EQ(honor->number, 10);
    star.coin = 500;
    // Comparing the pointers shows that no second item is made, and so the amount stays 100
    // although the star now says 500.
    EXPECT_EQ(star.CoinCost(), coin) << "one item";
    EXPECT_EQ(star.CoinCost()->number, 100) << "later changes do not reach it";
    EXPECT_EQ(star.HonorCost(), honor);
}

TEST(JCHeroStarTest, BonusesOfAStarIndexAreClampedAndZeroForNoRowOrANegativeIndex) {
    auto table = FixtureOf<JCHeroStar>("hero_star");
    ASSERT_TRUE(table);
    // Star 7 of hero 6001 reads the last entries, the same as star 4. Hero 6002 has no range list
    // and gets range 0, and hero 7000 has no row and gets zeros.
    struct Case {
        int32_t hero, star;
        int32_t hp, dmg, range;
    } cases[] = {
        {6001, 0, 10, 1, 5}, {6001, 4, 50, 5, 25}, {6001, 7, 50, 5, 25}, {6001, -1, 0, 0, 0},
        {6002, 1, 25, 4, 0}, {6002, 5, 25, 4, 0},  {7000, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // The values start at -1, so a 0 below means it was written and not left over.
        int32_t hp = -1, dmg = -1, range = -1;
        table->GetHeroStarAttr(c.hero, c.star, hp, dmg, range);
        EXPECT_EQ(hp, c.hp) << c.hero << "/" << c.star;
        EXPECT_EQ(dmg, c.dmg) << c.hero << "/" << c.star;
        EXPECT_EQ(range, c.range) << c.hero << "/" << c.star;
    }
    EXPECT_EQ(table->hero_star.Find(6002)->BattleRangesStar, nullptr);
    // The speed bonuses are listed in full because the next test relies on them: star 2 gives 2,
    // and star 7 is clamped to the last entry, 3.
    EXPECT_EQ(*table->hero_star.Find(6001)->BattleSpeedsStar, (std::vector<int32_t>{1, 1, 2, 2, 3}));
}

TEST(JCHeroStarTest, TheRecordFormWritesOnlyTheBonusesTheRowHas) {
    auto table = FixtureOf<JCHeroStar>("hero_star");
    ASSERT_TRUE(table);
    // Bonuses replace the record's values and are not added: hp 1 becomes 30, not 31. For a
    // negative star or an unknown hero the record stays untouched, where the other form would
    // write zeros.
    struct Case {
        int32_t hero, star;
        JCHeroStarCosts expect;  // from a record of hp 1, damage 2, range 3, speed 4
    } cases[] = {
        {6001, 2, Star(0, 0, 30, 3, 15, 2)}, {6001, 7, Star(0, 0, 50, 5, 25, 3)},
        {6002, 0, Star(0, 0, 15, 2, 3, 4)},  // no range or speed lists: those stay as the hero document gave them
        {6001, -1, Star(0, 0, 1, 2, 3, 4)},  {7000, 0, Star(0, 0, 1, 2, 3, 4)},
    };
    for (const auto& c : cases) {
        JCHeroStarCosts cost = Star(0, 0, 1, 2, 3, 4);
        table->GetHeroStarAttr(c.hero, c.star, cost);
        EXPECT_EQ(cost.hp, c.expect.hp) << c.hero << "/" << c.star;
        EXPECT_EQ(cost.damage, c.expect.damage) << c.hero << "/" << c.star;
        EXPECT_EQ(cost.range, c.expect.range) << c.hero << "/" << c.star;
        EXPECT_EQ(cost.speed, c.expect.speed) << c.hero << "/" << c.star;
    }
    JCHeroStarCosts cost = Star(7, 8, 1, 2, 3, 4);
    // The row exists but has no bonus lists. hp and damage are then set to 0, while range keeps
    // its 3, so a row without lists acts differently from no row at all.
    TableOf<JCHeroStar>(R"({"hero_star":{"5":{"id":5}}})")->GetHeroStarAttr(5, 0, cost);
    EXPECT_EQ(cost.hp, 0) << "written even without a list";
    EXPECT_EQ(cost.damage, 0);
    EXPECT_EQ(cost.range, 3);
    EXPECT_EQ(cost.coin, 7) << "costs are not touched";
    // A document without the table's member still loads and gives an empty table, not a null one.
    EXPECT_TRUE(TableOf<JCHeroStar>("{}")->hero_star.empty());
}

}  // namespace
}  // namespace wendle::test
