// Bonus sums per unit: a unit without bonuses, once-only hit points, truncation, fitting of
// side-wide bonuses, the damage influences kept per unit and the newest-first walk.
#include <gtest/gtest.h>

#include "battle/systems/AdditionHelper.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;

// Single and Unit both fall back on this id, so a bonus and a unit match unless a test says
// otherwise. kUnit + 1 serves as somebody else's id.
constexpr int64_t kUnit = 7001;
constexpr int32_t kItem = 301;
const Entity kSource{5, 1};

// Owns the three maps a helper works on. Each test, and each row of a case table, makes its own
// Tables so that neither bonuses nor the record of applied hit points carry over.
struct Tables {
    GroupAdditionMap group;
    SingleAdditionMap single;
    AdditionHpMap hp;
    // Counts up so that no two bonuses made by one Tables share an instanceId.
    int32_t nextId = 1;

    // The helper holds pointers into this object, so Tables must outlive it. Tests ask for a new
    // helper at each refresh; what was already applied is still known because it sits in hp, not
    // in the helper.
    AdditionHelper Helper() { return AdditionHelper{&group, &single, &hp}; }

    // Leaves the reach of the bonus unset. A side-wide bonus needs sourceAll, a group or an id
    // added before it is stored, while a single bonus is addressed by its map key.
    Addition Make(AdditionType type, float value) {
        Addition a(type);
        a.value = value;
        a.instanceId = nextId++;
        return a;
    }
    // A side-wide bonus of the attackers reaching every unit.
    void GroupAll(AdditionType type, float value, bool isAttacker = true) {
        Addition a = Make(type, value);
        // Needed because a side-wide bonus with empty lists and no sourceAll reaches nobody.
        a.sourceAll = true;
        group[{type, isAttacker}].push_back(a);
    }
    // The two maps order their keys differently: here unit, side, type, and in the group map type,
    // side.
    void Single(AdditionType type, float value, int64_t unit = kUnit, bool isAttacker = true) {
        single[{unit, isAttacker, type}].push_back(Make(type, value));
    }
};

// A unit whose derived fields start with wrong values on purpose. The nines must be overwritten by
// a refresh even when no bonus exists, so a skipped assignment shows up as a 9 instead of passing
// as a zero.
struct Unit {
    HP hp{false, 1000, 9.0f, 9.0f};
    HPMaxVariable hpMax{1000, 1000};
    EffectOut effectOut{9, 9, 9, 9, 9};
    // Original 100, runtime 555. The runtime value is rebuilt from the original, so 555 must
    // vanish: without bonuses the result is 100.
    ATKVariable atk{100, 555};
    ATKAddition atkAddition{};
    DMGAdditon dmg{};
    EnergyRecoveryExtra energy{9.0f};

    Unit() {
        // AddAtkAddition takes only this component, so side, group, item and unit id have to be
        // filled in here; the other operations get them as arguments.
        atkAddition.isAttacker = true;
        atkAddition.group = ItemGroup::ArmyInfantry;
        atkAddition.itemId = kItem;
        atkAddition.instanceId = kUnit;
        atkAddition.additionByEffect = {9, 9, 9};
        // Distinct values that no operation may touch, in the order atkInc, dmgDec, dmgInc.
        atkAddition.additionByBuff = {1, 2, 3};
        dmg.dmgAddition = {9, 9, 9, 9, 9, 9, 9, 9};
    }

    // Every operation once, as a refresh does.
    void Refresh(const AdditionHelper& h) {
        const ItemGroup g = ItemGroup::ArmyInfantry;
        // The hit point operations add to what is already in hp and hpMax, so repeating them is
        // harmless only through the record in the hp map. The operations from AddMoveSpeed on set
        // their fields anew from the current sum and can run any number of times.
        h.AddHpMax(hp, hpMax, true, g, kItem, kUnit, kSource);
        h.AddHpMaxFixed(hp, hpMax, true, g, kItem, kUnit, kSource);
        h.AddHpPercent(hp, hpMax, true, g, kItem, kUnit, kSource);
        h.AddHpFixed(hp, true, g, kItem, kUnit, kSource);
        h.AddMoveSpeed(effectOut, true, g, kItem, kUnit);
        h.AddAtkSpeed(effectOut, true, g, kItem, kUnit);
        h.AddAtkRange(effectOut, true, g, kItem, kUnit);
        h.AddAtkRangeFixed(effectOut, true, g, kItem, kUnit);
        h.AddViewRange(effectOut, true, g, kItem, kUnit);
        h.AddAtkFixed(atk, true, g, kItem, kUnit);
        h.AddAtkAddition(atkAddition);
        h.AddDmgAddition(dmg, g, kItem, true, kUnit);
        h.UpdateHeroData(energy, true, g, kItem, kUnit);
    }
};

TEST(AdditionHelper, UnitWithoutBonusesGetsZerosAndItsOriginalAttack) {
    Tables t;
    // Bonuses of the other side and of another unit must not count.
    t.GroupAll(AdditionType::addMoveSpeed, 0.5f, false);
    // Differs from a fitting bonus in the unit id alone.
    t.Single(AdditionType::incAtk, 0.5f, kUnit + 1);
    Unit u;
    u.Refresh(t.Helper());
    EXPECT_EQ(u.hp.value, 1000);
    EXPECT_EQ(u.hpMax.runtime, 1000);
    EXPECT_EQ(u.hp.cureExtra, 0.0f);
    EXPECT_EQ(u.hp.percentDmgDerate, 0.0f);
    EXPECT_EQ(u.effectOut.moveSpeedPercent, 0.0f);
    EXPECT_EQ(u.effectOut.atkSpeedPercent, 0.0f);
    EXPECT_EQ(u.effectOut.atkRangePercent, 0.0f);
    EXPECT_EQ(u.effectOut.atkRangeFixed, 0.0f);
    EXPECT_EQ(u.effectOut.viewRangePercent, 0.0f);
    EXPECT_EQ(u.atk.runtime, 100);
    EXPECT_EQ(u.atkAddition.additionByEffect.atkInc, 0.0f);
    EXPECT_EQ(u.atkAddition.additionByEffect.dmgDec, 0.0f);
    EXPECT_EQ(u.atkAddition.additionByEffect.dmgInc, 0.0f);
    EXPECT_EQ(u.atkAddition.additionByBuff.dmgInc, 3.0f) << "other influences are left alone";
    const DMGInfluence& d = u.dmg.dmgAddition;
    // Covers all eight nines set in the constructor; none may survive a refresh without bonuses.
    for (float v : {d.pierceRatio, d.non_pierceRatio, d.critRatio, d.non_critRatio, d.critValue, d.non_critValue,
                    d.finalDmgInc, d.finalDmgDec}) {
        EXPECT_EQ(v, 0.0f);
    }
    EXPECT_EQ(u.energy.value, 0.0f);
}

TEST(AdditionHelper, HitPointBonusesApplyOncePerUnit) {
    Tables t;
    t.GroupAll(AdditionType::addHpMax, 0.1f);
    t.Single(AdditionType::addHpFixed, 50.0f);
    Unit u;
    u.Refresh(t.Helper());
    // 0.1 of 1000 raises the maximum by 100 and the current hit points with it. The fixed 50 then
    // goes to the current value alone: 1000 + 100 + 50 = 1150, which may exceed the maximum.
    EXPECT_EQ(u.hpMax.runtime, 1100);
    EXPECT_EQ(u.hp.value, 1150);
    // Same maps, new helper: applying again would give 1200 for the maximum.
    u.Refresh(t.Helper());
    EXPECT_EQ(u.hpMax.runtime, 1100);
    EXPECT_EQ(u.hp.value, 1150);

    // A bonus added later is applied on the next refresh, the old ones still not again.
    t.Single(AdditionType::addHpMaxFixed, 20.0f);
    u.Refresh(t.Helper());
    // Only the new 20 is added, to both numbers: 1100 + 20 and 1150 + 20.
    EXPECT_EQ(u.hpMax.runtime, 1120);
    EXPECT_EQ(u.hp.value, 1170);

    // Another unit gets the side-wide bonus for itself.
    HP hp{false, 500, 0, 0};
    HPMaxVariable max{500, 500};
    // The record is kept per unit, so unit 42 still receives the 0.1 that unit 7001 has used up:
    // 500 + 50. The single bonuses stay out because they are stored under kUnit.
    t.Helper().AddHpMax(hp, max, true, ItemGroup::ArmyChariot, 9, 42, Entity{6, 1});
    EXPECT_EQ(max.runtime, 550);
    EXPECT_EQ(hp.value, 550);
}

TEST(AdditionHelper, HitPointPairIsRememberedEvenWhenTheSumChangesNothing) {
    Tables t;
    t.Single(AdditionType::addHpFixed, 30.0f);
    t.Single(AdditionType::addHpFixed, -40.0f);
    Unit u;
    u.Refresh(t.Helper());
    // 30 - 40 = -10, and a negative sum takes no hit points away.
    EXPECT_EQ(u.hp.value, 1000);
    // Remove the negative one: the positive one was recorded and never counts again.
    t.single[{kUnit, true, AdditionType::addHpFixed}].pop_back();
    u.Refresh(t.Helper());
    // 1030 here would mean that a bonus is recorded only when its sum has an effect.
    EXPECT_EQ(u.hp.value, 1000);
}

// One bonus applied to a fresh unit. The original value fills the current hit points as well as
// both maximum fields, so the wanted numbers show the added amount directly.
struct HpCase {
    const char* name;
    AdditionType type;
    float value;
    int32_t original;
    int32_t wantHp;
    int32_t wantMax;
};

TEST(AdditionHelper, HitPointAmountsAreTruncated) {
    // The amounts are picked so that rounding would show: 2.9 would round to 3, and 0.1 of 1005 is
    // 100.5. The last row would end near half its hit points if negative sums were applied.
    const HpCase cases[] = {
        {"fixed 2.9 adds 2", AdditionType::addHpFixed, 2.9f, 1005, 1007, 1005},
        {"fixed max 2.9 adds 2 to both", AdditionType::addHpMaxFixed, 2.9f, 1005, 1007, 1007},
        {"0.1 of 1005 adds 100", AdditionType::addHp, 0.1f, 1005, 1105, 1005},
        {"max 0.1 of 1005 adds 100 to both", AdditionType::addHpMax, 0.1f, 1005, 1105, 1105},
        {"negative changes nothing", AdditionType::addHpMax, -0.5f, 1005, 1005, 1005},
    };
    for (const HpCase& c : cases) {
        Tables t;
        t.Single(c.type, c.value);
        Unit u;
        u.hp.value = c.original;
        // Replaces both the original and the runtime maximum, since the constructor's 1000 would
        // otherwise be the base of the percentage.
        u.hpMax = {c.original, c.original};
        u.Refresh(t.Helper());
        EXPECT_EQ(u.hp.value, c.wantHp) << c.name;
        EXPECT_EQ(u.hpMax.runtime, c.wantMax) << c.name;
    }
}

TEST(AdditionHelper, GroupBonusesReachOnlyFittingUnits) {
    // Each row sets the reach of one bonus through fill and names the unit that asks for it. The
    // lambdas capture nothing, which lets them convert to a plain function pointer.
    struct Case {
        const char* name;
        void (*fill)(Addition&);
        ItemGroup group;
        int32_t id;
        bool reaches;
    };
    // Group 1 fits ArmyInfantry and group 2 does not, while one matching item id is enough without
    // any group. Group 12 takes in HeroAirForce but leaves out HeroChip, although both rows use
    // the same id.
    const Case cases[] = {
        {"empty lists reach nobody", [](Addition&) {}, ItemGroup::ArmyInfantry, kItem, false},
        {"all", [](Addition& a) { a.sourceAll = true; }, ItemGroup::ArmyInfantry, kItem, true},
        {"group", [](Addition& a) { a.sourceGroup.Add(1); }, ItemGroup::ArmyInfantry, kItem, true},
        {"other group", [](Addition& a) { a.sourceGroup.Add(2); }, ItemGroup::ArmyInfantry, kItem, false},
        {"item id", [](Addition& a) { a.sourceId.Add(kItem); }, ItemGroup::ArmyInfantry, kItem, true},
        {"all heroes", [](Addition& a) { a.sourceGroup.Add(12); }, ItemGroup::HeroAirForce, 6002, true},
        {"all heroes, not the chip", [](Addition& a) { a.sourceGroup.Add(12); }, ItemGroup::HeroChip, 6002, false},
    };
    for (const Case& c : cases) {
        Tables t;
        // Built by hand because GroupAll would set sourceAll and make every row reach the unit.
        Addition a = t.Make(AdditionType::addMoveSpeed, 0.25f);
        // Must come before push_back, as the map stores a copy.
        c.fill(a);
        t.group[{AdditionType::addMoveSpeed, true}].push_back(a);
        EffectOut out{};
        t.Helper().AddMoveSpeed(out, true, c.group, c.id, kUnit);
        // 0.25 is exact in float, so the plain comparison holds.
        EXPECT_EQ(out.moveSpeedPercent, c.reaches ? 0.25f : 0.0f) << c.name;
    }
}

TEST(AdditionHelper, SingleBonusReachesItsUnitWhateverItsLists) {
    Tables t;
    Addition a = t.Make(AdditionType::addAtkFixed, 12.7f);
    a.sourceGroup.Add(5);  // names another kind: not read for a single bonus
    t.single[{kUnit, true, AdditionType::addAtkFixed}].push_back(a);
    ATKVariable atk{100, 0};
    t.Helper().AddAtkFixed(atk, true, ItemGroup::ArmyInfantry, kItem, kUnit);
    // 12.7 is cut to 12 and added to the original 100; the runtime value of 0 plays no part.
    EXPECT_EQ(atk.runtime, 112);
}

TEST(AdditionHelper, AttackInfluencesKeepOnlyPerUnitDamageBonuses) {
    Tables t;
    t.GroupAll(AdditionType::incAtk, 0.5f);
    t.Single(AdditionType::incAtk, 0.25f);
    t.GroupAll(AdditionType::decAtk, 0.125f);
    t.Single(AdditionType::decAtk, 0.0625f);
    t.GroupAll(AdditionType::decDmg, 0.4f);
    t.GroupAll(AdditionType::incDmg, 0.4f);
    t.Single(AdditionType::decDmg, 0.3f);
    t.Single(AdditionType::incDmg, 0.2f);
    Unit u;
    t.Helper().AddAtkAddition(u.atkAddition);
    // Attack takes side-wide and single bonuses together, increases minus decreases: (0.5 + 0.25)
    // - (0.125 + 0.0625) = 0.5625.
    EXPECT_FLOAT_EQ(u.atkAddition.additionByEffect.atkInc, 0.5625f);
    // Only the single bonus counts for damage. With the side-wide 0.4 this would be 0.7, and
    // dmgInc below would be 0.6.
    EXPECT_FLOAT_EQ(u.atkAddition.additionByEffect.dmgDec, 0.3f);
    EXPECT_FLOAT_EQ(u.atkAddition.additionByEffect.dmgInc, 0.2f);
    EXPECT_EQ(u.atkAddition.additionByBuff.atkInc, 1.0f);
}

TEST(AdditionHelper, DamageRatiosAndEffectSums) {
    Tables t;
    const AdditionType kinds[] = {AdditionType::incPierce, AdditionType::decPierce,    AdditionType::incCrit,
                                  AdditionType::decCrit,   AdditionType::incCritValue, AdditionType::decCritValue};
    float v = 0.0f;
    for (AdditionType k : kinds) {
        // Gives each kind its own side-wide part, 0.125 up to 0.75, on top of a single 1.0. Two
        // swapped fields, or one of the two sources left out, would therefore change a result
        // below.
        v += 0.125f;
        t.GroupAll(k, v);
        t.Single(k, 1.0f);
    }
    t.Single(AdditionType::addAtkRangeFixed, 150.0f);
    t.GroupAll(AdditionType::cureAdditional, 0.5f);
    t.Single(AdditionType::percentDmgDerate, 0.25f);
    t.GroupAll(AdditionType::enemyAdditional, 3.0f);
    Unit u;
    u.Refresh(t.Helper());
    const DMGInfluence& d = u.dmg.dmgAddition;
    EXPECT_FLOAT_EQ(d.pierceRatio, 1.125f);
    EXPECT_FLOAT_EQ(d.non_pierceRatio, 1.25f);
    EXPECT_FLOAT_EQ(d.critRatio, 1.375f);
    EXPECT_FLOAT_EQ(d.non_critRatio, 1.5f);
    EXPECT_FLOAT_EQ(d.critValue, 1.625f);
    EXPECT_FLOAT_EQ(d.non_critValue, 1.75f);
    // No bonus kind set here feeds the two final influences, yet they must still be reset from 9
    // to 0.
    EXPECT_EQ(d.finalDmgInc, 0.0f);
    EXPECT_EQ(d.finalDmgDec, 0.0f);
    // The fixed range bonus is divided by 100: 150 becomes 1.5.
    EXPECT_FLOAT_EQ(u.effectOut.atkRangeFixed, 1.5f);
    EXPECT_FLOAT_EQ(u.hp.cureExtra, 0.5f);
    EXPECT_FLOAT_EQ(u.hp.percentDmgDerate, 0.25f);
    EXPECT_FLOAT_EQ(u.energy.value, 3.0f);
    EXPECT_EQ(u.hp.value, 1000) << "the percent operation without an addHp bonus changes no hit points";
}

TEST(AdditionHelper, NewestBonusIsCountedFirst) {
    // 1e8 + 1 - 1e8 in float: the order of the walk shows in the sum.
    Tables t;
    // Pushed oldest to newest. Near 1e8 neighbouring floats are 8 apart, so a 1 added to 1e8 is
    // lost, while a 1 added after the two large values have cancelled survives.
    t.Single(AdditionType::addViewRange, 1.0f);
    t.Single(AdditionType::addViewRange, 1e8f);
    t.Single(AdditionType::addViewRange, -1e8f);
    EffectOut out{};
    t.Helper().AddViewRange(out, true, ItemGroup::ArmyInfantry, kItem, kUnit);
    // Newest first: (-1e8 + 1e8) + 1 = 1; oldest first would give 0.
    EXPECT_EQ(out.viewRangePercent, 1.0f);
}

}  // namespace
}  // namespace wendle::test
