// A hero's worth and looks over its rows and record: star attributes, battle values, the skill
// level from skill experience, talents, the power score, type texts and icons, the all-round card
// slots and the book's show time.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCHeroTalent.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "config/tables/TalentData.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "HeroRows.h"
#include "net/records/HeroRecords.gen.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "ui/common/localization/Localization.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// 6020 a material hero; 6050 a vehicle with one damage entry and two hit-point entries; 6060 a
// plasma hero shown from a far-off date; 6010 never shown; 6070 of no unit group; 6080 an aircraft
// and 6090 of group 10, neither shown.
inline constexpr const char* kRows = R"({"hero": {
    "6010": {"id": 6010, "model": 10, "quality": 2, "group": 6, "skill": 101, "starCosts": [{}, {}]},
    "6020": {"id": 6020, "model": 20, "quality": 1, "group": 6, "skill": 7901, "starCosts": [{}, {}],
             "extraData": {"show": "true"}},
    "6050": {"id": 6050, "model": 50, "quality": 2, "group": 7, "skill": 101, "qualityScore": 100,
             "damage": [100], "hp": [1000, 2000], "attackRange": [300], "maxSpeed": [1.5],
             "clipSize": 1, "fireRate": 0, "reloadTime": 1000,
             "starCosts": [{"hp": 5, "range": 7, "speed": 1}, {}, {}, {}, {}, {}, {}, {}, {}, {}],
             "extraData": {"show": "true", "showtime": "2000-01-01 00:00:00"}},
    "6070": {"id": 6070, "quality": 2, "damage": [100], "clipSize": 1, "fireRate": 0, "reloadTime": 0,
             "starCosts": [{}]},
    "6060": {"id": 6060, "model": 60, "quality": 2, "group": 9, "skill": 101, "starCosts": [{}, {}],
             "extraData": {"show": "true", "showtime": "2999-01-01 00:00:00"}},
    "6080": {"id": 6080, "model": 80, "quality": 2, "group": 8, "skill": 101, "starCosts": [{}, {}]},
    "6090": {"id": 6090, "model": 90, "quality": 2, "group": 10, "skill": 101, "starCosts": [{}, {}]}
}})";
// The skill steps are for quality 2 and add up: levels 2, 3 and 4 start at 10, 30 and 60
// experience. The star lists have nine entries, for stars 1 to 9, so star 10 finds none. The
// single 7 is what the material hero of quality 1 gives at star 1.
inline constexpr const char* kPack = R"({"exp": {"eatExp": {"1": [7]}, "skillExp": {"2": [10, 20, 30]},
    "starUpgrade": {"r1": [11, 12, 13, 14, 15, 16, 17, 18, 19], "heroHonor": [21, 22, 23, 24, 25, 26, 27, 28, 29]}}})";
// The two unlock levels are read back as the left slot's 100 and the right slot's 150.
inline constexpr const char* kNormal = R"({"normal": {"herotalentunlockadd4": [0, 0.1],
    "herocardalmightyunlocklv": [100, 150]}})";
inline constexpr const char* kExp = R"({"hero_exp": [0, 100, 200, 300]})";
// Level breaks 201 to 211, each costing 50 hero honour and an item that is not honour.
inline const std::string kBreaks = [] {
    std::string rows;
    // Eleven rows. Level 200 lies just below the first, so its score is the base line without any
    // break honour.
    for (int level = 201; level <= 211; ++level) {
        // The comma goes before each row but the first, which keeps the JSON free of a trailing
        // one. The item cost is there to be left out of the score: counted in, ten rows would add
        // floor(0.1 * 10 * 55) = 55 instead of 50.
        rows += (rows.empty() ? "" : ",") + std::string("\"") + std::to_string(level) +
                "\": {\"ID\": " + std::to_string(level) + ", \"group\": 1, \"levelbreak\": " + std::to_string(level) +
                ", \"cost1\": [{\"type\": 9, \"id\": 0, \"number\": 50}, {\"type\": 1, \"id\": 10001, \"number\": 5}]}";
    }
    return R"({"hero_levelbreak": {"1": {)" + rows + "}}}";
}();
// Talent 3 is the one Record gives a hero; 5 serves as the spare and as the rolled one.
inline constexpr const char* kTalents = R"({"herotalent": {"3": {"id": 3}, "5": {"id": 5}}})";
// Skill 101 has three levels. The material hero's 7901 has no row here, which is why its skill has
// to be made up.
inline constexpr const char* kSkills = R"({"skill": [{"id": 101, "level": 1}, {"id": 101, "level": 2},
    {"id": 101, "level": 3}]})";

// Builds heroes by hand from the installed rows and a record, with no login. SetUp must install
// the tables before Hero looks up a config row. The hero and the test share one record object, so
// a test may write to the record later and see the hero's answers change.
class HeroAttributesTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddRows<JCHero>("hero.json", kRows);
        AddRows<JCHeroPack>("hero_pack.json", kPack);
        AddRows<JCNormal>("normal.json", kNormal);
        AddRows<JCHeroExp>("hero_exp.json", kExp);
        AddRows<JCHeroLevelBreak>("hero_levelbreak.json", kBreaks.c_str());
        AddRows<JCHeroTalent>("herotalent.json", kTalents);
        AddRows<JCSkill>("skill.json", kSkills);
    }

    // The defaults give a hero with talent 3 at level 1 and no spare talent. Experience fields are
    // left alone, so a test that needs them sets them itself.
    static std::shared_ptr<CJsonHero> Record(int32_t type, int64_t level, int32_t star = 1) {
        auto record = std::make_shared<CJsonHero>();
        record->id = 9;
        record->hero_type = type;
        record->level = level;
        record->hero_color = star;
        record->talent_type = 3;
        record->talent_level = 1;
        return record;
    }
    static std::shared_ptr<HeroData> Hero(std::shared_ptr<CJsonHero> record) {
        // Read before the record is moved into the hero below.
        const int32_t type = record->hero_type;
        return std::make_shared<HeroData>(9, HeroMgr::Instance()->GetHeroConfig(type), std::move(record));
    }
    static std::shared_ptr<HeroData> Hero(int32_t type, int64_t level, int32_t star = 1) {
        return Hero(Record(type, level, star));
    }
    // Appends a second talent of type 5. Without a call to this, a hero counts as having its
    // second talent locked.
    static void AddSpare(CJsonHero& record, int32_t level) {
        auto spare = std::make_shared<CJsonHeroTalent>();
        spare->type = 5;
        spare->level = level;
        record.spare_talent.push_back(spare);
    }

    eng::test::EngineHarness h;
    EchoTexts texts;  // every key answers itself, so a compared text is never empty
};

TEST_F(HeroAttributesTest, AMaterialHeroHasNoScoreTenSkillLevelsAndAMadeUpSkill) {
    const auto hero = Hero(6020, 1);
    EXPECT_TRUE(hero->IsMaterial());
    EXPECT_EQ(hero->ScoreBase(), 0);
    EXPECT_EQ(hero->Score(), 0);
    EXPECT_EQ(hero->SkillMaxLevel(), 10);
    const JCSkillData* skill = hero->GetHeroSkill();
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->id, 7901);
    EXPECT_EQ(skill->name_, Localization::GetText("skillname_7901"));
    EXPECT_EQ(skill->des_, Localization::GetText("skilldesc_7901", 7)) << "what a star-1 hero of quality 1 gives";
    // Compares addresses: the made-up skill is one object, whichever level is asked for.
    EXPECT_EQ(hero->GetHeroSkillByLv(4), skill) << "the same record at every level";
    EXPECT_FALSE(Hero(6050, 1)->IsMaterial());
}

TEST_F(HeroAttributesTest, TheStarRowIsEachHerosOwnCopy) {
    const auto a = Hero(6050, 1);
    const auto b = Hero(6050, 1);
    // Kept as a reference so that its address can be compared with the other hero's row below.
    const JCHeroStarCosts& attrA = a->StarAttr();
    // The coin and honour come from the first entries of the pack's star lists, the hit points
    // from the hero's own row.
    EXPECT_EQ(attrA.coin, 11);
    EXPECT_EQ(attrA.honor, 21);
    EXPECT_EQ(attrA.hp, 5);
    EXPECT_NE(&attrA, &b->StarAttr());
    // Writing the coin and honour into the shared config row would leak them to other heroes of
    // this type, so the row must still read 0.
    const auto row = HeroMgr::Instance()->GetHeroConfig(6050);
    EXPECT_EQ(row->starCosts[0].coin, 0) << "the config row is unchanged";
    EXPECT_EQ(row->starCosts[0].honor, 0);
    EXPECT_EQ(Hero(6050, 1, 10)->StarAttr().coin, 0) << "no next star at the top star";
}

TEST_F(HeroAttributesTest, BattleValuesFollowLevelStarAndTheSecondTalent) {
    struct Case {
        int64_t level;
        bool spare;
        int32_t damage, dps, health;
    };
    // The star's 5 hit points go on top of the level's entry: 1000 + 5 at level 1, 2000 + 5 at
    // level 2. Level 9 falls back to the last entry, again 2005, while level 0 gives 0 without
    // even the star's 5. Damage has no such fallback: past its single entry it is 0, and the
    // damage per second with it.
    const std::vector<Case> cases = {
        {1, false, 100, 68, 1005},  // (100 * 1) / (1000 + 0 * 1) * 1000 * 0.68
        {1, true, 100, 68, 1105},   // 1005 + trunc(0.1 * 1005)
        {2, false, 0, 0, 2005},     // past the damage table: 0
        {9, false, 0, 0, 2005},     // past the hit-point table: the last entry
        {0, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        auto record = Record(6050, c.level);
        if (c.spare) {
            AddSpare(*record, 1);
        }
        const auto hero = Hero(record);
        EXPECT_EQ(hero->Damage(), c.damage);
        EXPECT_EQ(hero->Dps(), c.dps);
        EXPECT_EQ(hero->Health(), c.health);
    }
    const auto hero = Hero(6050, 1);
    // The row's range of 300 plus 7 from the star; the speed below is 1.5 plus 1.
    EXPECT_EQ(hero->AttackRank(), 307);
    EXPECT_FLOAT_EQ(hero->Spend(), 2.5F);
}

// The row has damage 100 but neither reload nor fire time, so the divisor is 0 + 0 * 1 = 0. The
// result must be 0, not a division by zero.
TEST_F(HeroAttributesTest, DpsWithoutTimePerClipIsZero) { EXPECT_EQ(Hero(6070, 1)->Dps(), 0); }

TEST_F(HeroAttributesTest, TheSkillLevelFollowsTheSkillExperienceSteps) {
    struct Case {
        int64_t exp;
        int32_t level;
        int64_t within;
        int32_t toNext;
    };
    // Columns are total experience, level, experience within the level and the size of its step.
    // At 29 the first step of 10 is used up, leaving 19 of 20. From 60 on all steps are used up:
    // the level stays 4, the surplus keeps growing (1000 - 60 = 940) and the step shown stays at
    // the last one, 30.
    const std::vector<Case> cases = {
        {0, 1, 0, 10},  {9, 1, 9, 10},  {10, 2, 0, 20},     {29, 2, 19, 20},
        {30, 3, 0, 30}, {60, 4, 0, 30}, {1000, 4, 940, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        auto record = Record(6050, 1);
        record->skill_exper_point = c.exp;
        const auto hero = Hero(record);
        EXPECT_EQ(hero->SkillLevel(), c.level);
        EXPECT_EQ(hero->SkillExp(), c.within);
        EXPECT_EQ(hero->SkillUpExp(), c.toNext);
        EXPECT_EQ(hero->GetSkillLvByExp(c.exp), c.level);
        EXPECT_EQ(hero->GetSkillExpByExp(c.exp, c.level), c.within);
    }
    const auto hero = Hero(6050, 1);
    EXPECT_EQ(hero->SkillMaxLevel(), 3);
    // The largest single step, not the sum of 60.
    EXPECT_EQ(hero->MaxSkillNeedExp(), 30);
    EXPECT_EQ(hero->GetSkillUpNeedExp(2), 20);
    ASSERT_NE(hero->GetHeroSkill(), nullptr);
    EXPECT_EQ(hero->GetHeroSkill()->level, 1);
    ASSERT_NE(hero->GetHeroSkillByLv(3), nullptr);
    EXPECT_EQ(hero->GetHeroSkillByLv(3)->level, 3);
    // A hero with neither row nor record must still answer: level 1, a step of 1 and nothing
    // within the level.
    const auto rowless = std::make_shared<HeroData>(0, nullptr, nullptr);
    EXPECT_EQ(rowless->GetSkillLvByExp(100), 1);
    EXPECT_EQ(rowless->GetSkillUpNeedExp(1), 1);
    EXPECT_EQ(rowless->GetSkillExpByExp(100, 2), 0);
}

TEST_F(HeroAttributesTest, TalentsInUseSpareAndRolled) {
    auto record = Record(6050, 1);
    const auto plain = Hero(record);
    EXPECT_FALSE(plain->IsUnlockSecondTalent());
    // Talents in use are numbered from 1, so a hero without a spare answers 1.
    EXPECT_EQ(plain->TalentUsingIndex(), 1);
    EXPECT_EQ(plain->GetHeroSecondTalentSkill(), nullptr);
    ASSERT_NE(plain->GetHeroCurTalent(), nullptr);
    EXPECT_EQ(plain->GetHeroCurTalent()->Id(), 3);

    auto spared = Record(6050, 1);
    AddSpare(*spared, 2);
    // A stored 0 picks the first spare talent, which is reported as number 2.
    spared->talent_index = 0;
    const auto second = Hero(spared);
    EXPECT_EQ(second->TalentUsingIndex(), 2);
    EXPECT_EQ(second->TalentSecondID(), 5);
    EXPECT_EQ(second->TalentSecondLevel(), 2);
    ASSERT_NE(second->GetHeroCurTalent(), nullptr);
    EXPECT_EQ(second->GetHeroCurTalent()->Id(), 5);
    // Changed after the hero was built: the index is read from the record at each call, not kept
    // from the start.
    spared->talent_index = -1;
    EXPECT_EQ(second->TalentUsingIndex(), 1) << "below 0: the first talent";

    EXPECT_EQ(plain->GetHeroUnUseTalentSkill(), nullptr);
    // The same hero answered null just above, so the rolled talent must be looked up afresh once
    // the record has one.
    record->refresh_talent_type = 5;
    record->refresh_talent_level = 2;
    const auto rolled = plain->GetHeroUnUseTalentSkill();
    ASSERT_NE(rolled, nullptr);
    EXPECT_EQ(rolled->Level(), 2);
    plain->ClearHeroUnUseTalentSkill();
    EXPECT_EQ(plain->GetHeroUnUseTalentSkill(), nullptr);
    EXPECT_EQ(plain->TalentMaxLevel(), 5);
}

TEST_F(HeroAttributesTest, TheScoreAddsQualityExperienceTalentsAndBreakHonour) {
    EXPECT_EQ(Hero(6050, 1)->ScoreBase(), 145) << "100 + 0 + 45 for a level-1 talent";
    auto record = Record(6050, 1);
    record->skill_exper_point = 10;
    record->exper_point = 250;
    record->talent_level = 2;
    AddSpare(*record, 5);
    // The last two terms are the talents, which fit 45 * 4^(level - 1): level 2 gives 45 * 4 = 180
    // and the spare at level 5 gives 45 * 256 = 11520. The 100 is the row's quality score.
    EXPECT_EQ(Hero(record)->ScoreBase(), 100 + 30 + 2 + 180 + 11520);
    // Subtracting this leaves just the break honour, so the checks below need not spell out the
    // rest of the score.
    const int64_t at200 = Hero(6050, 200)->ScoreBase();
    EXPECT_EQ(Hero(6050, 210)->ScoreBase() - at200, 50) << "floor(0.1 * 10 rows * 50 honour)";
    // A level far past the table counts its eleven rows and no more: floor(0.1 * 11 * 50) = 55.
    // Stepping through a billion levels would stall the test.
    EXPECT_EQ(Hero(6050, 1000000000)->ScoreBase() - at200, 55) << "eleven rows, no walk over the levels";
    const auto hero = Hero(6050, 210);
    // Scores the hero at level 210 before its record is replaced, so a sum kept from the old level
    // would show up in the check after it.
    EXPECT_EQ(hero->Score(), hero->ScoreBase());
    hero->SetServerData(Record(6050, 205));
    // Rows 201 to 205 count: floor(0.1 * 5 * 50) = 25.
    EXPECT_EQ(hero->ScoreBase() - at200, 25) << "a new level sums its own rows";
}

TEST_F(HeroAttributesTest, TypeTextsIconsSlotsAndTheBook) {
    // Fixes the time between the two show times in the rows, 2000 and 2999, so the result does not
    // depend on the machine's clock.
    Utility::SetServerTime(1767600000);  // 2026
    struct Case {
        int32_t type;
        const char* typeString;
        const char* typeIcon;
        bool canShow;
    };
    // Having a type text does not imply having an icon: groups 6, 7 and 8 have both, 9 and 10 just
    // the text, and a hero without a group has neither. To be shown, a hero needs the "show" entry
    // and, if it has a show time, one that has passed.
    const std::vector<Case> cases = {
        {6010, "group_name_6", "hero_shibing", false},  // no "show"
        {6020, "group_name_6", "hero_shibing", true},   // no show time
        {6050, "group_name_7", "hero_tanke", true},     // shown since 2000
        {6060, "group_name_9", "", false},              // plasma; shown from 2999
        {6080, "group_name_8", "hero_feiji", false},
        {6090, "group_name_10", "", false},
        {6070, "", "", false},  // no group
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const auto hero = Hero(c.type, 1);
        EXPECT_EQ(hero->TypeString(), c.typeString);
        EXPECT_EQ(hero->TypeIcon(), c.typeIcon);
        EXPECT_EQ(hero->CanShow(), c.canShow);
    }
    const auto rowless = std::make_shared<HeroData>(0, nullptr, nullptr);
    EXPECT_EQ(rowless->TypeString(), "");
    EXPECT_EQ(rowless->NormalName(), "null");
    EXPECT_FALSE(rowless->CanShow());
    // Name is the plain name wrapped in a colour tag, so code that needs the bare text must use
    // NormalName.
    EXPECT_EQ(Hero(6050, 1)->Name(), "<color=#00A6DE>" + Hero(6050, 1)->NormalName() + "</color>");

    // Level 120 lies between the two unlock levels, so one slot is open and the other still
    // closed.
    const auto hero = Hero(6050, 120);
    EXPECT_EQ(hero->LeftAllRoundUnlockLevel(), 100);
    EXPECT_EQ(hero->RightAllRoundUnlockLevel(), 150);
    EXPECT_TRUE(hero->IsLeftAllRoundUnlock());
    EXPECT_FALSE(hero->IsRightAllRoundUnlock());
    hero->SetIsOwn(1);
    EXPECT_EQ(hero->IsOwn(), 1);
}

}  // namespace
}  // namespace wendle::test
