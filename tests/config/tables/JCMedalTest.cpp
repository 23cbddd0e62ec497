// The medal tables: derived members, texts, tabs, hero medals, level and star costs, effect values, training rows.
#include <gtest/gtest.h>

#include "config/items/JCItemData.gen.h"
#include "config/tables/JCMedal.gen.h"
#include "engine/json/RecordMapper.h"
#include "TableTestSupport.h"

namespace wendle::test {
namespace {

// A medal row from the members of its JSON object, prepared.
JCMedalData Row(const std::string& members) {
    // The comma goes in only when there are members, so an empty string still gives the valid
    // object {"id":1}. Members that name `id` again change the row's id but not its key, which is
    // why the row is looked up under 1.
    auto table = Prepared<JCMedal>(R"({"medal":{"1":{"id":1)" + (members.empty() ? "" : "," + members) + "}}}");
    EXPECT_TRUE(table);
    // The row is copied out because the table dies with this function. A table that fails to map
    // is recorded as a failure above, and the test then goes on with a default row instead of
    // reading through null.
    return table ? *table->medal.Find(1) : JCMedalData();
}

TEST(JCMedalTest, UpdateAttrDerivesPresentSourcesOnceAndLeavesAbsentOnesNull) {
    JCMedalData row = Row(R"("target":[11205],"levelability":[101,102],"levelvalue":[[0.1,0.2]])");
    ASSERT_TRUE(row.target_);
    EXPECT_EQ(*row.target_, (std::vector<int32_t>{11205}));
    ASSERT_TRUE(row.Levelability);
    EXPECT_EQ(*row.Levelability, (std::vector<int32_t>{101, 102}));
    ASSERT_TRUE(row.levelValue_);
    EXPECT_EQ(row.Starability, nullptr) << "no starability: none derived";
    EXPECT_EQ(row.starValue_, nullptr);

    // Growing the source and calling UpdateAttr again tells a kept list from a rebuilt one: a
    // rebuilt list would sit behind another pointer and hold two elements. It also shows that the
    // derived list has storage of its own.
    const auto kept = row.target_;
    row.target->push_back(3);
    row.UpdateAttr();
    EXPECT_EQ(row.target_, kept) << "a second call changes nothing";
    EXPECT_EQ(row.target_->size(), 1u);

    // With no source the derived pointers stay null, and the readers must answer zero without
    // reading through them.
    JCMedalData bare = Row("");
    EXPECT_EQ(bare.target_, nullptr);
    EXPECT_EQ(bare.GetTargetCnt(), 0);
    EXPECT_EQ(bare.GetLevelAddValue(0, 0), 0.0f);
}

// A single target above 10000 gives the hero id by subtraction: 11205 - 10000 = 1205. 10800 still
// yields the id 800 but makes no hero medal, 9999 yields no id, and two targets yield none even
// when one of them would do alone.
TEST(JCMedalTest, TargetsDecideTheHeroOfAHeroMedal) {
    struct Case {
        const char* target;  // JSON, or empty for none
        int32_t heroId;
        bool heroMedal;
        int32_t count;
    } cases[] = {
        {"[11205]", 1205, true, 1},      {"[10800]", 800, false, 1}, {"[9999]", 0, false, 1},
        {"[10000, 11205]", 0, false, 2}, {"[]", 0, false, 0},        {"", 0, false, 0},
    };
    for (const auto& c : cases) {
        // An empty text leaves the member out altogether, which is a different input from the
        // empty list "[]"; both must count as no target.
        JCMedalData row = Row(*c.target ? std::string(R"("target":)") + c.target : std::string());
        EXPECT_EQ(row.HeroID(), c.heroId) << c.target;
        EXPECT_EQ(row.IsHeroMedal(), c.heroMedal) << c.target;
        EXPECT_EQ(row.GetTargetCnt(), c.count) << c.target;
    }
    JCMedalData row = Row(R"("target":[5,6])");
    // An index past the end or below zero reads as 0.
    for (auto [idx, target] : std::vector<std::pair<int32_t, int32_t>>{{0, 5}, {1, 6}, {2, 0}, {-1, 0}}) {
        EXPECT_EQ(row.GetTarget(idx), target) << idx;
    }
}

// Level n takes item n - 1, held within the list. The star cost does this in each list by that
// list's own length: at level 3 the first list has only two items and gives 2, while the second
// gives its third, 26. The level cost never shows 24, since that item stands in the second list.
TEST(JCMedalTest, LevelCostReadsTheFirstListStarCostEveryList) {
    // Items told apart by id: a=1, b=2, c=3 in the first list; x=24, y=25, z=26 in the second.
    JCMedalData row = Row(R"("levelcost":[[{"id":1},{"id":2},{"id":3}],[{"id":24}]],)"
                          R"("starcost":[[{"id":1},{"id":2}],[{"id":24},{"id":25},{"id":26}]])");
    auto ids = [](const std::vector<const JCItemData*>& items) {
        std::vector<int32_t> out;
        for (const JCItemData* item : items) {
            out.push_back(item->id);
        }
        return out;
    };
    struct Case {
        int32_t level;
        std::vector<int32_t> level_cost, star_cost;
    } cases[] = {
        {1, {1}, {1, 24}}, {2, {2}, {2, 25}}, {3, {3}, {2, 26}},
        {7, {3}, {2, 26}}, {0, {1}, {1, 24}}, {-5, {1}, {1, 24}},  // below level 1: the first item
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ids(row.GetLevelUpCost(c.level)), c.level_cost) << c.level;
        EXPECT_EQ(ids(row.GetStarUpCost(c.level)), c.star_cost) << c.level;
    }
    const auto cost = row.GetLevelUpCost(3);
    ASSERT_EQ(cost.size(), 1u);
    // The pointers lead into the row's own lists, so the row must outlive the result. Level 3 is
    // index 2.
    EXPECT_EQ(cost[0], &row.levelcost[0][2]) << "the items are the table's own";

    JCMedalData empty = Row(R"("levelcost":[[]],"starcost":[[],[{"id":9}]])");
    EXPECT_TRUE(empty.GetLevelUpCost(1).empty());
    EXPECT_EQ(ids(empty.GetStarUpCost(1)), std::vector<int32_t>{9}) << "an empty star list gives nothing";
    // Here the lists are absent rather than empty. The row is a temporary, so nothing from the
    // result may be used after the statement.
    EXPECT_TRUE(Row("").GetLevelUpCost(1).empty());
    EXPECT_TRUE(Row("").GetStarUpCost(1).empty());
}

TEST(JCMedalTest, AddValuesReadTheDerivedTablesWithinBounds) {
    // The first index picks the inner list and the second the element. The lists differ in length,
    // so the bound is that of the chosen list: (1,0) reads 7, (0,5) is one past five elements and
    // reads 0, and negative indexes read 0 too.
    JCMedalData row = Row(R"("levelvalue":[[1,2,3,4,5],[7]],"starvalue":[[0.5,1.5]])");
    struct Case {
        int32_t qua, level;
        float levelValue, starValue;
    } cases[] = {
        {0, 0, 1, 0.5f}, {0, 4, 5, 0}, {0, 5, 0, 0},  {1, 0, 7, 0},
        {0, 1, 2, 1.5f}, {2, 0, 0, 0}, {-1, 0, 0, 0}, {0, -1, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(row.GetLevelAddValue(c.qua, c.level), c.levelValue) << c.qua << "," << c.level;
        EXPECT_EQ(row.GetStarAddValue(c.qua, c.level), c.starValue) << c.qua << "," << c.level;
    }
}

TEST(JCMedalTest, TextsIconAndTab) {
    TableFixture f;
    // The row lies under key 1 but has the id 77, so the expected texts show that the keys are
    // built from the id.
    JCMedalData row = Row(R"("id":77,"extraData":{"icon":"m77","tabType":"3"})");
    EXPECT_EQ(row.Name(), "<medal_name_77>");
    EXPECT_EQ(row.Des(), "<medal_desc_77>");
    // One flag is noted for each text asked for, first by Name and then by Des.
    EXPECT_EQ(f.shown, (std::vector<bool>{true, true}));
    EXPECT_EQ(row.Icon(), "m77");
    struct Case {
        const char* members;
        int32_t tab;
        bool logged;
    } cases[] = {
        {R"("extraData":{"tabType":"3"})", 3, false},
        {R"("extraData":{"tabType":""})", 2, false},
        {R"("extraData":{})", 2, false},
        {"", 2, false},
        {R"("extraData":{"tabType":"x"})", 0, true},
    };
    // A missing or empty tab falls back to 2 without a word, while text that is no number gives 0
    // and a log entry naming the member.
    for (const auto& c : cases) {
        // A new capture for each case, made before the row is mapped, keeps one case's message
        // from counting for the next.
        eng::test::LogCapture log;
        EXPECT_EQ(Row(c.members).tabType(), c.tab) << c.members;
        EXPECT_EQ(log.Contains("extraData.tabType"), c.logged) << c.members;
    }
    EXPECT_EQ(Row("").Icon(), "");
}

// Both spellings fill the same member, so the one that comes later in the JSON wins. `name()` then
// looks that key up as a text. Cost type 1 makes a prop; 21 or no cost at all does not.
TEST(JCMedalTrainTest, NameFillsTheKeyAsItsSetterDoesAndTheKindOfCostTellsAProp) {
    TableFixture f;
    struct Case {
        const char* members;
        const char* key;
        bool useProp;
    } cases[] = {
        {R"("name":"train_a","cost":{"type":1})", "train_a", true},
        {R"("_name":"train_b","cost":{"type":21})", "train_b", false},
        {R"("_name":"first","name":"second")", "second", false},
        {R"("name":"first","_name":"second")", "second", false},
    };
    for (const auto& c : cases) {
        auto table = Prepared<JCMedalTrain>(std::string(R"({"medaltrain":{"1":{"id":1,)") + c.members + "}}}");
        ASSERT_TRUE(table) << c.members;
        const JCMedalTrainData& row = *table->medaltrain.Find(1);
        EXPECT_EQ(row._name, c.key) << c.members;
        EXPECT_EQ(row.name(), std::string("<") + c.key + ">") << c.members;
        EXPECT_EQ(row.IsUseProp(), c.useProp) << c.members;
    }
    JCMedalTrainData row;
    row._name = "k";
    // The quotes are part of the search: `"_name"` does not contain `"name"` with its opening
    // quote, so only a separate member would be found.
    EXPECT_EQ(eng::json::ToJson(row).find("\"name\""), std::string::npos) << "written under `_name` only";
}

TEST(JCMedalTest, TheTestTablesMapAndPrepare) {
    auto medals = TestTable<JCMedal>();
    ASSERT_TRUE(medals);
    ASSERT_EQ(medals->medal.size(), 3u);
    const JCMedalData* hero = medals->medal.Find(501);
    ASSERT_TRUE(hero);
    EXPECT_TRUE(hero->IsHeroMedal());
    EXPECT_EQ(hero->tabType(), 1);
    EXPECT_EQ(hero->GetStarAddValue(0, 1), 10.0f);
    // This table is keyed by text, so the number is looked up as a string.
    ASSERT_TRUE(hero->slglevelvalue.Find("301"));
    EXPECT_EQ(medals->medal.Find(503)->tabType(), 2);
    auto trains = TestTable<JCMedalTrain>();
    ASSERT_TRUE(trains);
    EXPECT_EQ(trains->medaltrain.Find(1)->_name, "medaltrain_name_1");
    EXPECT_EQ(trains->medaltrain.Find(2)->group, static_cast<int32_t>(MedalTrainType::Best));
}

}  // namespace
}  // namespace wendle::test
