// The managers' locked send against the local server: the screen lock goes on before the request
// is queued, holds while its handler runs and goes when the handler releases it, whatever came back.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devserver/server/DevServer.h"
#include "devserver/server/Scenario.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/TcpNetwork.h"
#include "player/LockedSend.h"
#include "player/PlayerPorts.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"
#include "support/NetPump.h"

namespace wendle::test {
namespace {

constexpr const char* kCommand = "game.switchBackground";

/// Keeps the lock's steps and the handler's in one list, and whether the request already waited
/// for its reply when its lock went on.
class OrderedLocks final : public ScreenLockPort {
public:
    explicit OrderedLocks(std::vector<std::string>& steps) : steps_(steps) {}
    void AddLock(const std::string& key, float seconds) override {
        const bool queued = GameConnector::Instance()->Network().IsWaittingMsg(kCommand);
        steps_.push_back("lock " + key + " for " + std::to_string(static_cast<int>(seconds)) + " s" +
                         (queued ? " after the send" : ""));
        held_ += 1;
    }
    void RemoveLock(const std::string& key) override {
        steps_.push_back("unlock " + key);
        held_ = 0;
    }
    [[nodiscard]] int Held() const { return held_; }

private:
    std::vector<std::string>& steps_;
    int held_ = 0;
};

TEST(LockedSendTest, TheLockGoesOnBeforeTheRequestHoldsWhileItsHandlerRunsAndGoesWhenItIsReleased) {
    struct Case {
        const char* what;
        const char* turn;  // how the server answers the request
        LockedSend how;
        int sends;  // requests sent one after the other, before any reply
        std::vector<std::string> steps;
        size_t received;  // requests the server received
    };
    const Case cases[] = {
        {"code 0", R"({"code": 0})", {.lock = "k"}, 1, {"lock k for 5 s", "reply code 0, lock held", "unlock k"}, 1},
        {"code 5",
         R"({"code": 5})",
         {.lock = "k", .lockSeconds = 3},
         1,
         {"lock k for 3 s", "reply code 5, lock held", "unlock k"},
         1},
        {"no reply: the time-out",
         R"({"action": "drop"})",
         {.lock = "k"},
         1,
         {"lock k for 5 s", "no reply, lock held", "unlock k"},
         1},
        {"no lock", R"({"code": 0})", {}, 1, {"reply code 0"}, 1},
        // The connector drops a second request of a waiting command unless it may repeat; both lock.
        {"a repeat dropped",
         R"({"code": 0})",
         {.lock = "k"},
         2,
         {"lock k for 5 s", "lock k for 5 s after the send", "reply code 0, lock held", "unlock k"},
         1},
        {"a repeat allowed",
         R"({"code": 0})",
         {.lock = "k", .canRepeat = true},
         2,
         {"lock k for 5 s", "lock k for 5 s after the send", "reply code 0, lock held", "unlock k", "reply code 0",
          "unlock k"},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::test::EngineHarness h;
        LocalServerLogin net(h);
        auto scenario = devserver::ParseScenario(std::string(R"({"commands": {")") + kCommand + R"(": {"turns": [)" +
                                                 c.turn + "]}}}");
        ASSERT_TRUE(scenario) << scenario.error();
        net.server = std::make_unique<devserver::DevServer>(std::move(*scenario));
        std::string why;
        ASSERT_TRUE(net.server->Start(0, &why)) << why;
        net.server->RecordRequestBodies(true);
        GameConnector::Instance()->SetHost(std::make_unique<SelfPlayerHost>());
        GameConnector::Instance()->InitSvrAddrInfo(net.server->Url());
        ASSERT_TRUE(net.LogIn());

        std::vector<std::string> steps;
        auto locks = std::make_shared<OrderedLocks>(steps);
        ScreenLockPort::Install(locks);
        int replies = 0;
        for (int i = 0; i < c.sends; ++i) {
            SendLocked(
                CSTcpMsgReq::Create<MsgReqSwitchBackground>(),
                [&, lock = c.how.lock](const std::shared_ptr<CSTcpMsg>& msg) {
                    const std::string held = locks->Held() > 0 ? ", lock held" : "";
                    steps.push_back(msg && msg->Rsp ? "reply code " + std::to_string(msg->Rsp->code) + held
                                                    : "no reply" + held);
                    ReleaseLock(lock);
                    ++replies;
                },
                c.how);
        }
        const int expected = c.how.canRepeat ? c.sends : 1;
        ASSERT_TRUE(eng::test::PumpUntil(
            h, [&] { return replies == expected; }, 1200, 0.01));
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(net.Sent(kCommand), c.received);
    }
}

}  // namespace
}  // namespace wendle::test
