// Server-message payloads on the bus: registration by owner, the shared exchange, command tables, nested firing.
#include <array>
#include <string>
#include <unordered_map>

#include "events/MessageEvent.h"
#include "EventTestSupport.h"

namespace wendle::test {
namespace {

/// Stands in for the connection layer's envelope: the bus carries it without looking inside.
struct TestMsg {
    int code = 0;         ///< 0 success, else the server's refusal
    std::string command;  ///< command text of the frame
};

/// An envelope known here by name only, as the bus layer knows the connection layer's.
struct OpaqueEnvelope;

/// Shape of the message catalogue: one plain declaration per record.
struct Msgs {
    struct MsgEventLogin final : MessageEvent<TestMsg> {
        using MessageEvent::MessageEvent;
    };
    struct MsgEventRank final : MessageEvent<TestMsg> {
        using MessageEvent::MessageEvent;
    };
    struct MsgEventGetPlayerData final : MessageEvent<TestMsg> {
        using MessageEvent::MessageEvent;
    };
    struct MsgEventShopPurchase final : MessageEvent<TestMsg> {
        using MessageEvent::MessageEvent;
    };
    struct MsgEventHeartBeat final : MessageEvent<OpaqueEnvelope> {
        using MessageEvent::MessageEvent;
    };
    /// A record with its own fields instead of the exchange.
    struct MsgEventShopPurchaseSuccess final : IEvent {
        std::shared_ptr<std::vector<int>> data;  ///< what was received, shared
        int32_t buyShopID = 0;                   ///< goods id of the purchase
        MsgEventShopPurchaseSuccess(std::shared_ptr<std::vector<int>> data, int32_t buyShopID)
            : data(std::move(data)), buyShopID(buyShopID) {}
    };
};

/// What the connection layer does per handled frame or given-up request: look the command up
/// and fire its record with itself as sender; unknown commands fire nothing.
struct FakeConnection {
    std::unordered_map<std::string, MessageEventFirer<TestMsg>> table{
        {"game.login", &FireMessageEvent<Msgs::MsgEventLogin>},
        {"game.getRank", &FireMessageEvent<Msgs::MsgEventRank>},
        {"union.getRank", &FireMessageEvent<Msgs::MsgEventRank>},
        {"game.getPlayerData", &FireMessageEvent<Msgs::MsgEventGetPlayerData>},
        {"game.shopPurchase", &FireMessageEvent<Msgs::MsgEventShopPurchase>},
    };
    void ProcessMsgEvent(const std::string& command, std::shared_ptr<TestMsg> msg) {
        auto it = table.find(command);
        if (it != table.end()) {
            it->second(this, std::move(msg));
        }
    }
};

std::shared_ptr<TestMsg> Frame(std::string command, int code = 0) {
    return std::make_shared<TestMsg>(TestMsg{code, std::move(command)});
}

class MessageEventTest : public BusTest {
protected:
    FakeConnection net;
};

TEST_F(MessageEventTest, OwnerRegistersOncePerRecordTypeAndUnregistersAllAtOnce) {
    CEventOwner mgr;
    CEventManager::RegEventHandler<Msgs::MsgEventLogin>(&mgr, Record<Msgs::MsgEventLogin>("login"));
    CEventManager::RegEventHandler<Msgs::MsgEventLogin>(&mgr, Record<Msgs::MsgEventLogin>("login-2"));
    CEventManager::RegEventHandler<Msgs::MsgEventRank>(&mgr, Record<Msgs::MsgEventRank>("rank"));
    EXPECT_EQ(CEventManager::RegisteredCount(&mgr), 2u);
    net.ProcessMsgEvent("game.login", Frame("game.login"));
    EXPECT_EQ(calls, std::vector<std::string>{"login"}) << "only the first receiver, once";

    CEventManager::UnregEventHandler(&mgr);
    calls.clear();
    net.ProcessMsgEvent("game.login", Frame("game.login"));
    net.ProcessMsgEvent("game.getRank", Frame("game.getRank"));
    EXPECT_TRUE(calls.empty());

    CEventManager::RegEventHandler<Msgs::MsgEventLogin>(&mgr, Record<Msgs::MsgEventLogin>("login-again"));
    net.ProcessMsgEvent("game.login", Frame("game.login"));
    EXPECT_EQ(calls, std::vector<std::string>{"login-again"});
}

TEST_F(MessageEventTest, EveryReceiverSharesTheExchangeAndSeesTheConnectionAsSender) {
    std::array<CEventOwner, 2> o;
    std::vector<const TestMsg*> seen;
    std::vector<bool> fromNet;
    auto handler = [&](const EventSender& s, Msgs::MsgEventRank e) {
        seen.push_back(e.msg.get());
        fromNet.push_back(s.As<FakeConnection>() == &net);
    };
    CEventManager::RegEventHandler<Msgs::MsgEventRank>(&o[0], handler);
    CEventManager::RegEventHandler<Msgs::MsgEventRank>(&o[1], handler);

    auto game = Frame("game.getRank");
    auto unionRank = Frame("union.getRank");
    net.ProcessMsgEvent("game.getRank", game);
    net.ProcessMsgEvent("union.getRank", unionRank);
    net.ProcessMsgEvent("game.getRank", nullptr);  // a request given up: no exchange
    EXPECT_EQ(seen, (std::vector<const TestMsg*>{game.get(), game.get(), unionRank.get(), unionRank.get(), nullptr,
                                                 nullptr}));
    EXPECT_EQ(fromNet, std::vector<bool>(6, true));
}

TEST_F(MessageEventTest, RecordsNobodySubscribesToAndUnknownCommandsReachNobody) {
    net.ProcessMsgEvent("game.getPlayerData", Frame("game.getPlayerData"));
    EXPECT_FALSE(CEventManager::HasInstance()) << "no bus is made by firing";

    CEventOwner mgr;
    CEventManager::RegEventHandler<Msgs::MsgEventLogin>(&mgr, Record<Msgs::MsgEventLogin>("login"));
    EXPECT_NO_THROW(net.ProcessMsgEvent("game.getPlayerData", Frame("game.getPlayerData")));
    net.ProcessMsgEvent("game.unknown", Frame("game.unknown"));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Bus().FindGroup<Msgs::MsgEventGetPlayerData>(), nullptr);
}

TEST_F(MessageEventTest, RecordsCarryAnEnvelopeTheBusLayerCannotSeeInto) {
    CEventOwner mgr;
    int absent = 0;
    CEventManager::RegEventHandler<Msgs::MsgEventHeartBeat>(
        &mgr, [&](const EventSender&, Msgs::MsgEventHeartBeat e) { absent += e.msg == nullptr ? 1 : 0; });
    FireMessageEvent<Msgs::MsgEventHeartBeat>(&net, nullptr);  // a heartbeat request given up
    EXPECT_EQ(absent, 1);
}

TEST_F(MessageEventTest, RecordFiredInsideAnotherDispatchIsDeliveredBeforeLaterReceivers) {
    // The store manager turns a successful purchase answer into a success record while the
    // answer is being dispatched; a refused answer produces nothing more.
    std::array<CEventOwner, 4> o;
    auto bought = std::make_shared<std::vector<int>>(std::vector<int>{501});
    CEventManager::RegEventHandler<Msgs::MsgEventShopPurchase>(&o[0], Record<Msgs::MsgEventShopPurchase>("dialog"));
    CEventManager::RegEventHandler<Msgs::MsgEventShopPurchase>(
        &o[1], [&](const EventSender&, Msgs::MsgEventShopPurchase e) {
            calls.push_back("store");
            if (e.msg && e.msg->code == 0) {
                CEventManager::FireEvent(&o[1], Msgs::MsgEventShopPurchaseSuccess(bought, 42));
            }
        });
    CEventManager::RegEventHandler<Msgs::MsgEventShopPurchase>(&o[2], Record<Msgs::MsgEventShopPurchase>("hall"));
    CEventManager::RegEventHandler<Msgs::MsgEventShopPurchaseSuccess>(
        &o[3], [&](const EventSender& s, Msgs::MsgEventShopPurchaseSuccess e) {
            EXPECT_EQ(s.As<CEventOwner>(), &o[1]);
            EXPECT_EQ(e.data, bought);
            calls.push_back("success " + std::to_string(e.buyShopID));
        });

    net.ProcessMsgEvent("game.shopPurchase", Frame("game.shopPurchase"));
    EXPECT_EQ(calls, (std::vector<std::string>{"dialog", "store", "success 42", "hall"}));
    calls.clear();
    net.ProcessMsgEvent("game.shopPurchase", Frame("game.shopPurchase", 1006));
    EXPECT_EQ(calls, (std::vector<std::string>{"dialog", "store", "hall"}));
}

}  // namespace
}  // namespace wendle::test
