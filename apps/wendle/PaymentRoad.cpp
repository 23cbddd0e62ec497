// The payment road: the purchase goes through the payment port, as the charge dialog's tap starts
// it, so what is printed is what the game itself sends, hands to the host and reports.
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "activities/ChargeMgr.h"
#include "app/ports/ChargeMgrPort.h"
#include "BaseEditRoad.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/PeerText.h"
#include "engine/host/HostBridge.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "RealTimeFrames.h"
#include "Roads.h"
#include "ScriptedHost.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::app {
namespace {

constexpr std::string_view kOrder = "game.createChargeOrder";

void Print(const std::string& line) {
    std::printf("road payment: %s\n", line.c_str());
    std::fflush(stdout);
}

// Sees the order's frames and the tips of the outcome and the credit notice while it lives. The
// reply and the notice carry the order id and the notify address: only their codes are kept.
class Watch : public CEventOwner {
public:
    Watch() : net_(GameConnector::Instance()->Network()), previous_(net_.FrameObserver) {
        net_.FrameObserver = [this](const TcpNetwork::FrameTrace& t) {
            if (previous_) {
                previous_(t);
            }
            if (t.command != kOrder || !t.msg) {
                return;
            }
            if (t.kind == TcpNetwork::FrameTrace::Kind::Sent && t.msg->Req) {
                requests.push_back(BaseEditRoad::WithoutSequence(t.msg->Req->ToJson()));
            } else if (t.kind == TcpNetwork::FrameTrace::Kind::Received && t.msg->Rsp) {
                replyCodes.push_back(t.msg->Rsp->code);
            }
        };
        // Registered after the payment manager, so each runs once the manager has shown its tip.
        CEventManager::RegEventHandler<CEvent::ChargeResult>(
            this, [this](const EventSender&, const CEvent::ChargeResult&) { NoteTip(); });
        CEventManager::RegEventHandler<CMessageEvent::MsgEventNtfCharge>(
            this, [this](const EventSender&, const CMessageEvent::MsgEventNtfCharge&) { NoteTip(); });
    }
    ~Watch() {
        CEventManager::UnregEventHandler(this);
        net_.FrameObserver = std::move(previous_);
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    std::vector<std::string> requests;  ///< the order requests sent, without their sequence numbers
    std::vector<int32_t> replyCodes;    ///< the codes of the order replies received
    std::vector<std::string> tips;      ///< the tips shown after the outcome and the notice, as shown

private:
    void NoteTip() { tips.push_back(UIPopupTips::tips()); }

    TcpNetwork& net_;
    std::function<void(const TcpNetwork::FrameTrace&)> previous_;
};

}  // namespace

int PaymentRoad::Run(eng::Engine& engine) {
    ChargeMgr* mgr = ChargeMgr::Instance();
    RunRealTimeFrames(engine, kReplySeconds, [&] { return !mgr->ChargeDatas().empty(); });
    if (mgr->ChargeDatas().empty()) {
        Print("no charge items within " + std::to_string(static_cast<int>(kReplySeconds)) + " s");
        return 1;
    }
    Print("charge: " + std::to_string(mgr->ChargeDatas().size()) + " items");
    auto* host = dynamic_cast<ScriptedHost*>(eng::Host::Current());
    if (!host) {
        Print("no stand-in host to hand the order to");
        return 1;
    }
    const size_t callsBefore = host->Fake().Calls().size();
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    const int cntBefore = settings.GetInt(ChargeMgr::kPayCntKey, 0);

    Watch watch;
    ChargeMgrPort::Current()->ReqCreateChargeOrder(std::to_string(kProductId));
    RunRealTimeFrames(engine, kReplySeconds,
                      [&] { return watch.tips.size() >= 2 && settings.GetInt(ChargeMgr::kPayCntKey, 0) != cntBefore; });
    if (watch.requests.empty()) {
        Print("no order request was sent");
        return 1;
    }
    Print("-> " + std::string(kOrder) + " " + watch.requests.front());
    if (watch.replyCodes.empty()) {
        Print("no answer to the order within " + std::to_string(static_cast<int>(kReplySeconds)) + " s");
        return 1;
    }
    Print("<- " + std::string(kOrder) + " code " + std::to_string(watch.replyCodes.front()));
    const std::vector<eng::FakeHost::Call>& calls = host->Fake().Calls();
    std::vector<std::string> events;
    for (size_t i = callsBefore; i < calls.size(); ++i) {
        const eng::FakeHost::Call& c = calls[i];
        if (c.method == "doPay") {
            Print("host: " + ScriptedHost::Describe(c.method, c.args));
        } else if (c.method == "addCustomEvent" && !c.args.empty() && std::holds_alternative<std::string>(c.args[0])) {
            events.push_back(std::get<std::string>(c.args[0]));
        }
    }
    for (const std::string& tip : watch.tips) {
        Print("tip \"" + eng::PeerText(tip) + "\"");
    }
    const int cnt = settings.GetInt(ChargeMgr::kPayCntKey, 0);
    if (cnt == cntBefore) {
        Print("no payment report within " + std::to_string(static_cast<int>(kReplySeconds)) + " s");
        return 1;
    }
    Print("pay: cnt " + std::to_string(cnt) + ", total " + std::to_string(settings.GetInt(ChargeMgr::kPayTotalKey, 0)));
    for (const std::string& name : events) {
        Print("event " + name);
    }
    return watch.tips.size() == 2 ? 0 : 1;
}

}  // namespace wendle::app
