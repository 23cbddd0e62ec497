// The payment road: the hall's charge button opens the charge dialog, whose pack row starts the purchase, and what the
// game sends, hands to the host and reports is printed.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "activities/ChargeMgr.h"
#include "app/ports/ChargeMgrPort.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/PeerText.h"
#include "engine/host/HostBridge.h"
#include "engine/ui/Button.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ScriptedHost.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UICharge.h"
#include "ui/shared/UIChargeItem.h"

namespace wendle::app {
namespace {

constexpr const char* kOrder = "game.createChargeOrder";

// Keeps the tips of the outcome and the credit notice while it lives (the reply and the notice carry the order id
// and the notify address: the road prints only their codes and tips).
class Tips : public CEventOwner {
public:
    Tips() {
        // Registered after the payment manager, so each runs once the manager has shown its tip.
        CEventManager::RegEventHandler<CEvent::ChargeResult>(
            this, [this](const EventSender&, const CEvent::ChargeResult&) { shown.push_back(UIPopupTips::tips()); });
        CEventManager::RegEventHandler<CMessageEvent::MsgEventNtfCharge>(
            this, [this](const EventSender&, const CMessageEvent::MsgEventNtfCharge&) {
                shown.push_back(UIPopupTips::tips());
            });
    }
    ~Tips() { CEventManager::UnregEventHandler(this); }
    Tips(const Tips&) = delete;
    Tips& operator=(const Tips&) = delete;

    std::vector<std::string> shown;  ///< the tips shown after the outcome and the notice, as shown
};

/// The charge dialog's row of the pack the road buys while it shows with its button, else null.
const UIChargeItem* PackRow() {
    const UICharge* dialog = RoadSteps::Dialog<UICharge>();
    for (const eng::Ref<UIChargeItem>& row : dialog ? dialog->Items() : std::vector<eng::Ref<UIChargeItem>>{}) {
        if (row && Shown(row.get()) && row->Pack() &&
            row->Pack()->ProductId == std::to_string(PaymentRoad::kProductId) && row->_btnBg) {
            return row.get();
        }
    }
    return nullptr;
}

}  // namespace

int PaymentRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kReplySeconds, "payment");
    ChargeMgr* mgr = ChargeMgr::Instance();
    auto* host = dynamic_cast<ScriptedHost*>(eng::Host::Current());
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    size_t callsBefore = 0;
    int cntBefore = 0;
    std::optional<Tips> tips;
    const auto reported = [&] { return settings.GetInt(ChargeMgr::kPayCntKey, 0) != cntBefore; };
    std::vector<std::string> events;
    return steps.Run({
        Wait([&] { return !mgr->ChargeDatas().empty(); }, "charge items"),
        Line([&] { return "charge: " + std::to_string(mgr->ChargeDatas().size()) + " items"; }),
        Check([&] { return host != nullptr; }, "no stand-in host to hand the order to"),
        // The hall's charge button opens the charge dialog, whose pack row starts the purchase.
        Press("btnCharge"),
        Shown<UICharge>("charge dialog"),
        Wait([] { return PackRow() != nullptr; }, "pack " + std::to_string(kProductId) + " on the charge dialog"),
        [&](RoadSteps& s) {
            callsBefore = host->Fake().Calls().size();
            cntBefore = settings.GetInt(ChargeMgr::kPayCntKey, 0);
            tips.emplace();
            if (!s.Press(*PackRow()->_btnBg)) {
                return false;
            }
            (void)s.Wait([&] { return tips->shown.size() >= 2 && reported(); });
            return true;
        },
        Request(kOrder),
        Reply(kOrder),
        [&](RoadSteps& s) {
            const std::vector<eng::FakeHost::Call>& calls = host->Fake().Calls();
            for (size_t i = callsBefore; i < calls.size(); ++i) {
                const eng::FakeHost::Call& c = calls[i];
                if (c.method == "doPay") {
                    s.Say("host: " + ScriptedHost::Describe(c.method, c.args));
                } else if (c.method == "addCustomEvent" && !c.args.empty() &&
                           std::holds_alternative<std::string>(c.args[0])) {
                    events.push_back(std::get<std::string>(c.args[0]));
                }
            }
            for (const std::string& tip : tips->shown) {
                s.Say("tip \"" + eng::PeerText(tip) + "\"");
            }
            return true;
        },
        Wait(reported, "payment report"),
        [&](RoadSteps& s) {
            s.Say("pay: cnt " + std::to_string(settings.GetInt(ChargeMgr::kPayCntKey, 0)) + ", total " +
                  std::to_string(settings.GetInt(ChargeMgr::kPayTotalKey, 0)));
            for (const std::string& name : events) {
                s.Say("event " + name);
            }
            return true;
        },
        [&](RoadSteps& s) {
            if (tips->shown.size() != 2) {
                s.Say(std::to_string(tips->shown.size()) + " tips shown, not the outcome's and the notice's");
                return false;
            }
            return true;
        },
    });
}

}  // namespace wendle::app
