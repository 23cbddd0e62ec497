// Per-step runtime data: the fired flag cleared and the healing cooldown counted down to just
// below zero, where it stays.
#include <gtest/gtest.h>

#include "battle/systems/BattleRuntimeUpdateSystem.h"
#include "ecs/battle/BattleUnit.gen.h"

namespace wendle::test {
namespace {

TEST(BattleRuntimeUpdateSystemTest, TheHealingCooldownRunsDownAndStopsBelowZero) {
    RuntimeData data{};
    data.lastAddhpCD = 0.05f;
    data.fire = true;
    data.beAttack = true;
    BattleRuntimeUpdateSystem::Update(data);
    EXPECT_FALSE(data.fire);
    EXPECT_TRUE(data.beAttack) << "only the fired flag is per step";
    EXPECT_NEAR(data.lastAddhpCD, 0.0167f, 1e-6f);
    BattleRuntimeUpdateSystem::Update(data);
    EXPECT_NEAR(data.lastAddhpCD, -0.0166f, 1e-6f);
    const float stopped = data.lastAddhpCD;
    for (int i = 0; i < 5; ++i) {
        BattleRuntimeUpdateSystem::Update(data);
    }
    EXPECT_EQ(data.lastAddhpCD, stopped);
}

}  // namespace
}  // namespace wendle::test
