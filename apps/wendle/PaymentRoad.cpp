// The payment road: the hall's charge button opens the charge dialog, whose pack row starts the purchase, and what the
// game sends, hands to the host and reports is printed; a purchase the host's store does not let through shows its tip
// and gets no credit.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "activities/ChargeMgr.h"
#include "app/ports/ChargeMgrPort.h"
#include "engine/app/LocalSettings.h"
#include "engine/host/HostBridge.h"
#include "engine/ui/Button.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ScriptedHost.h"
#include "ui/shared/UICharge.h"
#include "ui/shared/UIChargeItem.h"

namespace wendle::app {
namespace {

constexpr const char* kOrder = "game.createChargeOrder";

// Keeps what the store answered and whether the server credited the purchase, while it lives (the reply and the
// notice carry the order id and the notify address: the road prints only their codes and the tips the screen shows).
class Outcome : public CEventOwner {
public:
    Outcome() {
        // Registered after the payment manager, so each runs once the manager has shown its tip.
        CEventManager::RegEventHandler<CEvent::ChargeResult>(
            this, [this](const EventSender&, const CEvent::ChargeResult& e) { store = e.result; });
        CEventManager::RegEventHandler<CMessageEvent::MsgEventNtfCharge>(
            this, [this](const EventSender&, const CMessageEvent::MsgEventNtfCharge&) { ++credits; });
    }
    ~Outcome() { CEventManager::UnregEventHandler(this); }
    Outcome(const Outcome&) = delete;
    Outcome& operator=(const Outcome&) = delete;

    std::optional<PayResult> store;  ///< what the store answered, once it did
    int credits = 0;                 ///< the server's credit notices since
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
    size_t noticesBefore = 0;
    int cntBefore = 0;
    std::optional<Outcome> outcome;
    const auto reported = [&] { return settings.GetInt(ChargeMgr::kPayCntKey, 0) != cntBefore; };
    const auto paid = [&] { return outcome->store == PayResult::Success; };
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
            noticesBefore = s.Notices().size();
            outcome.emplace();
            if (!s.Press(*PackRow()->_btnBg)) {
                return false;
            }
            return true;
        },
        Request(kOrder),
        Reply(kOrder),
        Wait([&] { return outcome->store.has_value(); }, "answer of the host's store"),
        [&](RoadSteps& s) {
            const std::vector<eng::FakeHost::Call>& calls = host->Fake().Calls();
            for (size_t i = callsBefore; i < calls.size(); ++i) {
                const eng::FakeHost::Call& c = calls[i];
                if (c.method == "doPay") {
                    s.Say("host: " + ScriptedHost::Describe(c.method, c.args));
                }
            }
            // A purchase the store let through is credited by the server and reported; one it did not is neither,
            // which the road waits out for as long as a credit would take.
            if (paid()) {
                return s.Wait([&] { return outcome->credits > 0 && reported(); }, "credit notice and payment report");
            }
            (void)s.Wait([&] { return outcome->credits > 0; });
            return true;
        },
        [&](RoadSteps& s) {
            // The tips as the screen showed them: the store's outcome and the credit's, one line while one text shows.
            const std::vector<std::string>& shown = s.Notices();
            for (size_t i = noticesBefore; i < shown.size(); ++i) {
                s.Say("tip \"" + shown[i] + "\"");
            }
            const std::vector<eng::FakeHost::Call>& calls = host->Fake().Calls();
            for (size_t i = callsBefore; i < calls.size(); ++i) {
                const eng::FakeHost::Call& c = calls[i];
                if (c.method == "addCustomEvent" && !c.args.empty() && std::holds_alternative<std::string>(c.args[0])) {
                    events.push_back(std::get<std::string>(c.args[0]));
                }
            }
            const std::string counts = "cnt " + std::to_string(settings.GetInt(ChargeMgr::kPayCntKey, 0)) + ", total " +
                                       std::to_string(settings.GetInt(ChargeMgr::kPayTotalKey, 0));
            s.Say((paid() ? "pay: " : "no credit: pay ") + counts);
            for (const std::string& name : events) {
                s.Say("event " + name);
            }
            return true;
        },
        Check([&] { return paid() == (outcome->credits == 1); }, "the credit notices do not follow the store's answer"),
    });
}

}  // namespace wendle::app
