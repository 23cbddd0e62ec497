// The store manager against the local server: a purchase holds its lock until the server's
// reply, which it settles and reports.
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "devserver/server/DevServer.h"
#include "devserver/server/Scenario.h"
#include "engine/core/Clock.h"
#include "engine/host/HostBridge.h"
#include "events/catalog/CMessageEvent.h"
#include "net/GameConnector.h"
#include "net/GameConnectorHost.h"
#include "player/PlayerItemLookups.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/NetPump.h"
#include "support/PopupMessages.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupMessage.h"

namespace wendle::test {
namespace {

// Follows one purchase from request to settled reply over a connection to a scripted server. The
// login hands its player record to the player info through the host class, and the store manager
// is plugged into the login steps before the login starts. The purchase takes a screen lock at
// once, and the delayed reply releases it, shows a message for each reward and fires the success
// event. Each wait pumps the engine, because the reply arrives through it.
class PlayerHost final : public GameConnectorHost {
public:
    void PlayerLogin(const std::shared_ptr<MsgRspLogin>& login) override { SelfPlayerInfo::Instance()->Login(login); }
    bool IsBaned() override { return false; }
    bool IsUnregister() override { return false; }
};

class HeldLocks final : public ScreenLockPort {
public:
    void AddLock(const std::string& key, float) override { ++held[key]; }
    // Drops the key however often it was added, so one reply frees the lock even after several
    // requests.
    void RemoveLock(const std::string& key) override { held.erase(key); }
    std::map<std::string, int> held;
};

TEST(StoreMgrServerTest, APurchaseHoldsItsLockUntilTheServersReplyAndSettlesIt) {
    eng::test::EngineHarness h;
    EchoTexts texts;  // every key answers itself, so a compared text is never empty
    auto fake = std::make_shared<eng::FakeHost>();
    eng::Host::Install(h.GetEngine(), fake);
    fake->Respond("sendMessage", eng::HostResult::Ok());
    fake->Respond("addCustomEvent", eng::HostResult::Ok());
    auto locks = std::make_shared<HeldLocks>();
    ScreenLockPort::Install(locks);
    PlayerItemLookups::Install();
    // Empties the message list so that positions 0 and 1 below belong to this purchase.
    UIPopupMessage::Clear(true);

    auto scenario = devserver::ParseScenario(
        R"({"commands": {"game.shopPurchase": {"delayMs": 200,
              "data": {"costs": [], "rewards": [{"type": 21, "id": 0, "number": 5}, {"type": 92, "id": 0, "number": 1}]}}}})");
    ASSERT_TRUE(scenario) << scenario.error();
    devserver::DevServer server(std::move(*scenario));
    // The lambda refers to the harness, which is declared before the server and so outlives it.
    // With this clock the 200 ms pass as the pump advances test time.
    server.SetTimerClock([&h] { return h.time().RealSeconds(); });  // its delay on the test's clock
    std::string why;
    ASSERT_TRUE(server.Start(0, &why)) << why;
    GameConnector& connector = *GameConnector::Instance();
    connector.SetHost(std::make_unique<PlayerHost>());
    connector.InitSvrAddrInfo(server.Url());
    auto plug = StoreMgr::Instance()->PlugInto(connector.LoginSteps());
    bool done = false;
    connector.Login(false, "", [&](auto&) { done = true; });
    ASSERT_TRUE(eng::test::PumpUntil(
        h, [&] { return done; }, 1200));

    // In place before the request, so the event cannot fire unseen.
    EventTap<CMessageEvent::MsgEventShopPurchaseSuccess> success;
    StoreMgr::Instance()->ReqShopPurchase(31, EStoreBuyType::BaseStore, 2);
    // Nothing has been pumped since the request, so the lock was taken by the call itself and not
    // by the reply.
    EXPECT_EQ(locks->held.count("game.shopPurchase"), 1u);
    ASSERT_TRUE(eng::test::PumpUntil(
        h, [&] { return success.Size() == 1; }, 1200));
    EXPECT_TRUE(locks->held.empty());
    // The scripted reply holds costs and rewards but no goods id, so 31 is what the manager kept
    // from its request.
    EXPECT_EQ(success.Of<CMessageEvent::MsgEventShopPurchaseSuccess>()[0].buyShopID, 31);
    const auto frames = server.FramesOf(devserver::Direction::In, "game.shopPurchase");
    // A quantity of 2 still goes out as a single request.
    ASSERT_EQ(frames.size(), 1u);
    ASSERT_EQ(PopupMessages().size(), 2u);
    // The messages follow the order of the rewards: type 21 gives the first and type 92 the
    // second.
    EXPECT_EQ(PopupMessages()[0].first, Localization::GetText("metal_purchased_title"));
    EXPECT_EQ(PopupMessages()[0].second, EMessageTipsStyle::WARING);
    EXPECT_EQ(PopupMessages()[1].first, Localization::GetText("resources_compressed_title"));
}

}  // namespace
}  // namespace wendle::test
