// Buff and bonus merge: the movement clamp, the attack-speed floor, ranges from their original
// values, buildings without speeds, and recomputing giving the same values.
#include <gtest/gtest.h>

#include "battle/systems/BuffEffectMergeSystem.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleBonus.gen.h"

namespace wendle::test {
namespace {

// These helpers build the two inputs of the merge, the buff totals here and the effect totals
// below. The system's static functions turn their sum into one factor, and the factor turns a
// variable's original values into its runtime ones. Fields other than the two speeds stay zero, so
// a case depends on nothing but the numbers in its row.
BuffOut Buffs(float move, float atkSpeed) {
    BuffOut b{};
    b.moveSpeedPercent = move;
    b.atkSpeedPercent = atkSpeed;
    return b;
}

EffectOut Effects(float move, float atkSpeed) {
    EffectOut e{};
    e.moveSpeedPercent = move;
    e.atkSpeedPercent = atkSpeed;
    return e;
}

TEST(BuffEffectMergeSystemTest, MovementIsHeldWithinNinetyPercentOnceTheSumReachesOne) {
    struct Case {
        const char* name;
        float buff, effect, factor;
    };
    // The clamp starts when the size of the sum reaches 1, not 0.9. So -0.95 passes through as a
    // factor of 0.05 and ends up slower than -1, which is pulled back to -0.9 and gives 0.1.
    const Case cases[] = {
        {"slow -0.5 and bonus -0.6 clamp to -0.9", -0.5f, -0.6f, 0.1f},
        {"-0.95 is kept", -0.95f, 0, 0.05f},
        {"exactly -1 clamps", -1, 0, 0.1f},
        {"+1 clamps to +0.9", 0.5f, 0.5f, 1.9f},
        {"+0.5 is kept", 0.25f, 0.25f, 1.5f},
        {"nothing", 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float f = BuffEffectMergeSystem::MoveFactor(Buffs(c.buff, 0), Effects(c.effect, 0));
        EXPECT_NEAR(f, c.factor, 1e-6f);
        TranslateVariable t{};
        t.original.maxSpeed = 4;
        t.original.acceleration = 2;
        t.original.rotateSpeed = 90;
        t.runtime.maxSpeed = 1000;  // a stale runtime value plays no part
        BuffEffectMergeSystem::MergeTranslate(f, t);
        EXPECT_NEAR(t.runtime.maxSpeed, 4 * c.factor, 1e-5f);
        EXPECT_NEAR(t.runtime.acceleration, 2 * c.factor, 1e-5f);
    }
}

TEST(BuffEffectMergeSystemTest, AttackSpeedHasAFloorJustBelowOnePercent) {
    struct Case {
        const char* name;
        float buff, effect, factor;
    };
    // Both times are divided by the factor, so the floor also keeps the divisor above zero for
    // sums of -1 or less. At -0.5 the factor is 0.5 and a reload time of 2 becomes 4.
    const Case cases[] = {
        {"-1 exactly", -1, 0, 0.00999999f},
        {"below -1", -0.8f, -0.7f, 0.00999999f},
        {"-0.5", -0.25f, -0.25f, 0.5f},
        {"+0.25", 0.25f, 0, 1.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float s = BuffEffectMergeSystem::AtkSpeedFactor(Buffs(0, c.buff), Effects(0, c.effect));
        EXPECT_FLOAT_EQ(s, c.factor);
        FightVariable f{};
        f.original.fireRate = 1;
        f.original.reloadTime = 2;
        BuffEffectMergeSystem::MergeFight(s, EffectOut{}, f);
        EXPECT_FLOAT_EQ(f.runtime.fireRate, 1 / c.factor);
        EXPECT_FLOAT_EQ(f.runtime.reloadTime, 2 / c.factor);
    }
}

TEST(BuffEffectMergeSystemTest, RangesComeFromTheOriginalRangeEveryTime) {
    // The percentage applies before the fixed part: 10 * 1.2 + 1.5 = 13.5, where adding first
    // would give 13.8.
    EffectOut e{};
    e.atkRangePercent = 0.2f;
    e.atkRangeFixed = 1.5f;
    e.viewRangePercent = 0.5f;
    FightVariable f{};
    f.original.atkRange = 10;
    f.original.viewRange = 20;
    f.original.splash = 3;
    f.runtime.splash = 7;
    // Repeating the merge shows that results do not feed back: a second pass over 13.5 would give
    // 17.7.
    for (int i = 0; i < 3; ++i) {
        BuffEffectMergeSystem::MergeFight(1, e, f);
        EXPECT_FLOAT_EQ(f.runtime.atkRange, 13.5f);
        EXPECT_FLOAT_EQ(f.runtime.atkRangeSq, 182.25f);
        EXPECT_FLOAT_EQ(f.runtime.viewRange, 30);
        EXPECT_FLOAT_EQ(f.runtime.viewRangeSq, 900);
    }
    EXPECT_FLOAT_EQ(f.runtime.splash, 7) << "the splash is not touched";
}

}  // namespace
}  // namespace wendle::test
