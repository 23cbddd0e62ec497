// The client's entity world port: the start-up's calls make "Default World" and set its logic step.
#include <bit>
#include <cstdint>

#include <gtest/gtest.h>

#include "app/ports/EntityWorldPort.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/GLogicSysGroup.h"
#include "ecs/presentation/SpriteRenderSetting.h"
#include "engine/core/Engine.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "EntityWorldStartup.h"
#include "support/EngineHarness.h"

namespace {

// Calls the port before and after installation, so the world found at the end can only come from
// the installed one.
TEST(EntityWorldStartupTest, TheInstalledPortMakesTheDefaultWorldAndSetsTheStep) {
    eng::test::EngineHarness h;
    wendle::EntityWorldPort::Get().CreateDefaultWorld();
    EXPECT_EQ(wendle::ECSHelper::World(), nullptr) << "the default port makes nothing";

    wendle::app::InstallEntityWorldPort();
    // The clock starts away from 1, so the final check passes only if the port's SetTimeScale
    // really reached it.
    h.GetEngine().GetClock().SetTimeScale(2);
    wendle::EntityWorldPort::Get().CreateDefaultWorld();
    wendle::EntityWorldPort::Get().SetTimeScale(1, 1);
    eng::ecs::World* world = wendle::ECSHelper::World();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->Name(), "Default World");
    ASSERT_NE(world->GetExistingSystem<wendle::GLogicSysGroup>(), nullptr);
    // Comparing the float's bits demands the exact step, where a tolerance would let a slightly
    // different rounding through.
    EXPECT_EQ(std::bit_cast<uint32_t>(world->GetExistingSystem<wendle::GLogicSysGroup>()->TimeStep()), 0x3D086595u);
    EXPECT_EQ(h.GetEngine().GetClock().TimeScale(), 1.0);
}

// Sets the camera and layer through the port and reads them back from SpriteRenderSetting's static
// accessors. No world is created first, so both setters must work without one. The camera is
// compared by pointer: the setting has to hold this very component.
TEST(EntityWorldStartupTest, TheInstalledPortSetsTheSpriteRenderersCameraAndLayer) {
    eng::test::EngineHarness h;
    wendle::app::InstallEntityWorldPort();
    eng::Camera* camera = eng::Scene::Current()->CreateObject("SceneCamera")->AddComponent<eng::Camera>();
    wendle::EntityWorldPort::Get().SetSpriteRenderCamera(camera);
    wendle::EntityWorldPort::Get().SetSpriteRenderLayer(2);
    EXPECT_EQ(wendle::SpriteRenderSetting::SpriteRenderCamera(), camera);
    EXPECT_EQ(wendle::SpriteRenderSetting::SpriteRenderLayer(), 2);
}

}  // namespace
