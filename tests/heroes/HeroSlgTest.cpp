// A hero's world-map state: level and star buffs, the merged buff list, world-map skills and
// their experience, buff texts, and the hero's own world-map data.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/SlgUnitTables.gen.h"
#include "heroes/HeroData.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/HeroMgr.h"
#include "heroes/HeroSkillSlgData.h"
#include "heroes/HeroSlgData.h"
#include "heroes/SlgBuffData.h"
#include "HeroRows.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "ui/common/localization/Localization.h"

namespace wendle::test {
namespace {

// Checks a hero's world-map state from small tables of its own, without a server or a login. Most
// tests build HeroSlgData from one copied row, give it level, star and quality through
// SetServerData, and read the buffs and skills derived from them. Skills need two further steps in
// order: SetSkillInfo creates the slots, then SetSkillServerData fills in level and experience.
// The last test goes through HeroData, which does all this from a hero record and passes later
// records on to the same object.
inline constexpr const char* kHero = R"({"hero": {
    "6050": {"id": 6050, "quality": 2, "group": 7, "skill": 101, "slg_skill_group": [50, 50], "starCosts": [{}, {}]},
    "6010": {"id": 6010, "quality": 2, "group": 6, "skill": 101, "starCosts": [{}]}}})";
// Level buffs begin at level 100 and star buffs at star 3. The skill list is by slot: slot 1 opens
// at star 2 and slot 2 at star 4.
inline constexpr const char* kNormal = R"({"normal": {"slgHeroBuffLev": 100, "slgHeroBuffStar": 3,
    "slgheroskillunlock": [2, 4, 6]}})";
// Each list belongs to one buff id and holds a value per step from the unlock on. Id 11 is in both
// tables so that its values are summed, 13 is star-only, and 14 is empty to test that it is
// skipped.
inline constexpr const char* kSlgHero = R"({"slg_hero": {"6050": {"id": 6050, "type": 1,
    "effect_lv": {"11": [10, 20, 30], "12": [5], "14": []}, "effect_star": {"11": [1, 2], "13": [7]}}}})";
// One group with three levels. Only the first has an icon, so the level-2 skill shows what an
// absent text gives.
inline constexpr const char* kSkills = R"({"skill_slg": {
    "501": {"id": 501, "group": 50, "level": 1, "extraData": {"icon": "i1"}},
    "502": {"id": 502, "group": 50, "level": 2}, "503": {"id": 503, "group": 50, "level": 3}}})";
// Steps are picked by quality as well as level. The 999 row has another quality and must not enter
// the sums for quality 2, which are 100 + 200 = 300.
inline constexpr const char* kCosts = R"({"slg_skill_cost": [{"id": 1, "lv": 1, "color": 2, "cost_exp": 100},
    {"id": 2, "lv": 2, "color": 2, "cost_exp": 200}, {"id": 3, "lv": 1, "color": 3, "cost_exp": 999}]})";
// ParamType selects the text form: "num" a plain number, "per" a percentage.
inline constexpr const char* kEffects = R"({"slg_effect": {"a": {"ID": "a", "NumId": 11, "ParamType": "num",
    "des": "eff_11", "order": 3}, "b": {"ID": "b", "NumId": 12, "ParamType": "per", "order": 1}}})";

class HeroSlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddRows<JCHero>("hero.json", kHero);
        AddRows<JCNormal>("normal.json", kNormal);
        AddRows<JCSlgHero>("slg_hero.json", kSlgHero);
        AddRows<JCSlgSkill>("skill_slg.json", kSkills);
        AddRows<JCSlgSkillExp>("slg_skill_cost.json", kCosts);
        AddRows<JCSlgEffect>("slg_effect.json", kEffects);
        HeroItemLookups::Install();
        // The table and the row for 6050 must exist before the dereference below. The row is
        // copied into the fixture, so the tests do not depend on the table pointer kept here.
        const auto table = JCManager::Instance()->GetConfig<JCSlgHero>();
        ASSERT_NE(table, nullptr);
        row = *table->GetCfg(6050);
    }

    // Keeps the order of the list, so every comparison checks the sequence of the buffs as well as
    // their values.
    static std::vector<std::pair<int32_t, int32_t>> Pairs(const std::vector<std::shared_ptr<SlgBuffData>>& buffs) {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const auto& b : buffs) {
            out.emplace_back(b->BuffId(), b->BuffValue());
        }
        return out;
    }
    using Pairs_t = std::vector<std::pair<int32_t, int32_t>>;

    eng::test::EngineHarness h;
    EchoTexts texts;  // every key answers itself, so a compared text is never empty
    JCSlgHeroData row;
};

TEST_F(HeroSlgTest, LevelAndStarBuffsStartAtTheirUnlocksAndKeepTheLastEntry) {
    struct Case {
        int32_t level, star;
        Pairs_t levelBuffs, starBuffs;
    };
    // The distance from the unlock picks the entry, and the last one repeats: level 100 takes
    // entry 0 of id 11, 10, while level 150 is far past the end and takes 30. Star 9 likewise
    // takes the second of two values.
    const std::vector<Case> cases = {
        {99, 2, {}, {}},
        {100, 3, {{11, 10}, {12, 5}}, {{11, 1}, {13, 7}}},
        {150, 9, {{11, 30}, {12, 5}}, {{11, 2}, {13, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        HeroSlgData slg(row);
        slg.SetServerData(c.level, c.star, 2);
        EXPECT_EQ(Pairs(slg.LevelBuff()), c.levelBuffs) << "the empty list of 14 is skipped";
        EXPECT_EQ(Pairs(slg.StarBuff()), c.starBuffs);
        EXPECT_EQ(slg.LevelBuffUnlock(), c.level >= 100);
        EXPECT_EQ(slg.StarBuffUnlock(), c.star >= 3);
    }
}

TEST_F(HeroSlgTest, AllBuffsSumSharedIdsOnCopiesAndKeepStarOnlyBuffsThemselves) {
    HeroSlgData slg(row);
    // One step past both unlocks, so id 11 gives 20 from the level and 2 from the star, 22
    // together.
    slg.SetServerData(101, 4, 2);
    const auto all = slg.AllBuffData();
    EXPECT_EQ(Pairs(all), (Pairs_t{{11, 22}, {12, 5}, {13, 7}}));
    EXPECT_EQ(Pairs(slg.LevelBuff()), (Pairs_t{{11, 20}, {12, 5}})) << "the level buff keeps its own value";
    EXPECT_NE(all[0], slg.LevelBuff()[0]) << "a copy";
    // Both objects share one record yet report 22 and 20, so the sum has to live in the copy.
    // Written to the record, it would change the level buff too, and grow on every call.
    EXPECT_EQ(all[0]->ServerData(), slg.LevelBuff()[0]->ServerData()) << "sharing the record";
    EXPECT_EQ(all[2], slg.StarBuff()[1]) << "the star buff object itself";
}

TEST_F(HeroSlgTest, SkillsTakeTheirServerEntriesAndCountExperienceByQuality) {
    HeroSlgData slg(row);
    slg.SetServerData(100, 3, 2);
    // Both slots use the same skill group. They exist before any server entry arrives and start at
    // level 1 without experience.
    slg.SetSkillInfo({50, 50}, nullptr);
    ASSERT_EQ(slg.Skills().size(), 2u);
    for (const auto& [slot, skill] : slg.Skills()) {
        EXPECT_EQ(skill->Level(), 1);
        EXPECT_EQ(skill->AllExp(), 0);
    }
    // Each entry is level, then total experience, in slot order. Slots count from 1, so the first
    // entry goes to slot 1.
    const std::vector<std::vector<int32_t>> records = {{0, 35}, {2, 250}};
    slg.SetSkillServerData(&records);
    const auto& first = **slg.Skills().Find(1);
    EXPECT_EQ(first.Level(), 1) << "level 0 counts as 1";
    EXPECT_EQ(first.AllExp(), 35);
    EXPECT_EQ(first.Name(), Localization::GetText("skill_501_name"));
    EXPECT_EQ(first.Icon(), "i1");
    EXPECT_EQ(first.DesByLevel(3), Localization::GetText("skill_503_desc"));
    EXPECT_EQ(first.UnlockStar(), 2);
    const auto& second = **slg.Skills().Find(2);
    EXPECT_EQ(second.Level(), 2);
    // The total of 250 has already paid 100 for the step to level 2, which leaves 150 of the 200
    // that the next step costs.
    EXPECT_EQ(second.Exp(), 150);
    EXPECT_EQ(second.SkillUpExp(), 200);
    EXPECT_EQ(second.MaxLevel(), 3);
    EXPECT_EQ(second.UnlockStar(), 4);
    EXPECT_FALSE(second.IsUnlock()) << "star 3";
    EXPECT_EQ(second.Icon(), "") << "no icon text";
    EXPECT_EQ(second.GetSkillLvByExp(250), 2);
    EXPECT_EQ(second.GetSkillExpByExp(250, 2), 150);
    // Exactly the full cost reaches the top level: 100 + 200 = 300.
    EXPECT_EQ(second.GetSkillLvByExp(300), 3);
    EXPECT_EQ(second.MaxSkillNeedExp(), 300);
}

TEST_F(HeroSlgTest, BuffTextsAsRealNumbersOrPercentages) {
    struct Case {
        int32_t id;
        int64_t value;
        bool decimal;
        const char* text;
    };
    // Percent values are in hundredths: 1237 is 12.37%. 1350 is what proves the cut, since
    // rounding 13.5 would give 14%, while 12.5 could still round to an even 12.
    const std::vector<Case> cases = {
        {11, 1234, false, "1,234"}, {12, 1237, true, "12.37%"},
        {12, 1237, false, "12%"},   {12, 1250, false, "12%"},  // whole percent, cut toward zero
        {12, 1350, false, "13%"},   {99, 500, false, "5%"},    // no effect row: a percentage
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto record = std::make_shared<CJsonSlgBuff>();
        record->buff_type = c.id;
        SlgBuffData buff(c.id, record);
        EXPECT_EQ(buff.StrValue(c.value, c.decimal), c.text);
    }
    auto record = std::make_shared<CJsonSlgBuff>();
    record->buff_value = 3;
    SlgBuffData buff(11, record);
    EXPECT_EQ(buff.Order(), 3);
    EXPECT_EQ(buff.Name(), Localization::GetText("eff_11"));
    buff.AddBuffValue(SlgBuffData(12, record));
    EXPECT_EQ(buff.BuffValue(), 3) << "another id adds nothing";
    buff.SetBuffValue(8);
    // SetBuffValue writes through to the shared record, so every buff built on that record sees
    // the 8.
    EXPECT_EQ(record->buff_value, 8);
    EXPECT_EQ(buff.BuffValue(), 8);
}

TEST_F(HeroSlgTest, AHeroBuildsItsWorldMapDataOnceAndKeepsItCurrent) {
    auto record = std::make_shared<CJsonHero>();
    record->id = 9;
    record->hero_type = 6050;
    record->level = 100;
    record->hero_color = 3;
    // One entry for two slots: the second slot is still created.
    record->slg_skills = {{2, 250}};
    HeroData hero(9, HeroMgr::Instance()->GetHeroConfig(6050), record);
    const auto slg = hero.GetHeroSlgData();
    ASSERT_NE(slg, nullptr);
    EXPECT_EQ(hero.GetHeroSlgData(), slg) << "kept";
    EXPECT_EQ(hero.SlgHeroType(), 1);
    EXPECT_EQ(hero.SlgTypeIcon(), "slg_wuqizhongxin_tanke_cb");
    EXPECT_EQ(hero.GetTypeString(true), "ui_slg_hero_3");
    EXPECT_EQ(hero.GetTypeString(false), "group_name_7");
    ASSERT_EQ(slg->Skills().size(), 2u);
    EXPECT_EQ((*slg->Skills().Find(1))->Level(), 2);
    EXPECT_EQ(Pairs(slg->LevelBuff()), (Pairs_t{{11, 10}, {12, 5}}));

    // A new record object, as a server update brings. The checks below show that the world-map
    // object stays the same while its buffs and skills follow the new values.
    auto newer = std::make_shared<CJsonHero>(*record);
    newer->level = 150;
    newer->slg_skills = {{3, 300}};
    hero.SetServerData(newer);
    EXPECT_EQ(hero.GetHeroSlgData(), slg);
    EXPECT_EQ(Pairs(slg->LevelBuff()), (Pairs_t{{11, 30}, {12, 5}}));
    EXPECT_EQ((*slg->Skills().Find(1))->Level(), 3);
    // The smaller bound counts: 3 x 20 = 60 is below 100.
    EXPECT_TRUE(hero.IsUnlockSlg()) << "level 150 >= min(100, 3 * 20)";
    EXPECT_TRUE(hero.IsUnlockSlgSkill()) << "level 150 >= 2 * 20";

    // Type 6010 has no world-map row, so there is no world-map data and the type, icon and text
    // fall back to general ones. The null record reads as level 1.
    HeroData rowless(8, HeroMgr::Instance()->GetHeroConfig(6010), nullptr);
    EXPECT_EQ(rowless.GetHeroSlgData(), nullptr);
    EXPECT_EQ(rowless.SlgHeroType(), 0);
    EXPECT_EQ(rowless.SlgTypeIcon(), "hero_tanke");
    EXPECT_EQ(rowless.GetTypeString(true), "group_name_6");
    EXPECT_FALSE(rowless.IsUnlockSlg()) << "level 1";
}

}  // namespace
}  // namespace wendle::test
