// Heroes: the star level and its bonuses from the record, skill experience and levels, the talent, the raised hit
// point of a flying hero, and a revived hero's return in the manager's fast tick.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/legacy/Item.gen.h"
#include "legacy/EntityManager.h"
#include "legacy/Game.h"
#include "legacy/Hero.h"
#include "legacy/ISkill.h"
#include "legacy/LegacyRows.h"
#include "legacy/LegacyTestSupport.h"

namespace wendle::legacy::test {
namespace {

// A green hero row (skill 7001) with three star records.
class HeroTest : public LegacyTest {
protected:
    // Loading has to come first, because Row looks the item up in the loaded configuration. The
    // last four numbers of a star record are damage, hit points, range and speed, as the expected
    // bonuses below show; the records stand for stars 1, 2 and 3 in that order.
    void SetUp() override {
        LoadToolRows(dir, "[" + ToolItem(6001, R"([{"strName": "static"}])") + "]");
        row = Row(6001);
        row->quality = 1;
        row->skillId = 7001;
        row->heroStarList = {{0, 0, 10, 100, 1, 2}, {0, 0, 20, 200, 3, 4}, {0, 0, 30, 300, 5, 6}};
    }

    /// A hero read from `json` (type 6001 unless the text says otherwise).
    static std::shared_ptr<Hero> Read(const std::string& json) {
        // The record is a temporary that lives until the end of this statement, so the raw pointer
        // is good only during PreInitialize.
        auto hero = std::make_shared<Hero>();
        hero->PreInitialize(Record(json).get(), false);
        return hero;
    }

    eng::test::TempDir dir;
    // This is the configuration's own row, not a copy. A test may change it after reading a hero,
    // and the hero sees the change.
    std::shared_ptr<Item> row;
};

TEST_F(HeroTest, TheRecordReadsQualityLevelAndTalent) {
    const auto hero = Read(R"({"id": 5, "t": 6001, "l": 250, "exp": 42, "sexp": 700, "tt": 3, "tl": 2, "rc": 7})");
    EXPECT_EQ(hero->Quality(), 1);
    EXPECT_EQ(hero->Level, 200) << "at most 200";
    EXPECT_EQ(hero->EXP(), 42);
    EXPECT_EQ(hero->GetSkillExp(), 700);
    // 700 is exactly what a green hero needs for level 3; the level is worked out from the
    // experience, as the record carries no skill level.
    EXPECT_EQ(hero->SkillLevel(), 3);
    EXPECT_EQ(hero->TalentType(), 3);
    EXPECT_EQ(hero->TalentLv(), 2);
    EXPECT_EQ(hero->ReliveCd, 7);
    EXPECT_EQ(Read(R"({"id": 5, "t": 6001, "l": 0})")->Level, 1) << "at least 1";
}

TEST_F(HeroTest, StarLevelFromTheRecordAndItsBonuses) {
    struct Case {
        const char* record;
        int32_t star;
        int32_t hpBonus;
        int32_t damageBonus;
        int32_t rangeBonus;
        int32_t speedBonus;
    };
    // Range and speed add up over the stars: star 3 gives 1 + 3 + 5 = 9 and 2 + 4 + 6 = 12. Hit
    // points and damage come from the star's own record and also depend on the level, so 300 and
    // 30 at level 40 become 0 at level 41. Star 1 expects no bonus although its record is filled,
    // and a star of 15 is cut to 10.
    const std::vector<Case> cases = {
        {R"({"id": 1, "t": 6001, "l": 1})", 1, 0, 0, 0, 0},
        {R"({"id": 1, "t": 6001, "l": 1, "q": 0})", 1, 0, 0, 0, 0},
        {R"({"id": 1, "t": 6001, "l": 40, "q": 3})", 3, 300, 30, 9, 12},
        {R"({"id": 1, "t": 6001, "l": 41, "q": 3})", 3, 0, 0, 9, 12},
        {R"({"id": 1, "t": 6001, "l": 20, "q": 2})", 2, 200, 20, 4, 6},
        {R"({"id": 1, "t": 6001, "l": 180, "q": 15})", 10, 0, 0, 9, 12},
    };
    for (const Case& c : cases) {
        const auto hero = Read(c.record);
        EXPECT_EQ(hero->StarLevel(), c.star) << c.record;
        EXPECT_EQ(hero->HPMax, c.hpBonus) << c.record;
        EXPECT_EQ(hero->m_Damage, c.damageBonus) << c.record;
        EXPECT_EQ(hero->AttackRange, c.rangeBonus) << c.record << ": the range of every star up to it";
        EXPECT_EQ(hero->MaxSpeed, c.speedBonus) << c.record;
    }
}

TEST_F(HeroTest, StarPropSumsTheRecordsUpToTheStar) {
    const auto hero = Read(R"({"id": 1, "t": 6001})");
    // The first argument is how many stars to add up, the second selects the property: 1 is range,
    // 2 is speed. Two stars of range give 1 + 3 = 4.
    EXPECT_EQ(hero->GetHeroStarProp(0, 1), 0);
    EXPECT_EQ(hero->GetHeroStarProp(2, 1), 4);
    EXPECT_EQ(hero->GetHeroStarProp(2, 2), 6);
    EXPECT_EQ(hero->GetHeroStarProp(12, 1), 9) << "stars without a record add nothing";
}

/// Counts its set-ups.
class CountingSkill : public ISkill {
public:
    void InitSkill(int32_t skillType, Hero* owner, int32_t level) override {
        // The base class must run too, since it stores the skill type and the owner that are
        // checked at the end of the test.
        ISkill::InitSkill(skillType, owner, level);
        levels.push_back(level);
    }
    std::vector<int32_t> levels;
};

TEST_F(HeroTest, SkillExperienceCrossingALevelSetsTheFirstSkillUpAgain) {
    const auto hero = Read(R"({"id": 1, "t": 6001, "sexp": 0})");
    EXPECT_EQ(hero->SkillLevel(), 2) << "the first column of a green hero is 0";
    auto skill = std::make_unique<CountingSkill>();
    // The reference is taken before the pointer is moved into the hero. The move hands over
    // ownership but leaves the object where it is, so it stays usable while the hero keeps this
    // skill.
    CountingSkill& s = *skill;
    hero->m_pSkill = std::move(skill);

    // The totals run 600, 699, 700, 1000 and 2500. CurSkillExp counts from the start of the
    // current level: level 3 starts at 700 and level 4 at 2200, so 2500 leaves 300. The set-up
    // list grows only on the steps that change the level.
    struct Step {
        int32_t add;
        int32_t level;
        int32_t cur;
        std::vector<int32_t> setUps;
    } steps[] = {
        {600, 2, 600, {}}, {99, 2, 699, {}}, {1, 3, 0, {3}}, {300, 3, 300, {3}}, {1500, 4, 300, {3, 4}},
    };
    for (const Step& step : steps) {
        hero->AddSkillExp(step.add);
        EXPECT_EQ(hero->SkillLevel(), step.level) << hero->GetSkillExp();
        EXPECT_EQ(hero->GetSkillLv(), step.level);
        EXPECT_EQ(hero->CurSkillExp(), step.cur) << hero->GetSkillExp();
        EXPECT_EQ(s.levels, step.setUps) << hero->GetSkillExp();
    }
    EXPECT_EQ(s.SkillType, 7001) << "the row's skill";
    EXPECT_EQ(s.m_pOwnerHero, hero.get());
}

TEST_F(HeroTest, InitTalentCapsTheLevelAndIgnoresTypeZero) {
    // A level of 9 is cut to 5. Type 0 or level 0 is refused as a whole, which leaves the record's
    // talent 1 at level 1 and the second skill in place; an accepted talent removes the skill that
    // was there.
    struct Case {
        int32_t type;
        int32_t lv;
        int32_t storedType;
        int32_t storedLv;
        bool secondSkillKept;
    } cases[] = {{4, 9, 4, 5, false}, {4, 3, 4, 3, false}, {0, 3, 1, 1, true}, {4, 0, 1, 1, true}};
    for (const Case& c : cases) {
        const auto hero = Read(R"({"id": 1, "t": 6001, "tt": 1, "tl": 1})");
        hero->m_pSkill2 = std::make_unique<ISkill>();
        hero->InitTalent(c.type, c.lv);
        EXPECT_EQ(hero->TalentType(), c.storedType) << c.type << " " << c.lv;
        EXPECT_EQ(hero->TalentLv(), c.storedLv) << c.type << " " << c.lv;
        EXPECT_EQ(hero->m_pSkill2 != nullptr, c.secondSkillKept) << c.type << " " << c.lv;
    }
}

TEST_F(HeroTest, AFlyingHeroIsHitAboveItsPosition) {
    const auto hero = Read(R"({"id": 1, "t": 6001})");
    hero->Position = {10, 20};
    EXPECT_EQ(hero->GetHitPoint().y, 20.0f);
    row->air = 1;
    // The hit point of a flying hero lies 150 above its position, 20 + 150, and follows the row at
    // the time of the call.
    EXPECT_EQ(hero->GetHitPoint().y, 170.0f);
}

TEST_F(HeroTest, ADeadHeroWithNoCountdownIsBackAndTickedInTheSameFastTick) {
    Game::Init();
    EntityManager& m = *Game::EntityMgr();
    // A turning angle of 360 lets the hero finish its half turn within the single tick below.
    row->turningAngle = 360;
    const auto hero = Read(R"({"id": 1, "t": 6001, "rc": 0})");
    hero->IsAttached = true;
    hero->SetTargetPoint(-100, 0);  // straight behind it: a tick turns it round
    const auto waiting = Read(R"({"id": 2, "t": 6001, "rc": 4})");
    m.m_arrDeadHeros = {hero, waiting};
    // The manager has to bring heroes back before it ticks the living ones; in the other order the
    // hero would return but keep its old angle until the next tick.
    m.TickFast(0.1f);
    ASSERT_EQ(m.GetHeroes().size(), 1u);
    // The same object goes back into the list, so pointers held elsewhere still refer to the hero.
    EXPECT_EQ(m.GetHeroes()[0], hero);
    EXPECT_NEAR(hero->Angle, 180.0f, 1e-3) << "it took its step in the same tick";
    ASSERT_EQ(m.m_arrDeadHeros.size(), 1u);
    EXPECT_EQ(m.m_arrDeadHeros[0], waiting);
}

/// Counts entering and leaving.
class EnterExitSkill : public ISkill {
public:
    void OnUnitEnter() override { ++enters; }
    void OnUnitExit() override { ++exits; }
    int enters = 0;
    int exits = 0;
};

TEST_F(HeroTest, TheSkillsHearTheHeroEnterAndLeaveOnce) {
    const auto hero = Read(R"({"id": 1, "t": 6001})");
    hero->m_pSkill2 = std::make_unique<EnterExitSkill>();  // the first slot stays empty and is skipped
    auto& s = static_cast<EnterExitSkill&>(*hero->m_pSkill2);
    // Attach and Detach are each called twice to show that the repeated call does not reach the
    // skill; the counters would otherwise stand at 2.
    hero->Attach();
    hero->Attach();
    EXPECT_TRUE(hero->IsAttached);
    EXPECT_EQ(s.enters, 1);
    hero->Detach();
    hero->Detach();
    EXPECT_FALSE(hero->IsAttached);
    EXPECT_EQ(s.exits, 1);
}

}  // namespace
}  // namespace wendle::legacy::test
