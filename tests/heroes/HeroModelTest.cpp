// The hero and hero-card models over their rows and records: level caps, stars and break rows,
// previews, ability values, groups, exchange and dismantling.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/ports/HeroQueries.h"
#include "config/items/CItemData.h"
#include "config/tables/JCHeroCard.gen.h"
#include "config/tables/JCHeroLevelBreak.gen.h"
#include "config/tables/JCHeroTrainingSet.gen.h"
#include "heroes/HeroCardData.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/HeroPorts.h"
#include "HeroRows.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// Builds models straight over hand-made records, so a test can pick star, level or quality without
// a login. googletest makes a new fixture for each test, so a record changed in one test does not
// reach the next.
class HeroModelTest : public ::testing::Test {
protected:
    // The harness is a member, so it already exists when the rows are added here.
    void SetUp() override { AddHeroRows(); }

    // The star travels in hero_color. The model is made directly and is not handed to the manager,
    // which only supplies the config row for type 6010.
    std::shared_ptr<HeroData> Hero(int32_t star, int32_t level) {
        auto record = std::make_shared<CJsonHero>();
        record->id = 7;
        record->hero_type = 6010;
        record->hero_color = star;
        record->level = level;
        return std::make_shared<HeroData>(7, HeroMgr::Instance()->GetHeroConfig(6010), record);
    }

    // The config row follows cfg while quality and level sit in the record, so a test can ask for
    // combinations beyond the tables, such as quality 5 at level 12.
    std::shared_ptr<HeroCardData> Card(int32_t cfg, int32_t quality, int64_t level) {
        auto record = std::make_shared<CJsonHeroesCard>();
        record->id = 40;
        record->type = cfg;
        record->quality = quality;
        record->level = level;
        record->count = 1;
        return std::make_shared<HeroCardData>(40, HeroMgr::Instance()->GetHeroWeaponConfig(cfg), record);
    }

    eng::test::EngineHarness h;
};

TEST_F(HeroModelTest, ATemplateIsLevelOneStarOne) {
    const auto hero = HeroMgr::Instance()->GetOnceHeroData(6010);
    EXPECT_EQ(hero->ID(), 0);
    EXPECT_EQ(hero->Level(), 1);
    EXPECT_EQ(hero->Star(), 1);
    EXPECT_EQ(hero->StarMax(), 10);
    EXPECT_EQ(hero->StarMaxBreak(), 13) << "three star-break rows";
    EXPECT_EQ(hero->MaxLevel(), 20);
    EXPECT_FALSE(hero->IsCanUpRank());
    EXPECT_EQ(hero->Exp(), 0);
    EXPECT_EQ(hero->ReliveCd(), 0);
    EXPECT_EQ(hero->BuildingID(), 0);
    // An unknown type still yields a model instead of null, so the checks below may dereference
    // it.
    const auto none = HeroMgr::Instance()->GetOnceHeroData(6999);
    EXPECT_EQ(none->HeroID(), 0);
    EXPECT_EQ(none->StarMax(), 10) << "no row";
}

// The expected caps fit two rules. Below level 200 the cap is star times 20, so star 12 gives 240.
// From level 200 on it is 200 plus 10 for each star above 10, so star 12 gives 220, and star 3 at
// level 205 gives 200 - 70 = 130.
TEST_F(HeroModelTest, LevelCapsAndRankUps) {
    struct Case {
        int32_t star;
        int32_t level;
        int64_t maxLevel;
        bool isMaxLevel;
        bool canUpRank;
        bool shouldBreak;
    };
    // A level above the cap also counts as maximum: 205 against 130 is true, so a test for
    // equality would not do. In these cases a rank-up takes the maximum level and a star below 13,
    // while ShouldBreak holds from level 200 even short of the cap, as in 12/200.
    const Case cases[] = {
        {5, 100, 100, true, true, false},   {5, 99, 100, false, false, false}, {12, 150, 240, false, false, false},
        {12, 200, 220, false, false, true}, {12, 220, 220, true, true, true},  {10, 200, 200, true, true, true},
        {13, 230, 230, true, false, true},  {3, 205, 130, true, true, true},  // the level decides, not the star
    };
    for (const Case& c : cases) {
        const auto hero = Hero(c.star, c.level);
        EXPECT_EQ(hero->MaxLevel(), c.maxLevel) << c.star << "/" << c.level;
        EXPECT_EQ(hero->IsMaxLevel(), c.isMaxLevel) << c.star << "/" << c.level;
        EXPECT_EQ(hero->IsCanUpRank(), c.canUpRank) << c.star << "/" << c.level;
        EXPECT_EQ(hero->ShouldBreak(), c.shouldBreak) << c.star << "/" << c.level;
    }
    // The displayed star stops at 10 although the record holds 12.
    EXPECT_EQ(Hero(12, 1)->TextStar(), 10);
}

TEST_F(HeroModelTest, BreakRowsFollowTheirOrder) {
    struct Case {
        int32_t star;
        int32_t levelbreak;  // 0: none
    };
    for (const Case& c : {Case{9, 0}, Case{10, 210}, Case{11, 220}, Case{12, 230}, Case{20, 230}}) {
        // Argument 0 stands for the hero's own star. Star 9 has no row and gives null, hence the
        // guard on the next line, while star 20 stays on the last row.
        const auto row = Hero(c.star, 200)->GetBreakData(0);
        EXPECT_EQ(row ? row->levelbreak : 0, c.levelbreak) << c.star;
    }
    EXPECT_EQ(Hero(10, 200)->BreakCostNumber(), 1) << "the lowest levelbreak row";
    EXPECT_EQ(Hero(12, 200)->BreakCostNumber(), 3);
    EXPECT_EQ(Hero(9, 200)->BreakCostNumber(), 0) << "below the top normal star";
    EXPECT_EQ(Hero(11, 200)->GetBreakData(10)->levelbreak, 210) << "an explicit star";
}

TEST_F(HeroModelTest, PreviewsAreOwnCopies) {
    // Star 4 has its cap at 4 * 20 = 80, so this hero is at maximum level. The rank preview raises
    // only the star, to 5, and the break preview raises only the level, to 81.
    const auto hero = Hero(4, 80);
    const auto rank = hero->GetNextRankHeroData();
    const auto breakCopy = hero->GetNextBreakHeroData();
    ASSERT_NE(rank, nullptr);
    ASSERT_NE(breakCopy, nullptr);
    EXPECT_NE(rank, breakCopy) << "each preview has its own slot";
    EXPECT_EQ(rank->ID(), 0);
    EXPECT_EQ(rank->Star(), 5);
    EXPECT_EQ(rank->Level(), 80);
    EXPECT_EQ(breakCopy->Star(), 4);
    EXPECT_EQ(breakCopy->Level(), 81);
    EXPECT_EQ(hero->GetMaxHeroData()->Star(), 10);
    EXPECT_EQ(hero->GetMaxHeroData()->Level(), 200);
    EXPECT_EQ(hero->GetNextRankHeroData(), rank) << "kept";
    EXPECT_EQ(hero->Star(), 4) << "the hero's own record is untouched";

    // The new record is a copy with only the star changed. Setting it has to drop the kept
    // previews, or the hero would go on offering star 5 as its next rank instead of 7.
    auto newer = std::make_shared<CJsonHero>(*hero->SvrData());
    newer->hero_color = 6;
    hero->SetServerData(newer);
    EXPECT_NE(hero->GetNextRankHeroData(), rank) << "rebuilt after a new record";
    EXPECT_EQ(hero->GetNextRankHeroData()->Star(), 7);
    EXPECT_EQ(rank->Star(), 5) << "an old preview keeps its copy";
    hero->SetServerData(nullptr);
    EXPECT_EQ(hero->Star(), 6) << "null changes nothing";

    const auto templ = HeroMgr::Instance()->GetOnceHeroData(6010)->GetNextRankHeroData();
    EXPECT_EQ(templ->Star(), 2) << "a template's preview starts from star 1";
}

// The level steps used here are 5, 100, 200 and then 300 for each later level, with the first one
// counted before level 1. A hero at level 2 has therefore completed 5 + 100 and works on the step
// of 200.
TEST_F(HeroModelTest, ExperienceFigures) {
    const auto hero = Hero(1, 2);
    auto record = std::make_shared<CJsonHero>(*hero->SvrData());
    record->exper_point = 30;
    hero->SetServerData(record);
    EXPECT_EQ(hero->Exp(), 30);
    EXPECT_EQ(hero->UpExp(), 200) << "the step from level 2";
    EXPECT_EQ(hero->UpCurExp(), 5 + 100 + 30);
    // Star 1 caps at level 20, so twenty steps add up to 5405. Taking off the 105 already
    // completed and the 30 points in hand leaves 5270.
    EXPECT_EQ(hero->UpMaxNeedExp(), (5 + 100 + 200 + 300 * 17) - (5 + 100) - 30)
        << "to level 20; past the list the last step";
    EXPECT_EQ(hero->EatExp(), 10) << "quality 2, star 1";
    EXPECT_EQ(Hero(3, 40)->EatExp(), 30);
    // Unlike the level steps, this list does not repeat its last entry: star 3 gives 30 and star 4
    // gives 0.
    EXPECT_EQ(Hero(4, 60)->EatExp(), 0) << "past the list";
}

TEST_F(HeroModelTest, TrainingSlotRows) {
    const auto rows = HeroMgr::Instance()->GetTrainingSetData();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->ID, 1);
    EXPECT_EQ(rows[1]->ID, 2);
    // This overload looks up one row by ID and returns null for an unknown one, so the pointer is
    // checked before unlock1 is read.
    ASSERT_NE(HeroMgr::Instance()->GetTrainingSetData(2), nullptr);
    EXPECT_EQ(HeroMgr::Instance()->GetTrainingSetData(2)->unlock1, (std::vector<int32_t>{43, 5}));
    EXPECT_EQ(HeroMgr::Instance()->GetTrainingSetData(9), nullptr);
    EXPECT_EQ(HeroMgr::Instance()->GetBreakCount(3), 3);
}

// ---- cards

TEST_F(HeroModelTest, AbilityValues) {
    struct Case {
        int32_t cfg;
        int32_t quality;
        int64_t level;
        const char* value;
    };
    // Quality picks the row and level picks the entry, and both are clamped at either end, so
    // quality 5 at level 12 reads row 3, entry 9. The ability's kind decides the format: 0.125
    // becomes "12.5%", but a value of kind 12 stays a plain "0.5".
    const Case cases[] = {
        {801, 5, 12, "30.9%"},                        // past the rows and entries: row 3, entry 9
        {801, 2, 5, "12.5%"},                         // 0.125 as a percentage
        {802, 1, 1, "0.5"},                           // kind 12 as a plain number
        {802, 1, 2, "0.75"},   {801, 0, 0, "10.1%"},  // quality and level 0 read the first row and entry
    };
    for (const Case& c : cases) {
        const auto card = Card(c.cfg, c.quality, c.level);
        ASSERT_FALSE(card->BuffCfg().empty());
        EXPECT_EQ(card->GetBuffValue(*card->BuffCfg()[0]), c.value) << c.cfg << " q" << c.quality << " l" << c.level;
    }
    HeroCardData empty;
    // The temporary card lives until the end of the full expression, so the ability taken from it
    // is still valid during the call.
    EXPECT_EQ(empty.GetBuffValue(*Card(801, 1, 1)->BuffCfg()[0]), "") << "no record";

    // Level 4 is chosen because its successor is the level-5 case in the table above, so the
    // preview must show the same "12.5%".
    const auto four = Card(801, 2, 4);
    const auto next = four->NextLevelData();
    EXPECT_EQ(next->Level(), 5);
    EXPECT_EQ(next->GetBuffValue(*next->BuffCfg()[0]), "12.5%") << "the level-5 value";
    EXPECT_EQ(four->NextLevelData(), next) << "kept";
    EXPECT_EQ(four->Level(), 4);
}

TEST_F(HeroModelTest, CardGroupsIconsAndLimits) {
    // A card without record or config falls back to the left group with one target, and its limits
    // and icon come out empty instead of failing.
    HeroCardData bare;
    EXPECT_TRUE(bare.isLeft());
    EXPECT_EQ(bare.Group(), 1);
    EXPECT_EQ(bare.targetCount(), 1);
    EXPECT_EQ(bare.MaxLevel(), 0);
    EXPECT_EQ(bare.TypeIcon(), "");

    const auto right = Card(801, 2, 9);
    EXPECT_TRUE(right->isRight());
    EXPECT_FALSE(right->isLeft());
    EXPECT_EQ(right->MaxLevel(), 9);
    EXPECT_TRUE(right->IsMaxLevel());
    EXPECT_TRUE(right->IsUnit());
    EXPECT_EQ(right->TypeIcon(), "ccbpng_proptype_02_03");
    EXPECT_EQ(right->TypeIcon2(), "ccbpng_proptype_02_04");

    const auto allRound = Card(802, 1, 1);
    EXPECT_TRUE(allRound->isAllRound());
    EXPECT_EQ(allRound->targetCount(), 2);
    EXPECT_EQ(allRound->BuffCfg().size(), 1u) << "ability 999 has no row";
    EXPECT_FALSE(allRound->IsUnit());
    EXPECT_EQ(allRound->TypeIcon(), "") << "no ability icon";

    JCItemData reward;
    reward.type = static_cast<int32_t>(EType::TYPE_HERO_CARD);
    reward.id = 801;
    reward.quality = 2;
    reward.lev = 3;
    reward.number = 4;
    // The braces matter: with parentheses around reward this line would declare a function. The
    // item's lev and number become the card's level and count, and the id stays 0 because no owned
    // record stands behind it.
    const HeroCardData fromItem(CItemData{reward});
    EXPECT_EQ(fromItem.ID(), 0);
    EXPECT_EQ(fromItem.CfgID(), 801);
    EXPECT_EQ(fromItem.Level(), 3);
    EXPECT_EQ(fromItem.Count(), 4);
    EXPECT_EQ(fromItem.BuffCfg().size(), 1u);
}

TEST_F(HeroModelTest, ExchangeAndDismantling) {
    const auto card = Card(801, 2, 3);
    struct Case {
        int32_t type;
        int64_t number;  // 0: none
    };
    // Only types 1 and 2 name a cost; other types give null, which the check below reads as 0.
    for (const Case& c : {Case{1, 23}, Case{2, 13}, Case{3, 0}, Case{0, 0}}) {
        const auto cost = card->GetItemDataCostExchangeByType(c.type);
        EXPECT_EQ(cost ? cost->number : 0, c.number) << c.type;
    }
    EXPECT_TRUE(card->IsCanExchange());
    // An exchange needs both a row for the card's quality and an entry for its level. Level 5
    // fails on the entry and quality 3 on the row.
    EXPECT_FALSE(Card(801, 2, 5)->IsCanExchange()) << "past the four targeted entries";
    EXPECT_EQ(Card(801, 2, 5)->GetItemDataCostExchangeByType(2), nullptr);
    EXPECT_FALSE(Card(801, 3, 1)->IsCanExchange()) << "no row for quality 3";

    // Each target keeps the source card's quality and level and differs in config. The source's
    // own config, 801, is among them.
    const auto targets = card->GetHeroCardDataListToCardTarget();
    ASSERT_EQ(targets.size(), 2u) << "the empty entry names no card";
    EXPECT_EQ(targets[0]->CfgID(), 802);
    EXPECT_EQ(targets[0]->Quality(), 2);
    EXPECT_EQ(targets[0]->Level(), 3);
    EXPECT_EQ(targets[0]->ID(), 0);
    EXPECT_EQ(targets[1]->CfgID(), 801);

    EXPECT_TRUE(card->IsCanBreak());
    ASSERT_NE(card->GetHeroCardDataListToCardBreak(), nullptr);
    EXPECT_EQ(card->GetHeroCardDataListToCardBreak()->number, 33);
    EXPECT_FALSE(Card(801, 3, 1)->IsCanBreak());
    EXPECT_EQ(card->CheckBreakByNomal(), 5);
    EXPECT_EQ(Card(801, 9, 1)->CheckBreakByNomal(), 1) << "no step for quality 9";
}

// A plain TEST, because the fixture would add the rows before the body could reach the manager.
// Here the manager is fetched first, so the login has to pick up tables that arrived after it was
// made.
TEST(HeroMgrTablesTest, AManagerMadeBeforeTheTablesTakesThemAtLogin) {
    eng::test::EngineHarness h;
    HeroMgr& heroes = *HeroMgr::Instance();
    AddHeroRows();
    auto login = std::make_shared<MsgRspLogin>();
    login->data = std::make_shared<MsgRspLogin::Data>();
    login->data->player = std::make_shared<CJsonPlayer>();
    auto hero = std::make_shared<CJsonHero>();
    hero->id = 3;
    hero->hero_type = 6010;
    // The map key repeats the record's id, as it does for the card below.
    login->data->player->hero.InsertOrAssign(3, hero);
    auto card = std::make_shared<CJsonHeroesCard>();
    card->id = 4;
    card->type = 801;
    login->data->player->heroes_card.InsertOrAssign(4, card);
    heroes.InitByLogin(login);
    EXPECT_EQ(heroes.GetHeroCount(), 1);
    EXPECT_EQ(heroes.OwnHeroCards().size(), 1u);
    heroes.InitByLogin(nullptr);
    EXPECT_EQ(heroes.GetHeroCount(), 1) << "no reply changes nothing";
}

// The hero queries let the base build hero models without going through the manager's own list.
// The test checks that they share the manager's config rows, yet leave its heroes unchanged.
TEST_F(HeroModelTest, TheBaseMakesHeroModelsOverItsOwnRecordsThroughTheHeroQueries) {
    HeroPorts::Install();
    HeroQueries& queries = *HeroQueries::Current();
    EXPECT_EQ(queries.GetHeroConfig(6010), HeroMgr::Instance()->GetHeroConfig(6010));
    EXPECT_EQ(queries.GetHeroConfig(1), nullptr) << "no row";
    auto record = std::make_shared<CJsonHero>();
    record->id = 9;
    record->hero_type = 6010;
    record->level = 4;
    const std::shared_ptr<HeroData> hero = queries.NewHeroData(9, queries.GetHeroConfig(6010), record);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->ID(), 9);
    EXPECT_EQ(hero->Level(), 4);
    // This compares pointers: the model must hold this very record, not an equal copy.
    EXPECT_EQ(queries.ServerRecordOf(hero), record) << "the model holds the record it was made over";
    EXPECT_EQ(HeroMgr::Instance()->GetHeroData(9), nullptr) << "the manager's own heroes are left alone";
    // The port is reached through static calls, so it is cleared here instead of staying installed
    // for later tests.
    HeroQueries::Install(nullptr);
}

}  // namespace
}  // namespace wendle::test
