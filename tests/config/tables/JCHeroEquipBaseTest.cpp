// The equipment, attribute and suit tables: extra texts, the attribute look-up, lottery ids, suit skill and type name.
#include <gtest/gtest.h>

#include "config/tables/JCHeroEquipAbility.gen.h"
#include "config/tables/JCHeroEquipBase.gen.h"
#include "config/tables/JCHeroEquipSuit.gen.h"
#include "TableTestSupport.h"

namespace wendle::test {
namespace {

// Equipment, attribute and suit rows are read from fixtures and from rows built by hand. Plain
// texts come back as stored, numbers held as text are parsed, and text that cannot be parsed is
// logged with its table, row and member rather than thrown. Suit rows also keep their parsed
// lottery ids, so cases with different texts need separate rows. The log is cleared before each
// parsing case to tie a message to the text that caused it.
TEST(JCHeroEquipBaseTest, ExtraTextsAreShownUnchangedAndOrderIsAnIntegerOrZero) {
    eng::test::EngineHarness h;
    eng::test::LogCapture log;
    auto table = FixtureOf<JCHeroEquipBase>("equip_base");
    ASSERT_TRUE(table);
    const JCHeroEquipBaseData* piece = table->equip_base.Find(80001);
    const JCHeroEquipBaseData* bare = table->equip_base.Find(80002);
    ASSERT_TRUE(piece && bare);
    EXPECT_EQ(piece->name(), "equip_name_80001");
    EXPECT_EQ(piece->icon(), "equip_80001");
    EXPECT_EQ(piece->order(), 3);
    EXPECT_EQ(bare->name(), "") << "no extra data";
    EXPECT_EQ(bare->order(), 0);
    // The star entry carries extra data of its own, so its name, icon and order are separate from
    // those of the piece.
    const JCHeroEquipStarData* star = piece->star_cost.Find(1);
    ASSERT_TRUE(star);
    EXPECT_EQ(star->name(), "star_1");
    EXPECT_EQ(star->icon(), "star_icon");
    EXPECT_EQ(star->order(), 2);
    EXPECT_EQ(star->cost.id, 12001);
    EXPECT_EQ(piece->lv_cost.size(), 2u) << "the top level";
    EXPECT_EQ(piece->lv_cost.Find(1)->order(), 0) << "no extra data";
    EXPECT_EQ(piece->lv_cost.Find(2)->order(), 7);
    EXPECT_EQ(piece->lv_cost.Find(2)->name(), "") << "extra data without a name";
    EXPECT_EQ(piece->base_num, (std::vector<std::vector<int64_t>>{{1, 10}, {2, 20}}));

    // Empty text is a quiet 0, and blanks around a number are accepted, so " -4 " gives -4.
    // "99999999999" consists of digits but does not fit in 32 bits; it becomes 0 and is logged
    // just like "x".
    struct Case {
        const char* order;
        int32_t value;
        bool logged;
    } cases[] = {{"", 0, false}, {"12", 12, false}, {" -4 ", -4, false}, {"x", 0, true}, {"99999999999", 0, true}};
    for (const auto& c : cases) {
        log.Clear();
        JCHeroEquipAbilityData row;
        // The id is set because the expected message names row 5.
        row.id = 5;
        row.extraData = std::make_shared<JCHeroEquipAbilityDataEx>();
        row.extraData->order = c.order;
        EXPECT_EQ(row.order(), c.value) << c.order;
        EXPECT_EQ(log.Contains("equip_ability row 5: extraData.order is no integer"), c.logged) << c.order;
    }

    auto abilities = FixtureOf<JCHeroEquipAbility>("equip_ability");
    ASSERT_TRUE(abilities);
    const JCHeroEquipAbilityData* atk = abilities->GetAbilityCfg(101);
    ASSERT_TRUE(atk);
    EXPECT_EQ(atk->rang, (std::vector<int32_t>{10, 20, 30}));
    EXPECT_EQ(atk->name(), "ability_atk");
    EXPECT_EQ(atk->order(), 1);
    EXPECT_EQ(abilities->GetAbilityCfg(201)->icon(), "");
    // An unknown id yields a null pointer, so callers have to check before reading the row.
    EXPECT_EQ(abilities->GetAbilityCfg(999), nullptr);
}

TEST(JCHeroEquipSuitTest, LotteryIsParsedOnceAndSkipsPiecesThatAreNoInteger) {
    eng::test::EngineHarness h;
    eng::test::LogCapture log;
    auto table = FixtureOf<JCHeroEquipSuit>("equip_suit");
    ASSERT_TRUE(table);
    // The row is taken by non-const reference because its extra data is edited below, after the
    // list has been parsed.
    JCHeroEquipSuitData& suit = *table->equip_suit.Find(1);
    const std::vector<int32_t>& ids = suit.lottery();
    EXPECT_EQ(ids, (std::vector<int32_t>{150, 151, 152}));
    suit.extraData->lottery = "1";
    // Comparing addresses proves that the list was kept, which equal contents alone would not.
    EXPECT_EQ(&suit.lottery(), &ids) << "the same list";
    EXPECT_EQ(suit.lottery(), (std::vector<int32_t>{150, 151, 152})) << "not parsed again";

    // "160,,x,161" splits into 160, an empty piece, x and 161: two ids remain and the skipped
    // pieces are logged. "," is logged too, having nothing but empty pieces, while "" is an empty
    // list without a message.
    struct Case {
        const char* text;
        std::vector<int32_t> ids;
        bool logged;
    } cases[] = {
        {"160,,x,161", {160, 161}, true},
        {"7", {7}, false},
        {"-3, +4 ,5", {-3, 4, 5}, false},
        {",", {}, true},
        {"", {}, false},
    };
    for (const auto& c : cases) {
        log.Clear();
        // A new row per case is needed, since a row that has parsed its lottery once would go on
        // returning the first list.
        JCHeroEquipSuitData row;
        row.id = 2;
        row.extraData = std::make_shared<JCHeroEquipSuitDataEx>();
        row.extraData->lottery = c.text;
        EXPECT_EQ(row.lottery(), c.ids) << c.text;
        EXPECT_EQ(log.Contains("equip_suit row 2: extraData.lottery has"), c.logged) << c.text;
    }
    EXPECT_TRUE(JCHeroEquipSuitData().lottery().empty()) << "no extra data";
}

TEST(JCHeroEquipSuitTest, SkillIdTextsAndTheTypeNamePlaceholder) {
    TextFixture f;
    auto table = FixtureOf<JCHeroEquipSuit>("equip_suit");
    ASSERT_TRUE(table);
    const JCHeroEquipSuitData& full = *table->equip_suit.Find(1);
    const JCHeroEquipSuitData& partial = *table->equip_suit.Find(2);
    EXPECT_EQ(full.skillid(), 8001);
    EXPECT_EQ(full.name(), "<suit_name_1>");
    EXPECT_EQ(full.typename_(), "<suit_type_1>");
    EXPECT_EQ(full.icon(), "suit_1");
    EXPECT_EQ(full.bigicon(), "suit_big_1");
    EXPECT_EQ(partial.skillid(), 0);
    // The placeholder is matched literally, so changing its wording in the table code means
    // changing it here and below.
    EXPECT_EQ(partial.typename_(), "todo 添加套装类型");
    EXPECT_EQ(partial.bigicon(), "");
    // The two recorded look-ups match name() and typename_() of the full row. The icons and the
    // placeholder add none.
    EXPECT_EQ(f.shown, (std::vector<bool>{true, true}));
    // Without extra data the accessors still answer: 0 for the skill, empty texts, and the same
    // placeholder for the type name.
    JCHeroEquipSuitData bare;
    EXPECT_EQ(bare.skillid(), 0);
    EXPECT_EQ(bare.name(), "");
    EXPECT_EQ(bare.typename_(), "todo 添加套装类型");
    EXPECT_EQ(bare.icon(), "");
}

}  // namespace
}  // namespace wendle::test
