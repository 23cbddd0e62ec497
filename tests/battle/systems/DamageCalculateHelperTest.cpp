// The attack formula: plain attacks, the reduction cap, negative results, damage bonuses by
// both kinds, and two records of one side.
#include <gtest/gtest.h>

#include "battle/systems/DamageCalculateHelper.h"
#include "engine/math/FloatMath.h"

namespace wendle::test {
namespace {

// The identity fields are filled here and the braces value-initialise the rest, so a bonus that a
// test does not set adds nothing. The ids matter once per-unit bonuses are looked up: instanceId 1
// with isAttacker true is what matches a key such as {1, true, incDmg}.
ATKAddition Record(bool isAttacker, ItemGroup group, int32_t itemId, int64_t instanceId) {
    ATKAddition r{};
    r.isAttacker = isAttacker;
    r.group = group;
    r.itemId = itemId;
    r.instanceId = instanceId;
    return r;
}

struct Case {
    const char* name;
    float attackerAtkInc;
    float attackerDmgInc;
    float defenderDmgDec;  // split over the three influences
    float dmgDecMax;
    int32_t atkSource;
    int32_t wantDamage;  // truncated
    int32_t wantAtk;
};

TEST(DamageCalculateHelper, NormalAtkFactors) {
    const Case cases[] = {
        {"no bonuses", 0, 0, 0, 0.7f, 100, 100, 100},
        {"reductions capped", 0, 0, 0.9f, 0.7f, 100, 30, 100},
        {"reductions below the cap", 0, 0, 0.25f, 0.7f, 100, 75, 100},
        {"attack and damage raised", 0.5f, 0.25f, 0, 0.7f, 100, 187, 150},
        {"negative result", 0, -2.0f, 0, 0.7f, 100, -100, 100},
    };
    // Both maps stay empty, so the factors in this test come from the two records alone.
    GroupAdditionMap group;
    SingleAdditionMap single;
    const DamageCalculateHelper helper{&group, &single};
    for (const Case& c : cases) {
        ATKAddition a = Record(true, ItemGroup::ArmyInfantry, 301, 1);
        ATKAddition t = Record(false, ItemGroup::GunTurret, 20, 2);
        a.additionByBuff.atkInc = c.attackerAtkInc;
        a.additionByEffect.dmgInc = c.attackerDmgInc;
        // A half and two quarters add up to the whole again, so the cap has to act on the sum.
        // With 0.9 the parts are 0.45, 0.225 and 0.225, each below the cap of 0.7, yet the hit is
        // cut to 100 * (1 - 0.7) = 30.
        t.additionByBirth.dmgDec = c.defenderDmgDec / 2;
        t.additionByEffect.dmgDec = c.defenderDmgDec / 4;
        t.additionByBuff.dmgDec = c.defenderDmgDec / 4;
        const auto r = helper.NormalAtk(c.atkSource, a, t, c.dmgDecMax);
        ASSERT_TRUE(r.has_value()) << c.name;
        // Attack and damage bonuses multiply: 100 * 1.5 = 150 attack, then 150 * 1.25 = 187.5,
        // truncated to 187. A damage bonus of -2 gives 100 * (1 - 2) = -100, so the result is not
        // clamped at zero.
        EXPECT_EQ(eng::TruncToInt(r->damage), c.wantDamage) << c.name;
        EXPECT_EQ(eng::TruncToInt(r->atk), c.wantAtk) << c.name;
    }
}

TEST(DamageCalculateHelper, DamageBonusesFitBothKinds) {
    GroupAdditionMap group;
    SingleAdditionMap single;
    // The attackers' infantry deal a quarter more to turrets; the defenders take an eighth less from
    // infantry; a per-unit bonus aimed at walls does not count against a turret.
    Addition inc(AdditionType::incDmg);
    inc.value = 0.25f;
    inc.sourceGroup.Add(static_cast<int32_t>(ItemGroup::ArmyInfantry));
    inc.targetGroup.Add(static_cast<int32_t>(ItemGroup::GunTurret));
    group[{AdditionType::incDmg, true}].push_back(inc);
    Addition dec(AdditionType::decDmg);
    dec.value = 0.125f;
    // For a reduction the source is the unit being hit and the target is the one hitting, so this
    // entry covers any defender attacked by infantry.
    dec.sourceAll = true;
    dec.targetGroup.Add(static_cast<int32_t>(ItemGroup::ArmyInfantry));
    group[{AdditionType::decDmg, false}].push_back(dec);
    Addition wallOnly(AdditionType::incDmg);
    wallOnly.value = 5.0f;
    wallOnly.targetId.Add(999);
    // Two entries end up under this one key and each is matched on its own: 999 is not the
    // turret's id 20, so the 5.0 stays out while the 0.5 counts.
    single[{1, true, AdditionType::incDmg}].push_back(wallOnly);
    Addition mine(AdditionType::incDmg);
    mine.value = 0.5f;
    mine.targetAll = true;
    single[{1, true, AdditionType::incDmg}].push_back(mine);

    const DamageCalculateHelper helper{&group, &single};
    const auto hit = helper.NormalAtk(100, Record(true, ItemGroup::ArmyInfantry, 301, 1),
                                      Record(false, ItemGroup::GunTurret, 20, 2), 0.7f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(eng::TruncToInt(hit->damage), 162);  // 1 + 0.25 + 0.5 - 0.125
    // A chariot is no bonus's source or target but the per-unit one.
    const auto other = helper.NormalAtk(100, Record(true, ItemGroup::ArmyChariot, 302, 1),
                                        Record(false, ItemGroup::FunVehicle, 21, 2), 0.7f);
    ASSERT_TRUE(other.has_value());
    // 100 * (1 + 0.5): both group entries name infantry, which a chariot is not.
    EXPECT_EQ(eng::TruncToInt(other->damage), 150);
}

TEST(DamageCalculateHelper, SameSideRecordsAreRefused) {
    const DamageCalculateHelper helper{};
    // The instance ids differ, so it is the equal isAttacker flags that leave the result empty.
    EXPECT_FALSE(helper
                     .NormalAtk(100, Record(true, ItemGroup::ArmyInfantry, 301, 1),
                                Record(true, ItemGroup::ArmyInfantry, 301, 2), 0.7f)
                     .has_value());
}

}  // namespace
}  // namespace wendle::test
