// The client's legacy engine port: the start-up's Init builds the legacy engine's holder.
#include <gtest/gtest.h>

#include "app/ports/LegacyEnginePort.h"
#include "legacy/EntityManager.h"
#include "legacy/Game.h"
#include "legacy/GameWorld.h"
#include "LegacyEngineStartup.h"
#include "support/EngineHarness.h"

namespace {

// The same Get().Init() call runs twice, before and after the install, so the holder that appears
// the second time can only be put down to the installed port.
TEST(LegacyEngineStartupTest, TheInstalledPortBuildsTheHolder) {
    eng::test::EngineHarness h;
    wendle::LegacyEnginePort::Get().Init();
    EXPECT_EQ(wendle::legacy::Game::EntityMgr(), nullptr) << "the default port builds nothing";

    wendle::app::InstallLegacyEnginePort();
    wendle::LegacyEnginePort::Get().Init();
    // Stops the test on null, since the next line calls through this pointer.
    ASSERT_NE(wendle::legacy::Game::EntityMgr(), nullptr);
    EXPECT_TRUE(wendle::legacy::Game::EntityMgr()->IsHero(6000));
    ASSERT_NE(wendle::legacy::Game::World(), nullptr);
    EXPECT_EQ(wendle::legacy::Game::World()->BaseId(), 0);
    EXPECT_NE(wendle::legacy::Game::Pathing(), nullptr);
}

}  // namespace
