// The mailbox under a flood of pushed mails over the local server: a client that falls behind is cut off at its
// receive bound, drops the closed socket's backlog, logs in again at once and keeps up from there, with the
// mailbox at its bound.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/MailMgr.h"
#include "engine/core/Subscription.h"
#include "engine/json/JsonTree.h"
#include "engine/net/NetIo.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "net/GameConnectorHost.h"
#include "net/messages/PushMessages.gen.h"
#include "net/records/ChatRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "SocialFixture.h"
#include "support/EngineHarness.h"
#include "support/NetPump.h"

namespace wendle::test {
namespace {

using NetState = TcpNetwork::NetworkState;
using CState = GameConnector::ConnectionState;

constexpr int64_t kPushes = 60000;          ///< mails pushed, one a push, each of a new id
constexpr double kPerSecond = 1000;         ///< pushes a second of the test's clock
constexpr double kSlowFrame = 0.25;         ///< a client busy elsewhere: 250 pushes arrive a frame, 100 are handled
constexpr double kFrame = 1.0 / 30;         ///< a client that keeps up: 33 arrive a frame
constexpr int64_t kStartTime = 1767000000;  ///< the first mail's start time; each next one a second later

/// The client in its online state: the connector logs a lost connection in again on its own timer.
class OnlineHost final : public GameConnectorHost {
public:
    void PlayerLogin(const std::shared_ptr<MsgRspLogin>& login) override { SelfPlayerInfo::Instance()->Login(login); }
    bool IsOnlineStateActive() override { return true; }
};

/// The ids of the mail pushes the client handles, each with whether it came after the disconnection.
class PushedIds : public CEventOwner {
public:
    PushedIds() {
        CEventManager::RegEventHandler<CMessageEvent::MsgEventNtfMail>(
            this, [this](const EventSender&, const CMessageEvent::MsgEventNtfMail& e) {
                const auto ntf = e.msg ? e.msg->RspAs<MsgNtfMail>() : nullptr;
                if (!ntf || !ntf->data) {
                    return;
                }
                for (const auto& m : ntf->data->mails) {
                    (afterCut ? after : before).push_back(m->id);
                }
            });
    }
    ~PushedIds() { CEventManager::UnregEventHandler(this); }
    PushedIds(const PushedIds&) = delete;
    PushedIds& operator=(const PushedIds&) = delete;

    bool afterCut = false;
    std::vector<int64_t> before;  ///< handled on the first connection
    std::vector<int64_t> after;   ///< handled once it was cut off
};

double CpuSeconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

class MailFloodTest : public SocialFixture {
protected:
    /// Pushes, through the local server, every mail due by `now` (kPerSecond from `start_`).
    void PushDue(double now) {
        const auto due = std::min<int64_t>(kPushes, static_cast<int64_t>((now - start_) * kPerSecond));
        for (; pushed_ < due; ++pushed_) {
            const int64_t id = pushed_ + 1;
            devserver::Step push;
            push.action = devserver::StepAction::Push;
            push.command = "ntf.Mails";
            auto data = eng::json::JsonTree::Parse(R"({"mails":[{"id":)" + std::to_string(id) + R"(,"start_time":)" +
                                                   std::to_string(kStartTime + id) + R"(,"end_time":)" +
                                                   std::to_string(kStartTime + id + 86400) + R"(,"title":"m"}]})");
            ASSERT_TRUE(data) << data.error();
            push.data = std::move(*data);
            ASSERT_TRUE(net.server->Push(std::move(push)));
        }
    }
    /// One frame of `dt`: the mails due go out, the network settles, the client steps.
    void Step(double dt) {
        PushDue(Now());
        if (!settler_) {
            settler_.emplace(h.GetEngine().Get<eng::NetIo>(), 0.05);
        }
        settler_->Settle();
        h.Frame(dt);
    }
    [[nodiscard]] double Now() { return h.GetEngine().GetClock().RealtimeSinceStartup(); }

    double start_ = 0;
    int64_t pushed_ = 0;
    std::optional<eng::test::NetSettler> settler_;  ///< the one loop of the test's frames
};

TEST_F(MailFloodTest, AClientFallenBehindIsCutOffOnceThenLogsInAgainAndKeepsUpWithTheMailboxAtItsBound) {
    MailMgr* mail = MailMgr::Instance();
    GameConnector& connector = *GameConnector::Instance();
    connector.SetHost(std::make_unique<OnlineHost>());
    TcpNetwork& network = connector.Network();
    ASSERT_EQ(connector.State(), CState::Online);
    eng::test::LogCapture log;
    PushedIds ids;

    std::optional<double> cutAt, activeAgainAt, onlineAgainAt;
    TcpNetwork::EndReason::Kind cutBy = TcpNetwork::EndReason::Kind::None;  // the next connect clears it
    int disconnects = 0, offlines = 0;
    eng::Subscription netStates = network.StateChangeCallback.Add([&](NetState, NetState to) {
        if (to == NetState::Disconnected) {
            ++disconnects;
            cutAt = cutAt.value_or(Now());
            cutBy = network.LastEndReason().kind;
            ids.afterCut = true;
        } else if (to == NetState::Active && cutAt && !activeAgainAt) {
            activeAgainAt = Now();
        }
    });
    eng::Subscription states = connector.ConnectionStateChangeCallback.Add([&](CState, CState to) {
        if (to == CState::Offline) {
            ++offlines;
        } else if (to == CState::Online && cutAt && !onlineAgainAt) {
            onlineAgainAt = Now();
        }
    });

    const double cpuStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double processStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    start_ = Now();
    // Busy elsewhere, the client falls behind by 150 frames a frame until its receive bound cuts it off.
    for (int frame = 0; frame < 400 && !cutAt; ++frame) {
        Step(kSlowFrame);
    }
    ASSERT_TRUE(cutAt.has_value()) << "the bound cut the connection off";
    EXPECT_EQ(cutBy, TcpNetwork::EndReason::Kind::ReceiveOverflow);
    const int64_t pushedAtCut = pushed_;
    // Then it keeps up again, to the end of the flood and a second past it.
    while (Now() - start_ < static_cast<double>(kPushes) / kPerSecond + 1) {
        Step(kFrame);
    }
    ASSERT_EQ(pushed_, kPushes);
    const double cpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpuStart;
    const double process = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart;

    ASSERT_TRUE(activeAgainAt.has_value()) << "the next key handshake succeeded";
    EXPECT_LT(*activeAgainAt - *cutAt, 5.0) << "its reply waited behind none of the closed socket's frames";
    ASSERT_TRUE(onlineAgainAt.has_value());
    EXPECT_EQ(disconnects, 1) << "one cut, and the client stayed online after it";
    EXPECT_EQ(offlines, 1);
    EXPECT_EQ(connector.State(), CState::Online);
    EXPECT_EQ(network.State(), NetState::Active);

    // The closed socket's backlog went with it, in one line, and nothing of it was read on the next socket.
    size_t dropLines = 0;
    for (const auto& [type, text] : log.Messages()) {
        dropLines +=
            text.find("received frames dropped unhandled: the overflowing socket's backlog") != std::string::npos;
        EXPECT_EQ(text.find("not valid UTF-8"), std::string::npos) << text;
    }
    EXPECT_EQ(dropLines, 1u);
    ASSERT_FALSE(ids.after.empty());
    EXPECT_GT(*std::min_element(ids.after.begin(), ids.after.end()), pushedAtCut)
        << "no mail pushed before the cut was handled after it";
    EXPECT_EQ(ids.after.back(), kPushes) << "the client kept up to the last push";

    // The mailbox holds the newest mails up to its bound, each found by its id.
    const auto& list = mail->GetMailList();
    ASSERT_EQ(list.size(), mail->settings().maxMails);
    ASSERT_EQ(list.size(), 2000u);
    EXPECT_EQ(list.front()->id, kPushes);
    EXPECT_EQ(list.back()->id, kPushes - 1999);
    for (const auto& m : list) {
        ASSERT_EQ(mail->GetMail(m->id), m);
    }
    EXPECT_EQ(mail->GetMail(kPushes - 2000), nullptr);
    std::printf(
        "mail flood: %lld pushes, cut at %.2f s, active again %.2f s later; CPU %.2f s on the client's "
        "thread, %.2f s in the process with the local server\n",
        static_cast<long long>(kPushes), *cutAt - start_, *activeAgainAt - *cutAt, cpu, process);
}

}  // namespace
}  // namespace wendle::test
