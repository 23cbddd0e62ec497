// The hero card tables: the card rows as read, the abilities' look-up, targets and values.
#include <gtest/gtest.h>

#include "config/ConfigTableTypes.h"
#include "config/tables/JCHeroCard.gen.h"
#include "support/EngineHarness.h"
#include "TableTestSupport.h"

namespace wendle::test {
namespace {

// Hero card and ability tables are checked from registration through to single reads. The first
// test looks both types up by registry name; the others load a package table, find rows by id and
// compare what they hold. The ability reads share one rule: an id without a row is left out, and
// an index outside the data gives 0.
TEST(JCHeroCardTest, TheTablesAreEnteredUnderTheirRegistryNames) {
    eng::test::EngineHarness h;
    EXPECT_EQ(ConfigTableTypes::Find("Halvane.JCHeroCard")->type, typeid(JCHeroCard));
    EXPECT_EQ(ConfigTableTypes::Find("Halvane.JCHeroCardAbility")->type, typeid(JCHeroCardAbility));
}

TEST(JCHeroCardTest, CardRowsKeepTheirExchangesAndImages) {
    auto table = PackageTable<JCHeroCard>("herocard");
    ASSERT_TRUE(table);
    const JCHeroCardData* card = table->herocard.Find(1);
    const JCHeroCardData* bare = table->herocard.Find(2);
    // Both pointers are dereferenced below, so a row that is not found has to stop the test here.
    ASSERT_TRUE(card && bare);
    EXPECT_EQ(card->icon(), "card_icon");
    EXPECT_EQ(card->backgroundicon(), "card_bg");
    EXPECT_EQ(bare->icon(), "");
    ASSERT_TRUE(card->cardTarget.Find(1));
    // The targets are lists stored under a key. Find gives a pointer to the list, which is why it
    // is dereferenced before taking entry 0.
    EXPECT_EQ((*card->cardTarget.Find(1))[0].id, 10001);
    EXPECT_EQ((*card->breakDown.Find(1))[0].number, 2);
    EXPECT_TRUE(card->cardRandom.empty());
    EXPECT_EQ(card->convert[0][0], 2);
}

TEST(JCHeroCardTest, GetBuffCfgKeepsTheOrderAndRepeats) {
    auto table = PackageTable<JCHeroCardAbility>("herocardability");
    ASSERT_TRUE(table);
    // For {3, 99, 3} the id 99 has no row and is dropped, while the repeated 3 yields its row
    // twice. Sorting or removing repeats in GetBuffCfg would break the first two cases.
    struct Case {
        std::vector<int32_t> ids;
        std::vector<int32_t> rows;
    } cases[] = {{{3, 99, 3}, {3, 3}}, {{7, 3}, {7, 3}}, {{}, {}}, {{99}, {}}};
    for (const auto& c : cases) {
        std::vector<int32_t> rows;
        for (const JCHeroCardAbilityData* row : table->GetBuffCfg(c.ids)) {
            rows.push_back(row->id);
        }
        EXPECT_EQ(rows, c.rows) << c.ids.size();
    }
}

TEST(JCHeroCardTest, TargetsAndValuesReadOnlyInsideTheirArrays) {
    auto table = PackageTable<JCHeroCardAbility>("herocardability");
    ASSERT_TRUE(table);
    const JCHeroCardAbilityData* ability = table->herocardability.Find(3);
    const JCHeroCardAbilityData* bare = table->herocardability.Find(7);
    ASSERT_TRUE(ability && bare);
    EXPECT_EQ(ability->GetTargetCnt(), 2);
    // With two targets the valid indexes are 0 and 1; 2 and -1 lie just outside and read 0.
    struct TargetCase {
        int idx, want;
    } targets[] = {{0, 11205}, {1, 2}, {2, 0}, {-1, 0}};
    for (const auto& c : targets) {
        EXPECT_EQ(ability->GetTarget(c.idx), c.want) << c.idx;
    }
    EXPECT_EQ(bare->GetTargetCnt(), 0);
    EXPECT_EQ(bare->GetTarget(0), 0);
    // The quality picks an inner list and the level an entry in it. Quality 0 is read at levels 0
    // and 1, quality 1 gives 0.3 at level 0 and 0 at level 1, so the level is checked against its
    // own inner list.
    struct ValueCase {
        int qua, level;
        float want;
    } values[] = {{0, 0, 0.1f}, {0, 1, 0.2f}, {1, 0, 0.3f}, {1, 1, 0}, {2, 0, 0}, {-1, 0, 0}, {0, -1, 0}};
    for (const auto& c : values) {
        EXPECT_FLOAT_EQ(ability->GetHeroAddValue(c.qua, c.level), c.want) << c.qua << "/" << c.level;
    }
    EXPECT_FLOAT_EQ(bare->GetHeroAddValue(0, 0), 0);
    // The change is made on a copy, as the table's row is const. The count drops to 0 once _target
    // is null, although the copy still has its other members.
    JCHeroCardAbilityData unprepared = *ability;
    unprepared._target = nullptr;
    EXPECT_EQ(unprepared.GetTargetCnt(), 0) << "the prepared targets are read";
}

}  // namespace
}  // namespace wendle::test
