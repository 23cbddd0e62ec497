// Exclusive equipment against the in-process local server: levels and stars, score and skills,
// placeholders, activation and upgrade checks, the weekly count, the comparison rows and their
// texts, the three requests and their tips, and the hero's score and skill.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/BagMgr.h"
#include "base/buildings/BuildingMgr.h"
#include "config/tables/JCHeroEquipSpecialLv.gen.h"
#include "config/tables/TalentData.h"
#include "EquipmentRows.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/equipment/HeroSpecialEquipAttrData.h"
#include "heroes/equipment/HeroSpecialEquipData.h"
#include "heroes/HeroData.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/HeroMgr.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakePlayerServices.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

class HeroSpecialEquipTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddEquipmentRows();
        BagMgr::Install();
        HeroItemLookups::Install();
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide
        ASSERT_TRUE(net.Start("hero_equipment.json"));
        net.Plug<BuildingMgr>();
        net.Plug<PropMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
        equips = HeroEquipMgr::Instance();
    }

    /// A piece of hero type 6010 at `level` with skill index `idx`, not stored.
    std::shared_ptr<HeroSpecialEquipData> At(int32_t level, int32_t idx = 0) {
        // The piece is made by the manager's own factory but not put among the owned ones, so a
        // test can ask about a level without touching the stored 6010. The id is the hero type,
        // the key under which exclusive pieces are kept.
        auto record = std::make_shared<CJsonHeroEquip>();
        record->id = 6010;
        record->equip_type = 2;
        record->level = level;
        record->skill_idx = idx;
        return equips->CreateSpecialEquipData(6010, record);
    }
    static void SetWeekUsed(std::optional<int32_t> used) {
        auto week = std::make_shared<CJsonVar>();
        week->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
        if (used) {
            week->values->InsertOrAssign(6, *used);
        } else {
            // The case without a used count still has a filled map: an entry stands under another
            // key, so what is tried is a missing entry 6 and not an empty map.
            week->values->InsertOrAssign(5, 1);
        }
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("g_week", week);
    }

    eng::test::EngineHarness h;
    LocalServerLogin net{h};
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
    HeroEquipMgr* equips = nullptr;
    EquipmentTexts texts;
};

TEST_F(HeroSpecialEquipTest, TheOwnedPieceReadsItsLevelRowsSkillsAndTexts) {
    const auto owned = equips->GetHeroSpecialEquip(6010);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned, *equips->SpecialEquip().Find(6010)) << "the owned piece itself";
    EXPECT_EQ(owned->ID, 6010);
    EXPECT_EQ(owned->HeroTypeId(), 6010);
    EXPECT_EQ(owned->Quality, 4);
    EXPECT_EQ(owned->Level(), 12);
    EXPECT_EQ(owned->Star(), 1);
    EXPECT_EQ(owned->MaxLevel(), 121) << "122 rows, levels 0 to 121";
    EXPECT_EQ(owned->MaxStar(), 10);
    EXPECT_EQ(owned->EquipScore(), 120);
    EXPECT_EQ(owned->Icon(), "hero_sp_weapon_icon_6010");
    EXPECT_EQ(owned->BigIcon(), "hero_sp_weapon_big_icon_6010");
    EXPECT_EQ(owned->Name(), Localization::GetText("hero_special_equip_name_6010"));
    EXPECT_EQ(owned->Des(), Localization::GetText("hero_special_equip_desc_6010"));
    EXPECT_FALSE(owned->IsCanUp());
    EXPECT_FALSE(owned->IsCanStarUp());
    const auto talents = owned->Talents();
    ASSERT_NE(talents, nullptr);
    // Two skills are configured, and the one without a talent row is left out of this list.
    // SelectSkillId below still returns 9102 for index 1, so a skill index counts through the
    // configured ids and must not be used on Talents.
    ASSERT_EQ(talents->size(), 1u) << "9102 has no talent row";
    EXPECT_EQ((*talents)[0]->Id(), 9101);
    EXPECT_EQ((*talents)[0]->Level(), 1);
    EXPECT_EQ(owned->Talents(), talents) << "kept";
    EXPECT_EQ(owned->GetLvData(500), owned->GetLvData(121)) << "the last row beyond the top";
    EXPECT_EQ(owned->GetCost(3)->id, 13001);

    struct Skill {
        int32_t idx, selected;
    };
    // Indices 2 and -1 lie outside the two skills and select 0, while SkillIdx hands back the raw
    // index. A caller that wants a usable skill has to look at the id.
    for (const Skill s : {Skill{0, 9101}, Skill{1, 9102}, Skill{2, 0}, Skill{-1, 0}}) {
        SCOPED_TRACE(s.idx);
        const auto piece = At(12, s.idx);
        EXPECT_EQ(piece->SelectSkillId(), s.selected);
        EXPECT_EQ(piece->SkillIdx(), s.idx);
    }
}

TEST_F(HeroSpecialEquipTest, StarsFormEveryElevenLevels) {
    struct Case {
        int32_t level, star;
    };
    // From level 1 on, the star is (level - 1) / 11 in whole numbers: 11 gives 10 / 11 = 0, 12
    // gives 11 / 11 = 1, 22 gives 21 / 11 = 1, 23 gives 22 / 11 = 2, and the top level 121 gives
    // 120 / 11 = 10.
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{11, 0}, Case{12, 1}, Case{22, 1}, Case{23, 2}, Case{121, 10}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(At(c.level)->Star(), c.star);
    }
}

TEST_F(HeroSpecialEquipTest, APlaceholderIsNewOnEveryCallAndAHeroTypeWithoutRowsHasNoPiece) {
    const auto a = equips->GetHeroSpecialEquip(6030);
    const auto b = equips->GetHeroSpecialEquip(6030);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b) << "not stored";
    EXPECT_EQ(a->ID, 0);
    EXPECT_EQ(a->HeroID(), 6030);
    EXPECT_EQ(a->HeroTypeId(), 6030);
    EXPECT_EQ(a->LocalCfg(), nullptr) << "6030 names no exclusive piece";
    EXPECT_EQ(a->Talents(), nullptr);
    EXPECT_EQ(a->SelectSkillId(), 0);
    EXPECT_EQ(a->SkillIdx(), -1);
    EXPECT_EQ(a->Level(), 0);
    // The top level is the number of rows less one: 122 rows give 121 and none give -1. Level 0 is
    // then above MaxLevel, which code comparing the two has to allow for.
    EXPECT_EQ(a->MaxLevel(), -1) << "no level rows";
    EXPECT_EQ(a->MaxStar(), 0);
    EXPECT_EQ(a->EquipScore(), 0);
    EXPECT_EQ(a->GetLvData(0), nullptr);
    EXPECT_FALSE(a->IsCanActive());
    EXPECT_TRUE(a->GetCompareAttrData(0).empty());

    auto record = std::make_shared<CJsonHeroEquip>();
    record->id = 6040;
    // The hero row of 6040 names an exclusive row that does not exist, which gives no piece. That
    // differs from 6030, which names none and still gets a placeholder.
    EXPECT_EQ(equips->CreateSpecialEquipData(6040, record), nullptr) << "its exclusive row is missing";
    EXPECT_EQ(equips->CreateSpecialEquipData(6999, record), nullptr) << "no hero row";
}

TEST_F(HeroSpecialEquipTest, ActivationAndUpgradesNeedTheLevelTheCostAndTheWeeksUpgrades) {
    // Built by hand as the not yet owned piece of 6010, since asking the manager for 6010 returns
    // the owned one at level 12, which can no longer be activated.
    HeroSpecialEquipData fresh(0, equips->GetHeroSpecialCfg(70001), 6010);
    EXPECT_TRUE(equips->CheckHeroSpActive(6010)) << "hero 1001 is at level 50, 40 needed";
    EXPECT_FALSE(equips->CheckHeroSpActive(6030)) << "at level 10";
    EXPECT_TRUE(fresh.IsCanActive()) << "level 0 and one 13001 owned";

    EXPECT_EQ(equips->GetSpWeekTotalTimes(), 5);
    EXPECT_EQ(equips->GetSpWeekRemainTimes(), 0) << "7 of 5 used";
    const auto owned = equips->GetHeroSpecialEquip(6010);
    EXPECT_FALSE(owned->IsCanUpgrade()) << "no upgrade left this week";
    struct Case {
        std::optional<int32_t> used;
        int32_t left;
    };
    // 5 - 2 leaves 3, a week without an entry counts as 0 used and leaves 5, and 5 - 5 leaves 0.
    // The 7 used above would make -2, but the remainder stops at 0.
    for (const Case c : {Case{2, 3}, Case{std::nullopt, 5}, Case{5, 0}}) {
        SetWeekUsed(c.used);
        EXPECT_EQ(equips->GetSpWeekRemainTimes(), c.left);
    }
    // Upgrades are open again from here, so the two refusals at the end come from the level and
    // not from the week. The same owned object was refused above, so the weekly count is read at
    // the call and not kept in the piece.
    SetWeekUsed(2);
    EXPECT_TRUE(owned->IsCanUpgrade());
    EXPECT_FALSE(owned->IsCanActive()) << "already active";
    EXPECT_FALSE(At(121)->IsCanUpgrade()) << "at the top level";
    EXPECT_FALSE(At(0)->IsCanUpgrade()) << "not active";
}

TEST_F(HeroSpecialEquipTest, TheComparisonRowsShowBothLevelsAndEmptyMissingWorldMapRows) {
    const auto piece = At(12);
    // The piece owns this list and refills it on each call, so rows and the slg helper show the
    // latest call. Code that needs the values of an earlier one has to copy them, and the
    // reference must not outlive the piece.
    const auto& rows = piece->GetCompareAttrData(11);
    ASSERT_EQ(rows.size(), HeroSpecialEquipData::kCompareRows);
    EXPECT_EQ(rows[0].AbilityId(), 1);
    // The ability values checked here are the level plus a tenth of the row index: row 0 at level
    // 11 is 11.0, row 6 at level 12 is 12.6 and row 3 at level 121 is 121.3.
    EXPECT_FLOAT_EQ(rows[0].CurValue, 11.0F);
    EXPECT_FLOAT_EQ(rows[6].NextValue, 12.6F);
    EXPECT_EQ(rows[6].Level, 11);
    struct Slg {
        int32_t effect;
        float cur, next;
    };
    const auto slg = [&](size_t i) { return Slg{rows[i].SlgEffectId(), rows[i].CurValue, rows[i].NextValue}; };
    const auto same = [](Slg a, Slg b) { return a.effect == b.effect && a.cur == b.cur && a.next == b.next; };
    EXPECT_TRUE(same(slg(7), {501, 30, 40}));
    EXPECT_TRUE(same(slg(8), {502, 45, 50}));
    EXPECT_TRUE(rows[7].TagSlg);

    EXPECT_EQ(&piece->GetCompareAttrData(12), &rows) << "the same list each call";
    // The next level decides which effects are shown. Level 13 has just 501, which goes from 40 to
    // 60, so 502 drops out although level 12 gives it 50.
    EXPECT_TRUE(same(slg(7), {501, 40, 60})) << "one entry fills row 7";
    EXPECT_TRUE(same(slg(8), {0, 0, 0})) << "and empties row 8";
    (void)piece->GetCompareAttrData(11);
    (void)piece->GetCompareAttrData(13);
    // The call for level 11 in between fills both rows again. Without it row 8 would be empty
    // already, and the check would not show that the call for 13 clears it.
    EXPECT_TRUE(same(slg(7), {0, 0, 0})) << "a next level without world-map effects empties both";
    EXPECT_TRUE(same(slg(8), {0, 0, 0}));

    (void)piece->GetCompareAttrData(121);
    EXPECT_FLOAT_EQ(rows[3].CurValue, rows[3].NextValue) << "at the top the next level is the top";
    EXPECT_FLOAT_EQ(rows[3].CurValue, 121.3F);
}

TEST_F(HeroSpecialEquipTest, ValueTextsArePercentagesOrRoundedAmounts) {
    struct Case {
        const char* what;
        bool slg;
        int32_t id;
        float value;
        const char* text;
        bool real;
    };
    // Battle percentages are fractions, so 0.125 becomes 12.5%. World-map ones are in hundredths
    // of a percent, so 250 becomes 2.5%. Trailing zeros are dropped, as in 50%.
    const Case cases[] = {
        {"a battle percentage", false, 1, 0.125F, "12.5%", false},
        {"a world-map percentage", true, 501, 250, "2.5%", false},
        {"a fixed battle amount rounds half to even", false, 2, 2.5F, "2", true},
        {"and up from an odd one", false, 2, 3.5F, "4", true},
        {"a plain world-map number", true, 502, 45, "45", true},
        {"no effect row: a battle percentage", false, 0, 0.5F, "50%", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeroSpecialEquipAttrData row;
        row.TagSlg = c.slg;
        if (c.slg) {
            row.SetSlgEffectId(c.id);
        } else {
            row.SetAbilityId(c.id);
        }
        EXPECT_EQ(row.IsRealValue(), c.real);
        EXPECT_EQ(row.AttrValue2Str(c.value), c.text);
    }
    HeroSpecialEquipAttrData row;
    row.SetAbilityId(1);
    EXPECT_EQ(row.AttrLabel(), Localization::GetText("effect_short_1"));
    row.SetAbilityId(2);
    EXPECT_EQ(row.EffectData()->id, 2) << "a new id empties the cache";
    row.TagSlg = true;
    row.SetSlgEffectId(501);
    EXPECT_EQ(row.AttrLabel(), Localization::GetText("slg_des_501"));
    HeroSpecialEquipAttrData none;
    EXPECT_EQ(none.AttrLabel(), "");
}

TEST_F(HeroSpecialEquipTest, RequestsShowTheirTipsOnSuccessOnly) {
    struct Case {
        std::function<void()> send;
        const char* command;
        const char* body;
        const char* tip;
    };
    // The flag of ReqEquipSpUpgradeStar is not sent, as both bodies are the same; it picks the tip
    // shown on success. Two rows share that command, which is why the body is read at the count
    // taken before the send.
    const Case cases[] = {
        {[&] { equips->ReqActiveSpecialEquip(6010); }, "game.equipSpActivate", R"({"id":6010})", "equip_activate_06"},
        {[&] { equips->ReqEquipSpUpgradeStar(6010, true); }, "game.equipSpUpgradeStar", R"({"id":6010})",
         "equip_activate_14"},
        {[&] { equips->ReqEquipSpUpgradeStar(6010, false); }, "game.equipSpUpgradeStar", R"({"id":6010})",
         "equip_activate_09"},
        {[&] { equips->ReqEquipSpSwitchSkill(6010, 1); }, "game.equipSpSwitchSkill", R"({"id":6010,"idx":1})",
         "equip_activate_11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        const size_t before = net.Sent(c.command);
        const std::string want = Localization::GetText(c.tip);
        c.send();
        ASSERT_TRUE(net.Pump([&] { return UIPopupTips::tips() == want; }));
        EXPECT_EQ(net.Body(c.command, before), c.body);
    }
    UIPopupTips::Show("before");
    equips->ReqEquipSpSwitchSkill(6010, 0);  // code 3
    // No tip marks the end of a failed request, so the pump waits until the second switch has been
    // sent and is no longer pending.
    ASSERT_TRUE(net.Pump([&] {
        return net.Sent("game.equipSpSwitchSkill") == 2u &&
               !GameConnector::Instance()->Network().IsWaittingMsg("game.equipSpSwitchSkill");
    }));
    EXPECT_EQ(UIPopupTips::tips(), "before") << "a failure shows nothing";
    // The earlier switch to index 1 succeeded, yet the index is still 0, so a success reply must
    // not be taken as the new state.
    EXPECT_EQ(equips->GetHeroSpecialEquip(6010)->SkillIdx(), 0) << "the piece changes only by a push";
    EXPECT_TRUE(locks->added.empty());
}

TEST_F(HeroSpecialEquipTest, TheHerosScoreAddsItsTypesExclusivePieceAndTakesItsSelectedSkill) {
    HeroMgr& heroes = *HeroMgr::Instance();
    const auto withPiece = heroes.GetHeroData(1001);
    EXPECT_EQ(withPiece->SpecialEquipID(), 70001);
    EXPECT_TRUE(withPiece->IsHaveSpecialEquip());
    // 120 is the score of the owned piece at level 12. Hero 1003 below has no such piece and stays
    // at the base score.
    EXPECT_EQ(withPiece->Score(), withPiece->ScoreBase() + 120);
    const auto skill = withPiece->GetSpecialSkill();
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->Id(), 9101);

    const auto without = heroes.GetHeroData(1003);
    EXPECT_FALSE(without->IsHaveSpecialEquip());
    EXPECT_EQ(without->Score(), without->ScoreBase());
    EXPECT_EQ(without->GetSpecialSkill(), nullptr);
}

}  // namespace
}  // namespace wendle::test
