// The game-server list against the local server: the 600 s refresh, the order, the cache and the server change.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app/OnlineState.h"
#include "devserver/server/DevServer.h"
#include "engine/host/HostBridge.h"
#include "events/catalog/CEvent.h"
#include "net/GameConnector.h"
#include "net/records/AccountRecords.gen.h"
#include "player/ServerMgr.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/NetPump.h"
#include "support/ports/FakePlayerServices.h"

namespace wendle::test {
namespace {

using devserver::Direction;

// Runs the server-list manager over a connection to a scripted server that the fixture starts
// itself. Setup logs in and waits until the connection is online; each test then calls the manager
// and pumps the engine until an event, a released lock or a logout shows that the reply was
// handled. A command's scripted turns are answered in the order written, so a test's result
// depends on how many requests came before.
class ServerMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Host::Install(h.GetEngine(), fake);
        fake->Respond("doLogout", eng::HostResult::Ok());
        auto sc = devserver::ParseScenario(R"({"commands":{
            "auth.servers":{"turns":[{"data":{"server":[{"id":3,"name":"c"},{"id":11,"name":"k"},{"id":7,"name":"g"}]}},
                                     {"data":{"server":[{"id":3},{"id":12,"name":"new"}]}}]},
            "auth.changeServer":{"turns":[{"code":5},{"code":0}]}}})");
        // A failed ASSERT here leaves SetUp at once, and gtest then skips the test body, so no
        // test runs against a half-built server.
        ASSERT_TRUE(sc) << sc.error();
        server = std::make_unique<devserver::DevServer>(std::move(*sc));
        std::string why;
        ASSERT_TRUE(server->Start(0, &why)) << why;
        GameConnector::Instance()->InitSvrAddrInfo(server->Url());
        bool done = false;
        GameConnector::Instance()->Login(false, "", [&](auto&) { done = true; });
        ASSERT_TRUE(Pump([&] { return done; }));
        ASSERT_EQ(GameConnector::Instance()->State(), GameConnector::ConnectionState::Online);
    }
    bool Pump(const std::function<bool()>& pred) { return eng::test::PumpUntil(h, pred, 1200); }
    // Counts the frames the server has received, so a request still on its way is not in the
    // number yet.
    size_t Sent(const char* command) const { return server->FramesOf(Direction::In, command).size(); }
    static std::vector<int32_t> ListIds() {
        std::vector<int32_t> ids;
        for (const auto& s : ServerMgr::Instance()->GetServerList()) {
            ids.push_back(s->id);
        }
        return ids;
    }

    // Declared first, so it is built before the server and the fakes and destroyed after them.
    eng::test::EngineHarness h;
    std::shared_ptr<eng::FakeHost> fake = std::make_shared<eng::FakeHost>();
    std::unique_ptr<devserver::DevServer> server;
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
};

TEST_F(ServerMgrTest, ReadsRefreshTheListAtMostEvery600SecondsAndKeepItByIdDescending) {
    EventTap<CEvent::ServerInfoUpdate> tap;
    ServerMgr& mgr = *ServerMgr::Instance();
    // This lookup is the one list read before the pump: it answers null at once, and the list
    // arrives later with the event.
    EXPECT_EQ(mgr.GetServerDataFromDic(11), nullptr) << "nothing before the first reply";
    ASSERT_TRUE(Pump([&] { return tap.Size() == 1; }));
    EXPECT_EQ(Sent("auth.servers"), 1u);
    EXPECT_EQ(mgr.GetServerList().size(), 3u);
    // The server sent 3, 11, 7, so the order comes from the manager.
    EXPECT_EQ(ListIds(), (std::vector<int32_t>{11, 7, 3}));
    const std::shared_ptr<CJsonServer> k = mgr.GetServerDataFromDic(11);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->name, "k");

    h.RunFor(590, 1.0);
    (void)mgr.GetServerList();
    (void)mgr.GetServerData(7);
    // Gives a request wrongly sent by the two reads time to reach the server before the count. The
    // clock is now 591 s on.
    h.RunFor(1, 1.0);
    EXPECT_EQ(Sent("auth.servers"), 1u) << "two reads within 600 s send nothing new";
    EXPECT_EQ(mgr.GetServerDataFromDic(12), nullptr) << "a missing server is not cached";

    h.RunFor(11, 1.0);  // past 600 s since the reply
    (void)mgr.GetServerList();
    // At 602 s the read asks again and gets the second turn, whose list holds 3 and 12.
    ASSERT_TRUE(Pump([&] { return tap.Size() == 2; }));
    EXPECT_EQ(Sent("auth.servers"), 2u);
    ASSERT_NE(mgr.GetServerDataFromDic(12), nullptr) << "found after the reply that adds it";
    EXPECT_EQ(mgr.GetServerDataFromDic(12)->name, "new");
}

TEST_F(ServerMgrTest, OnlyASuccessfulServerChangeLogsOut) {
    OnlineState* online = OnlineState::CreateInstance();
    ServerMgr::Instance()->ReqChangeServer(4);
    // The refusal is handled once its reply has released the request's lock.
    ASSERT_TRUE(Pump([&] { return locks->removed.size() == 1; }));
    EXPECT_TRUE(online->Logouts().empty()) << "a refused change keeps the player logged in";
    ServerMgr::Instance()->ReqChangeServer(4);
    ASSERT_TRUE(Pump([&] { return !online->Logouts().empty(); }));
    // The first turn's code 5 left the logout list empty, so this entry comes from the second
    // turn's code 0.
    EXPECT_EQ(online->Logouts().back(), std::make_tuple(true, true, false, false));
    // The count constructor gives two equal entries: the refused and the accepted request each
    // took the lock for 5 seconds.
    EXPECT_EQ(locks->added, (std::vector<std::pair<std::string, float>>(2, {"auth.changeServer", 5.0f})));
    EXPECT_EQ(locks->removed, (std::vector<std::string>(2, "auth.changeServer")));
}

}  // namespace
}  // namespace wendle::test
