// The arena defence layout against the local server: the saved layout of the logged-in player
// loaded onto the map and sent, then answered with success, with a failure, and not at all.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../buildings/HeldTexts.h"
#include "app/ports/DialogsPort.h"
#include "ArenaFixture.h"
#include "base/editors/ArenaMapPoint.h"
#include "devserver/server/DevServer.h"
#include "devserver/server/Scenario.h"
#include "engine/host/HostBridge.h"
#include "engine/json/JsonTree.h"
#include "net/GameConnector.h"
#include "net/GameConnectorHost.h"
#include "player/SelfPlayerInfo.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/NetPump.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerServices.h"
#include "ui/framework/EMessageTipsStyle.h"

namespace wendle::test {
namespace {

class ArenaServerTest : public ArenaFixture {
protected:
    void SetUp() override {
        DebugOn();
        ASSERT_TRUE(net.Start("arena.json"));
        ASSERT_TRUE(net.LogIn());
        heroes->Add(101, 7001);
        heroes->Add(102, 7002);
    }

    LocalServerLogin net{harness};
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
};

TEST_F(ArenaServerTest, TheLoadedLayoutIsSentAndEachAnswerEndsTheLock) {
    ArenaMap& map = Open(false, SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData);
    CEventManager::FireEvent(nullptr, CEvent::LoadSavedArenaHero{});
    ASSERT_EQ(map.GetDeployHeroInstanceId(0), 101) << "the logged-in player's saved layout";
    ASSERT_EQ(map.GetDeployHeroInstanceId(3), 102);

    // Success: the success text shown in the error style.
    HeldTexts texts{{{"union_modify_success", "Saved"}}};
    eng::test::LogCapture log;
    CEventManager::FireEvent(nullptr, CEvent::ConfirmDeployHero{});
    ASSERT_EQ(locks->added.size(), 1u);
    EXPECT_EQ(locks->added[0].first, "game.deployDefenseHeroes");
    EXPECT_FLOAT_EQ(locks->added[0].second, 5.0f);
    ASSERT_TRUE(net.Pump([&] { return locks->removed.size() == 1; }));
    EXPECT_EQ(net.Body("game.deployDefenseHeroes"), R"({"layout":{"0":101,"3":102}})");
    EXPECT_FALSE(log.Contains("部署英雄失败"));
    auto shown = dialogs->Of("message");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].texts[0], "Saved");
    EXPECT_EQ(shown[0].style, static_cast<int32_t>(EMessageTipsStyle::ERROR));

    // A failure code: logged, nothing shown. The layout is sent as it now stands.
    Drag(Left(0), Left(8));
    log.Clear();
    CEventManager::FireEvent(nullptr, CEvent::ConfirmDeployHero{});
    ASSERT_TRUE(net.Pump([&] { return locks->removed.size() == 2; }));
    EXPECT_EQ(net.Body("game.deployDefenseHeroes", 1), R"({"layout":{"3":102,"8":101}})");
    EXPECT_TRUE(log.Contains("部署英雄失败"));
    EXPECT_EQ(dialogs->Of("message").size(), 1u);

    // No answer: the lock runs out with the request's time-out and nothing more happens.
    log.Clear();
    CEventManager::FireEvent(nullptr, CEvent::ConfirmDeployHero{});
    ASSERT_TRUE(net.Pump([&] { return locks->removed.size() == 3; }));
    EXPECT_EQ(net.Sent("game.deployDefenseHeroes"), 3u);
    EXPECT_FALSE(log.Contains("部署英雄失败"));
    EXPECT_EQ(dialogs->Of("message").size(), 1u);
}

}  // namespace
}  // namespace wendle::test
