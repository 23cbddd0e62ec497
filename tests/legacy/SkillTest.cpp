// Hero skills and timed statuses: the skill set-up, the cooldown gate on the engine clock, the status checks and
// their pruning, and the statuses' effect on an entity's tick and a unit's speed.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/legacy/Item.gen.h"
#include "legacy/CommonUtil.h"
#include "legacy/Game.h"
#include "legacy/Hero.h"
#include "legacy/ISkill.h"
#include "legacy/LegacyRows.h"
#include "legacy/LegacyTestSupport.h"
#include "legacy/SkillStatus.h"

namespace wendle::legacy::test {
namespace {

using T = HV_SKILL_STATUS_TYPE;
using S = HV_STATUS_SOURCE_TYPE;

// Runs skills and statuses against a clock that the tests set by hand. At places the clock and
// Status builds a time window, both counted from the same fixed wall time, so a status is active
// or not purely by comparing two offsets. Skills use that clock to gate repeated firing; the
// status checks use it to match, sum and prune the list a unit carries. The last tests follow
// those sums into a unit's damage per tick and its speed.
class SkillTest : public LegacyTest {
protected:
    /// The engine clock's milliseconds at the tests' wall time.
    const int64_t kNowMs = CommonUtil::MillSecondNow();

    /// Moves the engine clock to `ms` milliseconds after the tests' wall time.
    void At(int64_t ms) { h.time().SetWallUtcMicros(kWallMicros + ms * 1000); }

    /// A status acting from `from` to `to` ms (relative to the tests' wall time).
    std::shared_ptr<SkillStatus> Status(T type, int32_t amount, int64_t from, int64_t to, int32_t sourceId = 0,
                                        S source = S::HV_STATUS_SOURCE_TYPE_NORMAL) const {
        auto s = std::make_shared<SkillStatus>();
        s->statusType = type;
        s->m_sAmount = amount;
        // Both ends count from the fixed kNowMs and not from the current clock, so a status may be
        // built before or after a call to At.
        s->startTime = kNowMs + from;
        s->endTime = kNowMs + to;
        s->m_nSourceId = sourceId;
        s->m_eSourceType = source;
        return s;
    }

    MilitaryUnit unit;
};

TEST_F(SkillTest, InitSkillTakesTheDamageShareAndTheOwnersCooldown) {
    eng::test::TempDir dir;
    LoadToolRows(dir, "[" + ToolItem(7001, R"([{"strName": "static"}])") + "," +
                          ToolItem(6001, R"([{"strName": "static"}])") + "]");
    // One share per skill level, in hundredths: level 2 takes the second entry, 333.
    Row(7001)->dpsRate = {150, 333};
    // The cooldown is set on the owner's row 6001, not on the skill's row 7001. It is in seconds
    // there, and InitSkill stores 5 as 5000 milliseconds.
    Row(6001)->skillCD = 5;
    Hero owner;
    owner.ItemConfig = Row(6001);
    owner.m_Damage = 101;

    ISkill skill;
    skill.InitSkill(7001, &owner, 2);
    EXPECT_EQ(skill.SkillType, 7001);
    EXPECT_EQ(skill.SkillLevel, 2);
    EXPECT_EQ(skill.m_secLevel, 2);
    EXPECT_EQ(skill.m_pOwnerHero, &owner);
    EXPECT_EQ(skill.m_sName, "skillname_7001");
    EXPECT_EQ(skill.m_sDesc, "skilldesc_7001");
    EXPECT_EQ(skill.m_secDamage, 337) << "101 x 333 = 33633, a hundredth rounded up";
    EXPECT_EQ(skill.m_secSkillCD, 5000);

    // Damage, cooldown and texts come from InitSkill; this call sets the type and SkillLevel and
    // leaves m_secLevel at 2.
    skill.InitSkillTypeAndLevel(7002, 4);
    EXPECT_EQ(skill.SkillType, 7002);
    EXPECT_EQ(skill.SkillLevel, 4);
    EXPECT_EQ(skill.m_secLevel, 2) << "only the identity changes";
}

TEST_F(SkillTest, OnFireGatesByTheCooldownOnTheEngineClock) {
    ISkill skill;
    skill.m_secSkillCD = 5000;
    skill.OnUnitEnter();
    At(0);
    EXPECT_TRUE(skill.OnFire()) << "the first use after entering";
    // One millisecond short of the cooldown. The refused use must not restart it, or the use at
    // 5000 would be refused as well.
    At(4999);
    EXPECT_FALSE(skill.OnFire());
    At(5000);
    EXPECT_TRUE(skill.OnFire());
    At(5001);
    EXPECT_FALSE(skill.OnFire()) << "the use at 5000 restarted the cooldown";
    // The clock still stands at 5001, 1 ms after the last use, so only the entry can have lifted
    // the gate.
    skill.OnUnitEnter();
    EXPECT_TRUE(skill.OnFire()) << "entering again allows a use at once";

    ISkill free;
    EXPECT_TRUE(free.OnFire());
    EXPECT_TRUE(free.OnFire()) << "no cooldown, no gate";
}

TEST_F(SkillTest, SetTimeActsFromNowForTheGivenLength) {
    At(100);
    SkillStatus s;
    s.SetTime(3000);
    EXPECT_EQ(s.StartTime(), kNowMs + 100);
    EXPECT_EQ(s.EndTime(), kNowMs + 3100);
    EXPECT_TRUE(s.IsActive(kNowMs + 100));
    EXPECT_TRUE(s.IsActive(kNowMs + 3100)) << "the end is inclusive";
    EXPECT_FALSE(s.IsActive(kNowMs + 3101));
    EXPECT_FALSE(s.IsActive(kNowMs + 99));

    // CheckStatus does not match a status of amount 0, so the copy given to the unit needs an
    // amount before its time window can be tested.
    s.m_sAmount = 10;
    s.statusType = T::HV_SKILL_STATUS_BLOCK;
    unit.skillStatus.push_back(std::make_shared<SkillStatus>(s));
    At(3100);
    EXPECT_TRUE(SkillStatus::CheckStatus(T::HV_SKILL_STATUS_BLOCK, &unit, 0, S::HV_STATUS_SOURCE_TYPE_NORMAL));
    At(3101);
    EXPECT_FALSE(SkillStatus::CheckStatus(T::HV_SKILL_STATUS_BLOCK, &unit, 0, S::HV_STATUS_SOURCE_TYPE_NORMAL));
    EXPECT_TRUE(unit.skillStatus.empty()) << "the ended status is pruned";
}

TEST_F(SkillTest, CheckStatusMatchesKindSourceAndTime) {
    // In a query, source id 0 and source type NORMAL act as wildcards, while other values must
    // equal those of the status. Kind, time window and a non-zero amount must fit in every case.
    struct Case {
        const char* name;
        std::shared_ptr<SkillStatus> status;
        int32_t sourceId;
        S sourceType;
        bool expected;
    };
    const T kind = T::HV_SKILL_STATUS_INVINCIBLE;
    const std::vector<Case> cases = {
        {"source id 0 accepts any source id", Status(kind, 5, 0, 10, 42), 0, S::HV_STATUS_SOURCE_TYPE_NORMAL, true},
        {"the same source id", Status(kind, 5, 0, 10, 42), 42, S::HV_STATUS_SOURCE_TYPE_NORMAL, true},
        {"another source id", Status(kind, 5, 0, 10, 42), 7, S::HV_STATUS_SOURCE_TYPE_NORMAL, false},
        {"normal accepts any source type", Status(kind, 5, 0, 10, 1, S::HV_STATUS_SOURCE_TYPE_TALENT), 0,
         S::HV_STATUS_SOURCE_TYPE_NORMAL, true},
        {"the same source type", Status(kind, 5, 0, 10, 1, S::HV_STATUS_SOURCE_TYPE_TALENT), 0,
         S::HV_STATUS_SOURCE_TYPE_TALENT, true},
        {"another source type", Status(kind, 5, 0, 10, 1, S::HV_STATUS_SOURCE_TYPE_TALENT), 0,
         S::HV_STATUS_SOURCE_TYPE_SKILL, false},
        {"another kind", Status(T::HV_SKILL_STATUS_BLOCK, 5, 0, 10), 0, S::HV_STATUS_SOURCE_TYPE_NORMAL, false},
        {"not started", Status(kind, 5, 1, 10), 0, S::HV_STATUS_SOURCE_TYPE_NORMAL, false},
        {"amount 0", Status(kind, 0, 0, 10), 0, S::HV_STATUS_SOURCE_TYPE_NORMAL, false},
    };
    // Offset 0 is the inclusive start of the 0 to 10 windows, while the status starting at 1 is
    // still one millisecond away.
    At(0);
    for (const Case& c : cases) {
        // A new target for each case, because a check without a match may prune the list.
        MilitaryUnit target;
        target.skillStatus.push_back(c.status);
        EXPECT_EQ(SkillStatus::CheckStatus(kind, &target, c.sourceId, c.sourceType), c.expected) << c.name;
    }
    EXPECT_FALSE(SkillStatus::CheckStatus(kind, nullptr, 0, S::HV_STATUS_SOURCE_TYPE_NORMAL));
    EXPECT_FALSE(SkillStatus::CheckStatus(kind, &unit, 0, S::HV_STATUS_SOURCE_TYPE_NORMAL)) << "no statuses";
}

TEST_F(SkillTest, CheckStatusPrunesInactiveAndEmptyStatusesOnlyWhenNothingMatches) {
    const T kind = T::HV_SKILL_STATUS_DAMAGE_MISS;
    const auto ended = Status(kind, 5, -10, -1);
    const auto empty = Status(T::HV_SKILL_STATUS_BLOCK, 0, 0, 10);
    const auto other = Status(T::HV_SKILL_STATUS_BLOCK, 5, 0, 10);
    const auto match = Status(kind, 5, 0, 10);
    At(0);
    // Ended statuses stand both before and after the match, so the size of 5 shows that neither
    // side of it is pruned.
    unit.skillStatus = {ended, nullptr, empty, match, Status(kind, 5, -10, -1)};
    EXPECT_TRUE(SkillStatus::CheckStatus(kind, &unit, 0, S::HV_STATUS_SOURCE_TYPE_NORMAL));
    EXPECT_EQ(unit.skillStatus.size(), 5u) << "a match prunes nothing";

    // Without a match the ended and the amount 0 statuses go. The null entry stays, so code that
    // walks this list has to expect nulls, and the remaining entries keep their order.
    unit.skillStatus = {ended, nullptr, empty, other};
    EXPECT_FALSE(SkillStatus::CheckStatus(kind, &unit, 0, S::HV_STATUS_SOURCE_TYPE_NORMAL));
    ASSERT_EQ(unit.skillStatus.size(), 2u);
    EXPECT_EQ(unit.skillStatus[0], nullptr);
    EXPECT_EQ(unit.skillStatus[1], other);
}

TEST_F(SkillTest, CheckAmountSumsTheActiveStatusesAsAFraction) {
    const T kind = T::HV_SKILL_STATUS_ATTACK_SPEED_RATE;
    At(0);
    const auto zero = Status(kind, 0, 0, 10);
    // Only 200 and 300 count: 500 / 1000 = 0.5. The 700 has ended and the 400 is of another kind.
    // Source id 9 does not matter, as CheckAmount takes no source id.
    unit.skillStatus = {Status(kind, 200, 0, 10), Status(kind, 300, -5, 5, 9), Status(kind, 700, -10, -1),
                        Status(T::HV_SKILL_STATUS_BLOCK, 400, 0, 10), zero};
    EXPECT_FLOAT_EQ(SkillStatus::CheckAmount(kind, &unit, S::HV_STATUS_SOURCE_TYPE_NORMAL), 0.5f);
    // This pruning differs from that of CheckStatus: it happens although statuses matched, and it
    // spares those of amount 0.
    EXPECT_EQ(unit.skillStatus.size(), 4u) << "only the ended status goes; an active one of amount 0 stays";

    unit.skillStatus = {Status(kind, 200, 0, 10, 0, S::HV_STATUS_SOURCE_TYPE_SKILL),
                        Status(kind, 300, 0, 10, 0, S::HV_STATUS_SOURCE_TYPE_TALENT)};
    // A source type other than NORMAL filters the sum, so the 200 from SKILL is left out and 300 /
    // 1000 remains.
    EXPECT_FLOAT_EQ(SkillStatus::CheckAmount(kind, &unit, S::HV_STATUS_SOURCE_TYPE_TALENT), 0.3f);
    EXPECT_FLOAT_EQ(SkillStatus::CheckAmount(kind, nullptr, S::HV_STATUS_SOURCE_TYPE_NORMAL), 0.0f);
}

TEST_F(SkillTest, GetDamageAnswersEveryHitWithNothing) {
    MilitaryUnit attacker;
    EXPECT_EQ(SkillStatus::GetDamage(50, &attacker, &unit, false), 0);
    // The first call already answered 0 for a unit without statuses, so the 0 here does not depend
    // on this one.
    unit.skillStatus = {Status(T::HV_SKILL_STATUS_INVINCIBLE, 1000, 0, 10)};
    At(0);
    EXPECT_EQ(SkillStatus::GetDamage(50, &attacker, &unit, true), 0);
}

/// Records the damage its tick deals it.
class DamageLog : public MilitaryUnit {
public:
    // Replaces the unit's own handling without calling it: the hit is only recorded, and the
    // answer is 0.
    int32_t Damaged(int32_t damage, Entity* attacker, bool isSplash, bool isRebound, int32_t skillId) override {
        hits.push_back({damage, attacker, isSplash, isRebound, skillId});
        return 0;
    }
    struct Hit {
        int32_t damage;
        Entity* attacker;
        bool isSplash;
        bool isRebound;
        int32_t skillId;
    };
    // Declared after Hit, because a member declaration, unlike a function body, can only use names
    // already declared.
    std::vector<Hit> hits;
};

TEST_F(SkillTest, TheTickDealsTheLifeStatusAsDamage) {
    DamageLog target;
    At(0);
    target.Tick(1);
    EXPECT_TRUE(target.hits.empty()) << "no status, no damage";
    // The tick adds the amounts up and deals them as one hit without an attacker: (1500 + 1000) /
    // 1000 = 2.5, passed on as the whole number 2.
    target.skillStatus = {Status(T::HV_SKILL_STATUS_INTERVAL_LIFE_MODIFY, 1500, 0, 10),
                          Status(T::HV_SKILL_STATUS_INTERVAL_LIFE_MODIFY, 1000, 0, 10)};
    target.Tick(1);
    ASSERT_EQ(target.hits.size(), 1u);
    EXPECT_EQ(target.hits[0].damage, 2) << "2.5 truncated";
    EXPECT_EQ(target.hits[0].attacker, nullptr);
    EXPECT_FALSE(target.hits[0].isSplash);
    EXPECT_FALSE(target.hits[0].isRebound);
    EXPECT_EQ(target.hits[0].skillId, 1);
    // The windows end at 10 inclusive, so 11 is the first millisecond without a status. The count
    // stays at the one hit recorded earlier.
    At(11);
    target.Tick(1);
    EXPECT_EQ(target.hits.size(), 1u) << "ended statuses deal nothing";
}

TEST_F(SkillTest, TheAttackSpeedRateScalesTheMoveSpeed) {
    Game::Init();
    // The speed after one tick is 1.0 without a bonus and is scaled by 1 + amount / 1000: 500
    // gives 1.5 and -400 gives 0.6. For -2000 the factor would be -1, and the speed stops at 0
    // instead of turning negative.
    struct Case {
        int32_t amount;
        float speed;
    } cases[] = {{0, 1.0f}, {500, 1.5f}, {-400, 0.6f}, {-2000, 0.0f}};
    for (const Case& c : cases) {
        // A new unit for each case, so that the speed reached in one tick does not carry over into
        // the next case.
        auto u = std::make_shared<MilitaryUnit>();
        u->Type = 314;
        u->ItemConfig = std::make_shared<Item>();
        u->ItemConfig->turningAngle = 360;
        u->ItemConfig->acceleration = 10;
        u->MaxSpeed = 100;
        u->eBehavior = UNIT_BEHAVIOR::BEHAVIOR_ATTACK;  // a unit standing by holds still
        u->HasTarget = true;
        // The waypoint is far away and MaxSpeed is 100, so neither arrival nor the speed limit
        // affects the small speeds compared here.
        u->Waypoints = {{5000, 0}};
        u->skillStatus = {Status(T::HV_SKILL_STATUS_ATTACK_SPEED_RATE, c.amount, 0, 10)};
        At(0);
        u->TickFast();
        EXPECT_NEAR(u->Speed, c.speed, 1e-6) << c.amount;
    }
}

}  // namespace
}  // namespace wendle::legacy::test
