// The world-map soldier, hero, skill, skill-experience and effect tables from the test package, and their look-ups.
#include <gtest/gtest.h>

#include "config/ConfigTableTypes.h"
#include "config/items/ItemLookups.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "TablesTestSupport.h"

namespace wendle {

// The hero layer's model, as far as these tests need one.
class HeroSlgData {
public:
    // Copies the id and keeps no reference to the row, so a model may outlive its table.
    explicit HeroSlgData(const JCSlgHeroData& row) : id(row.id) {}
    int32_t id;  ///< the hero of the row it was made from
};

namespace test {
namespace {

class SlgUnitTablesTest : public TablesTest {};

// Stands in for the hero layer. It makes a new model on every call, which the hero test relies on
// when it compares two results.
class HeroFactory : public ItemLookups {
public:
    std::shared_ptr<HeroSlgData> CreateHeroSlgData(const JCSlgHeroData& row) override {
        return std::make_shared<HeroSlgData>(row);
    }
};

TEST_F(SlgUnitTablesTest, TheTablesAreEnteredUnderTheirRegistryNames) {
    struct Case {
        const char* name;
        std::type_index type;
    } cases[] = {
        {"Halvane.JCSlgSoldier", typeid(JCSlgSoldier)}, {"Halvane.JCSlgHero", typeid(JCSlgHero)},
        {"Halvane.JCSlgSkill", typeid(JCSlgSkill)},     {"Halvane.JCSlgSkillExp", typeid(JCSlgSkillExp)},
        {"Halvane.JCSlgEffect", typeid(JCSlgEffect)},
    };
    for (const auto& c : cases) {
        const ConfigTableType* type = ConfigTableTypes::Find(c.name);
        // Stops the test on a missing name before the next line dereferences null.
        ASSERT_TRUE(type) << c.name;
        EXPECT_EQ(type->type, c.type) << c.name;
    }
}

// The largest level of a class is the number of its rows, not the highest level found in them.
// Class 2 has the ten rows 2001 to 2010, so the answer is 10; adding a row to a class raises its
// answer whatever level that row carries.
TEST_F(SlgUnitTablesTest, SoldierClassesCountTheirRowsWhateverTheirLevels) {
    auto table = Table<JCSlgSoldier>();
    ASSERT_TRUE(table);
    ASSERT_EQ(table->slg_soldier.size(), 16u);
    const JCSlgSoldierData* row = table->slg_soldier.Find(2001);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->prod_cost.size(), 1u);
    EXPECT_EQ(row->unlock_cond, (std::vector<std::vector<int32_t>>{{1, 2}}));
    ASSERT_TRUE(row->extraData);
    EXPECT_EQ(row->extraData->title, "title_2001");

    eng::test::LogCapture log;
    struct Case {
        int32_t type;
        int32_t count;
        bool logged;
    } cases[] = {{2, 10, false}, {1, 1, false}, {4, 1, false}, {5, 0, true}};
    for (const auto& c : cases) {
        // Cleared for each case, so a message left by one class cannot satisfy or spoil the check
        // of the next.
        log.Clear();
        EXPECT_EQ(table->GetMaxLevel(c.type), c.count) << c.type;
        // Checked both ways: the message must appear for the unknown class 5 and must be absent
        // for the known ones.
        EXPECT_EQ(log.Contains("cfg is type not find " + std::to_string(c.type)), c.logged) << c.type;
    }
    // The overload for a row answers for the row's class, so 2001 gives the same 10 as class 2.
    EXPECT_EQ(table->GetMaxLevel(row), 10);
    log.Clear();
    // The typed null picks the overload that takes a row. It answers 0 and logs, where an unknown
    // class logs a different text.
    EXPECT_EQ(table->GetMaxLevel(static_cast<const JCSlgSoldierData*>(nullptr)), 0);
    EXPECT_TRUE(log.Contains("cfg is null"));

    std::vector<int32_t> ids;
    for (const JCSlgSoldierData* r : table->GetTypeConfigs(2)) {
        ids.push_back(r->id);
    }
    // Rows come back in ascending id order here, and an unknown class gives an empty list.
    EXPECT_EQ(ids, (std::vector<int32_t>{2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010}));
    EXPECT_TRUE(table->GetTypeConfigs(9).empty());
}

TEST_F(SlgUnitTablesTest, LargestValuesStartAtZero) {
    // Attack, armour, penetration, hit points, capacity and power.
    EXPECT_EQ(Table<JCSlgSoldier>()->GetMaxValue(), (std::vector<int32_t>{80, 0, 3, 1200, 10, 90}));
    // With every column below zero the maxima stay at their starting value of 0 and do not become
    // -1 to -6. A table without rows gives the same six zeros, so the result has six entries in
    // either case.
    auto negative = FromJson<JCSlgSoldier>(
        R"({"slg_soldier":{"1":{"base_attack":-1,"base_armor":-2,"base_penetrate":-3,"base_maxHP":-4,"capactiy":-5,"power":-6}}})");
    ASSERT_TRUE(negative);
    EXPECT_EQ(negative->GetMaxValue(), (std::vector<int32_t>(6, 0)));
    EXPECT_EQ(JCSlgSoldier().GetMaxValue(), (std::vector<int32_t>(6, 0)));
}

TEST_F(SlgUnitTablesTest, TroopIconsAndNames) {
    auto soldiers = Table<JCSlgSoldier>();
    auto heroes = Table<JCSlgHero>();
    ASSERT_TRUE(soldiers && heroes);
    struct Case {
        int32_t type;
        const char* icon;  // null: none for a hero, the empty text for a soldier
    } cases[] = {{1, "slg_wuqizhongxin_tanke_cb"},
                 {2, "slg_wuqizhongxin_bing"},
                 {3, "slg_wuqizhongxin_feiji_cb"},
                 {4, nullptr},
                 {0, nullptr}};
    for (const auto& c : cases) {
        JCSlgSoldierData soldier;
        soldier.type = c.type;
        EXPECT_EQ(soldier.TypeIcon(), c.icon ? c.icon : "") << c.type;
        // A new row for each case is needed: TypeIcon() keeps its first answer, so a reused row
        // would repeat the icon of the first type.
        JCSlgHeroData hero;
        hero.type = c.type;
        const std::string* icon = hero.TypeIcon();
        EXPECT_EQ(icon ? *icon : "<none>", c.icon ? c.icon : "<none>") << c.type;
    }
    // The icon is worked out once and kept.
    JCSlgHeroData* tank = heroes->slg_hero.Find(6001);
    ASSERT_TRUE(tank);
    const std::string* first = tank->TypeIcon();
    // After this change the pointer and the text are still those of type 1. The type therefore has
    // to be final before the first call to TypeIcon().
    tank->type = 3;
    EXPECT_EQ(tank->TypeIcon(), first);
    EXPECT_EQ(*first, "slg_wuqizhongxin_tanke_cb");
    EXPECT_EQ(heroes->slg_hero.Find(6002)->TypeIcon(), nullptr);

    EXPECT_EQ(soldiers->slg_soldier.Find(1001)->Name(), "<slg_soldier_1001>");
    // The whole list is compared, which pins the key to the prefix "slg_soldier_" followed by the
    // row id 1001, with no other key beside it.
    EXPECT_EQ(keys, (std::vector<std::string>{"slg_soldier_1001"}));
    EXPECT_EQ(shown, (std::vector<bool>{true}));
}

TEST_F(SlgUnitTablesTest, HeroRowsAndTheirModelsFromTheHeroLayer) {
    auto heroes = Table<JCSlgHero>();
    ASSERT_TRUE(heroes);
    const JCSlgHeroData* row = heroes->GetCfg(6001);
    ASSERT_TRUE(row);
    ASSERT_TRUE(row->effect_lv.Find(10));
    EXPECT_EQ(*row->effect_lv.Find(10), (std::vector<int32_t>{101, 9}));
    EXPECT_EQ(heroes->GetCfg(7), nullptr);
    // Has to come before Install: until a hero layer is there, even a known hero gives no model.
    EXPECT_EQ(heroes->GetData(6001), nullptr) << "no hero layer installed";
    ItemLookups::Install(std::make_shared<HeroFactory>());
    auto model = heroes->GetData(6001);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->id, 6001);
    // The first model is still held in `model`, so a second one cannot reuse its address and the
    // pointers differ only if a new object was made.
    EXPECT_NE(heroes->GetData(6001), model) << "a new model on every call";
    // An unknown hero gives null even with the factory installed, because there is no row to build
    // from.
    EXPECT_EQ(heroes->GetData(7), nullptr);
}

TEST_F(SlgUnitTablesTest, SkillsByIdGroupAndLevel) {
    auto skills = Table<JCSlgSkill>();
    ASSERT_TRUE(skills);
    const JCSlgSkillData* skill = skills->GetSkillCfg(1001);
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->id, 1001);
    ASSERT_TRUE(skill->extraData);
    EXPECT_EQ(skill->extraData->icon, "icon_1001");
    EXPECT_EQ(skills->GetSkillCfg(1), nullptr);

    // The rows of group 10 in table order: 1001 (level 1), 1003 and 1002 (both level 2).
    auto group = skills->GetGroupSkill(10);
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(group.At(0).first, 1);
    // The result is keyed by level, so rows 1003 and 1002 compete for level 2. Table order
    // decides, and sorting the table by id would change the answer to 1002.
    EXPECT_EQ(group.At(1).second->id, 1003) << "of two rows of one level the first stays";
    EXPECT_TRUE(skills->GetGroupSkill(99).empty());
    struct Case {
        int32_t group, level, id;  // id 0: none
    } cases[] = {{10, 1, 1001}, {10, 2, 1003}, {20, 1, 2001}, {20, 2, 0}, {30, 1, 0}};
    // The single look-up follows the same rule as the group: {10, 2} also gives 1003. The two
    // misses differ, since group 20 has rows but none of level 2, while nothing is found for group
    // 30 at level 1.
    for (const auto& c : cases) {
        const JCSlgSkillData* row = skills->GetSkillData(c.group, c.level);
        EXPECT_EQ(row ? row->id : 0, c.id) << c.group << "/" << c.level;
    }
}

TEST_F(SlgUnitTablesTest, SkillExperienceCostsAndLevels) {
    // Quality 3 costs 100, 200 and 300 for levels 1 to 3, listed out of order.
    auto exp = Table<JCSlgSkillExp>();
    ASSERT_TRUE(exp);
    struct LevelCase {
        int64_t exp;
        int32_t level;
    } levels[] = {{0, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {599, 3}, {600, 4}, {1LL << 40, 4}};
    // Costs add up to thresholds: level 2 needs 100, level 3 needs 100 + 200 = 300 and level 4
    // needs 300 + 300 = 600. Reaching a threshold exactly is enough. With three costs the level
    // ends at 4, and 1LL << 40 shows that experience beyond 32 bits is neither cut off nor raised
    // past that.
    for (const auto& c : levels) {
        EXPECT_EQ(exp->SkillLevel(3, c.exp), c.level) << c.exp;
    }
    EXPECT_EQ(exp->SkillLevel(9, 1000), 1) << "a quality without rows";
    struct CostCase {
        int32_t level, quality, cost;
    } costs[] = {{1, 3, 100}, {0, 3, 100}, {-5, 3, 100}, {2, 3, 200}, {3, 3, 300}, {4, 3, 0}, {1, 2, 50}, {2, 2, 0}};
    // A level below 1 is priced like level 1, so 0 and -5 both cost 100. A level past the last row
    // costs 0, as with level 4 of quality 3 or level 2 of quality 2, so 0 means there is nothing
    // left to buy.
    for (const auto& c : costs) {
        EXPECT_EQ(exp->GetSkillCost(c.level, c.quality), c.cost) << c.level << "/" << c.quality;
    }
    struct AddCase {
        int32_t quality, level, sum;
    } sums[] = {{3, 3, 300}, {3, 1, 0}, {3, 0, 0}, {3, 4, 600}, {3, 2000000000, 600}, {2, 5, 50}};
    // Sums the costs of the levels below the given one, the reverse of SkillLevel: level 3 needs
    // 100 + 200 = 300, and 300 experience gives level 3. Level 1 and lower need nothing. Levels
    // past the last row add nothing more, so 2000000000 gives the same 600 as level 4.
    for (const auto& c : sums) {
        EXPECT_EQ(exp->SkillAddExp(c.quality, c.level), c.sum) << c.quality << "/" << c.level;
    }
    std::vector<int32_t> order;
    for (const JCSlgSkillExpData* row : exp->GetQualityCostList(3)) {
        order.push_back(row->lv);
    }
    EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 3}));
    // Rows of one level keep their list order.
    auto same = FromJson<JCSlgSkillExp>(
        R"({"slg_skill_cost":[{"id":1,"lv":2,"color":1},{"id":2,"lv":1,"color":1},{"id":3,"lv":2,"color":1},{"id":4,"lv":1,"color":1}]})");
    ASSERT_TRUE(same);
    std::vector<int32_t> ids;
    // Levels are sorted but ties are not reordered: rows 2 and 4 of level 1 come first, then rows
    // 1 and 3 of level 2. A sort that is not stable could swap rows within a level.
    for (const JCSlgSkillExpData* row : same->GetQualityCostList(1)) {
        ids.push_back(row->id);
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 4, 1, 3}));
}

// A row has two identifiers: the number passed to GetCfg and the text member ID. Number 1 leads to
// the row whose ID is "atk".
TEST_F(SlgUnitTablesTest, EffectsByNumericIdAndTheirKind) {
    auto effects = Table<JCSlgEffect>();
    ASSERT_TRUE(effects);
    const JCSlgEffectData* atk = effects->GetCfg(1);
    const JCSlgEffectData* def = effects->GetCfg(2);
    // Both rows are asserted together, since the checks below dereference each of them.
    ASSERT_TRUE(atk && def);
    EXPECT_EQ(atk->ID, "atk");
    EXPECT_TRUE(atk->IsRealNum());
    EXPECT_FALSE(def->IsRealNum());
    EXPECT_EQ(effects->GetCfg(3), nullptr);
}

}  // namespace
}  // namespace test
}  // namespace wendle
