// The server's pushes through the real connection against the local server: each is decoded
// into its record and fired under its event.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "devserver/server/DevServer.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/messages/PushMessages.gen.h"
#include "net/records/CampaignRecords.gen.h"
#include "net/records/ChatRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "net/WireFrame.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/NetPump.h"

namespace wendle::test {
namespace {

namespace Ev = CMessageEvent;
using Tap = EventTap<Ev::MsgEventNtfClose, Ev::MsgEventNtfPlayerDataUpdate, Ev::MsgEventNtfChatMessage,
                     Ev::MsgEventNtfMail, Ev::MsgNtfEventReward, Ev::MsgEventNtfCharge, Ev::MsgNtfEventAlliance,
                     Ev::MsgNtfEventBattleState, Ev::MsgNtfEventSwitchCampaignStage>;

// The nine pushes, "ntf.close" last: the connection acts on it.
constexpr const char* kNinePushes = R"([
    {"afterMs": 0, "command": "ntf.dirty", "data": {"data": {}, "slgUpdate": 2}},
    {"afterMs": 0, "command": "ntf.chatMessage", "data": {"channel": "world",
        "messages": [{"id": 5, "sendTime": 100, "content": "hi"}]}},
    {"afterMs": 0, "command": "ntf.Mails", "data": {"mails": [{"id": 6, "title": "t"}]}},
    {"afterMs": 0, "command": "ntf.rewards", "data": {"rewardType": 3, "rewards": [{"id": 7, "number": 2}]}},
    {"afterMs": 0, "command": "ntf.charge", "data": {"productId": 8, "order": "o-1"}},
    {"afterMs": 0, "command": "ntf.unionDirty", "data": {"dirty_data": {}}},
    {"afterMs": 0, "command": "ntf.battleState", "data": {"state": 4, "result": {}}},
    {"afterMs": 0, "command": "ntf.switchCampaignStage", "data": {"stage": 9}},
    {"afterMs": 0, "action": "ntfClose", "code": 1000}])";

// Each test runs a DevServer on a scenario, connects a real TcpNetwork to it and steps engine
// frames until an event tap has collected the expected pushes. Serve has to come before Connect,
// which takes the port from the running server. One test lets the scenario's timeline send the
// nine pushes and the other hands the same steps to Push, and both check the result with
// ExpectTheNine. The tap is created before the connection so that pushes due at once are caught.
class PushMessagesTest : public ::testing::Test {
protected:
    // The hook's callback calls net->Update(), so the hook is released before the connection it
    // uses is destroyed.
    void TearDown() override {
        hook.Reset();
        net.reset();
    }

    void Serve(const std::string& scenario) {
        auto sc = devserver::ParseScenario(scenario);
        ASSERT_TRUE(sc) << sc.error();
        server = std::make_unique<devserver::DevServer>(std::move(*sc));
        std::string why;
        // Port 0 asks for no particular port; Connect learns the one in use from the server's
        // Url().
        ASSERT_TRUE(server->Start(0, &why)) << why;
    }

    // Connects the real client and steps frames until its key handshake is done.
    void Connect() {
        net = std::make_unique<TcpNetwork>(true, &h.GetEngine());
        // The connection makes progress only when the loop runs its Update phase, so this hook
        // must be in place before Pump waits for anything.
        hook = h.GetEngine().Loop().Add(eng::Phase::Update, [this] { net->Update(); });
        net->InitServerAddr(UrlPort(server->Url()));
        net->WaitConnectResult([this](bool ok) { connected = ok; });
        // Waits for an answer of either kind: an empty optional means none yet, and false means
        // the connection failed. A failure therefore ends the wait at once and is reported by the
        // next check.
        ASSERT_TRUE(Pump([&] { return connected.has_value(); }));
        ASSERT_EQ(connected, true);
    }

    bool Pump(const std::function<bool()>& pred) { return eng::test::PumpUntil(h, pred, 600); }

    // Expects exactly one event of type E and returns its reply as R. The count check does not
    // stop the test, so after a duplicate the first event is still examined. Null comes back when
    // nothing fired, the event had no message, or the reply was decoded into another class;
    // callers must check for it before reading members.
    template <class R, class E>
    std::shared_ptr<R> Only(const Tap& tap) {
        const auto fired = tap.Of<E>();
        EXPECT_EQ(fired.size(), 1u) << eng::SimpleTypeName<E>();
        if (fired.empty() || !fired[0].msg) {
            return nullptr;
        }
        return std::dynamic_pointer_cast<R>(fired[0].msg->Rsp);
    }

    void ExpectTheNine(const Tap& tap) {
        auto dirty = Only<MsgNtfPlayerDataUpdate, Ev::MsgEventNtfPlayerDataUpdate>(tap);
        ASSERT_NE(dirty, nullptr);
        ASSERT_NE(dirty->data, nullptr);
        EXPECT_EQ(dirty->data->slgUpdate, 2);
        // The push sends an empty inner object, which must arrive as an object and not as null,
        // unlike the absent redDotUpdate.
        EXPECT_NE(dirty->data->data, nullptr);
        EXPECT_EQ(dirty->data->redDotUpdate, nullptr) << "no redDotUpdate: the list stays null";

        auto chat = Only<MsgNtfChatMessage, Ev::MsgEventNtfChatMessage>(tap);
        ASSERT_NE(chat, nullptr);
        ASSERT_NE(chat->data, nullptr);
        EXPECT_EQ(chat->data->channel, "world");
        // The size is asserted, not just expected, because the next line indexes the list.
        ASSERT_EQ(chat->data->messages.size(), 1u);
        EXPECT_EQ(chat->data->messages[0]->content, "hi");

        auto mail = Only<MsgNtfMail, Ev::MsgEventNtfMail>(tap);
        ASSERT_NE(mail, nullptr);
        ASSERT_EQ(mail->data->mails.size(), 1u);
        EXPECT_EQ(mail->data->mails[0]->id, 6);

        auto reward = Only<MsgNtfReward, Ev::MsgNtfEventReward>(tap);
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->data->rewardType, 3);
        ASSERT_EQ(reward->data->rewards.size(), 1u);
        EXPECT_EQ(reward->data->rewards[0].number, 2);

        auto charge = Only<MsgNtfCharge, Ev::MsgEventNtfCharge>(tap);
        ASSERT_NE(charge, nullptr);
        EXPECT_EQ(charge->data->productId, 8);
        EXPECT_EQ(charge->data->order, "o-1");

        auto alliance = Only<MsgNtfRspAlliance, Ev::MsgNtfEventAlliance>(tap);
        ASSERT_NE(alliance, nullptr);
        // An empty dirty_data object still counts as present.
        EXPECT_NE(alliance->data->dirty_data, nullptr);

        auto battle = Only<MsgNtfRspBattleState, Ev::MsgNtfEventBattleState>(tap);
        ASSERT_NE(battle, nullptr);
        EXPECT_EQ(battle->data->state, 4);
        // The same holds for an empty battle result: {} decodes to a record, not to null.
        EXPECT_NE(battle->data->result, nullptr);

        auto stage = Only<MsgNtfSwitchCampaignStage, Ev::MsgNtfEventSwitchCampaignStage>(tap);
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->data->stage, 9);

        auto close = Only<MsgNtfClose, Ev::MsgEventNtfClose>(tap);
        ASSERT_NE(close, nullptr);
        // A close carries its code on the reply itself, beside where the other pushes have their
        // data.
        EXPECT_EQ(close->code, 1000);
    }

    // Declared first and so destroyed last: the connection is given this harness's engine and the
    // hook sits on its loop, so both must be gone before it.
    eng::test::EngineHarness h;
    std::unique_ptr<devserver::DevServer> server;
    std::unique_ptr<TcpNetwork> net;
    eng::Subscription hook;
    // Written by the connect callback, which captures this; it has no value until the client has
    // reported a result.
    std::optional<bool> connected;
};

TEST_F(PushMessagesTest, EachOfTheNinePushesOfAScenarioFiresItsEventWithItsRecord) {
    Tap tap;
    Serve(std::string(R"({"timeline": )") + kNinePushes + "}");
    Connect();
    ASSERT_TRUE(Pump([&] { return tap.Size() == 9; })) << tap.Size();
    ExpectTheNine(tap);
    EXPECT_EQ(tap.Names().back(), "MsgEventNtfClose") << "in the order sent";

    // The chat push travelled in the clear although the connection has a secret: its body is
    // the JSON text itself, while an enciphered body is whole cipher blocks.
    const auto chat = server->FramesOf(devserver::Direction::Out, wire::kChatPushCommand);
    const auto mail = server->FramesOf(devserver::Direction::Out, "ntf.Mails");
    ASSERT_EQ(chat.size(), 1u);
    ASSERT_EQ(mail.size(), 1u);
    // This holds because the clear chat text is not a multiple of 16 bytes long. Anyone who edits
    // the chat push in kNinePushes must keep it so, or the check fails even though the body is
    // still plain JSON.
    EXPECT_NE(chat[0].bodyBytes % 16, 0u);
    EXPECT_EQ(mail[0].bodyBytes % 16, 0u);
}

TEST_F(PushMessagesTest, AnInProcessPushGoesOutAtOnceWithTopLevelMembers) {
    Tap tap;
    EXPECT_FALSE(devserver::DevServer().Push({})) << "not started";
    // An empty scenario has no timeline, so every event the tap sees comes from Push.
    Serve("{}");
    Connect();

    // The scenario is parsed only to obtain its steps; the server never runs it. Just timed.step
    // is passed on, so afterMs plays no part here.
    auto steps = devserver::ParseScenario(std::string(R"({"timeline": )") + kNinePushes + "}");
    ASSERT_TRUE(steps);
    for (const auto& timed : steps->timeline) {
        ASSERT_TRUE(server->Push(timed.step));
    }
    ASSERT_TRUE(Pump([&] { return tap.Size() == 9; })) << tap.Size();
    ExpectTheNine(tap);

    // Members given at the top level join code and data there; a given code replaces the step's.
    tap.Clear();
    // The earlier ntfClose carried code 1000, so a 1001 can only come from these members. The tap
    // was cleared, which makes a size of 1 mean this push alone, and the connection must still
    // deliver after that first close.
    auto top = devserver::ParseScenario(R"({"timeline": [{"afterMs": 0, "command": "ntf.close",
        "members": {"code": 1001, "expire_time": 5}}]})");
    ASSERT_TRUE(top) << top.error();
    ASSERT_TRUE(server->Push(top->timeline[0].step));
    ASSERT_TRUE(Pump([&] { return tap.Size() == 1; }));
    const auto close = tap.Of<Ev::MsgEventNtfClose>();
    ASSERT_EQ(close.size(), 1u);
    // Both values are read through Rsp directly, without a cast to the push's own class.
    EXPECT_EQ(close[0].msg->Rsp->code, 1001);
    EXPECT_EQ(close[0].msg->Rsp->expire_time, 5);
}

}  // namespace
}  // namespace wendle::test
