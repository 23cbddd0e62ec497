// The client's entity world port: the start-up's calls make "Default World" and set its logic step.
#include <bit>
#include <cstdint>

#include <gtest/gtest.h>

#include "app/ports/EntityWorldPort.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/GLogicSysGroup.h"
#include "EntityWorldStartup.h"
#include "support/EngineHarness.h"

namespace {

TEST(EntityWorldStartupTest, TheInstalledPortMakesTheDefaultWorldAndSetsTheStep) {
    eng::test::EngineHarness h;
    wendle::EntityWorldPort::Get().CreateDefaultWorld();
    EXPECT_EQ(wendle::ECSHelper::World(), nullptr) << "the default port makes nothing";

    wendle::app::InstallEntityWorldPort();
    h.GetEngine().GetClock().SetTimeScale(2);
    wendle::EntityWorldPort::Get().CreateDefaultWorld();
    wendle::EntityWorldPort::Get().SetTimeScale(1, 1);
    eng::ecs::World* world = wendle::ECSHelper::World();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->Name(), "Default World");
    ASSERT_NE(world->GetExistingSystem<wendle::GLogicSysGroup>(), nullptr);
    EXPECT_EQ(std::bit_cast<uint32_t>(world->GetExistingSystem<wendle::GLogicSysGroup>()->TimeStep()), 0x3D086595u);
    EXPECT_EQ(h.GetEngine().GetClock().TimeScale(), 1.0);
}

}  // namespace
