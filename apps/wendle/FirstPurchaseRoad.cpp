// The first-purchase road: the offer is the one the hall's face sequence opened and it is pressed through the
// presser, so what is printed is what the offer itself sends, hands to the host and shows.
#include <string>
#include <variant>

#include "activities/ui/offers/UIFirstPayDialog.h"
#include "app/platform/HostScript.h"
#include "engine/host/HostBridge.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ScriptedHost.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"

namespace wendle::app {
namespace {

constexpr const char* kOrder = "game.createChargeOrder";
constexpr const char* kClaim = "game.receiveQuestReward";

void Print(const std::string& line) { RoadSteps::PrintLine("first-purchase", line); }

/// The offer's first button's label.
eng::Text* LabelText(UIFirstPayDialog& dlg) {
    UILink* link = dlg.GameObject().GetComponent<UILink>();
    return link ? link->Get<eng::Text>("txtPurchase1") : nullptr;
}

/// The label as a road prints it.
std::string Label(UIFirstPayDialog& dlg) { return RoadSteps::TextOf(LabelText(dlg)); }

/// The store of the stand-in host pays: its outcome comes back through `OnPay` a few frames after the order.
HostScript PayingStore() {
    HostScript script;
    script.answers.push_back({"doPay", eng::HostResult::Ok(), {{"OnPay", R"({"msg":"success"})", 5}}});
    return script;
}

}  // namespace

int FirstPurchaseRoad::Run(eng::Engine& engine) {
    auto* host = dynamic_cast<ScriptedHost*>(eng::Host::Current());
    if (!host) {
        Print("no stand-in host to hand the order to");
        return 1;
    }
    host->Apply(PayingStore());
    RoadSteps steps(engine, kStepSeconds, Print);
    // The face shows once a day: on a later run of the same day (the same settings) the hall's button opens the
    // offer instead, as a player would.
    RoadSteps faceSteps(engine, kFaceSeconds, Print);
    if (faceSteps.Wait([] { return RoadSteps::Dialog<UIFirstPayDialog>() != nullptr; })) {
        Print("face UIFirstPayDialog: " + Label(*UIFirstPayDialog::Instance()));
    } else {
        Print("no face today: press btnFirst");
        if (!steps.Press("btnFirst") ||
            !steps.Wait([] { return RoadSteps::Dialog<UIFirstPayDialog>() != nullptr; }, "first-purchase offer")) {
            return 1;
        }
        Print("open UIFirstPayDialog: " + Label(*UIFirstPayDialog::Instance()));
    }

    const size_t paysBefore = host->Fake().CallCount("doPay");
    if (!steps.Press("UIFirstPayDialog/btnPurchase1") || !steps.Request(kOrder)) {
        return 1;
    }
    if (!steps.Wait([&] { return !steps.frames.replies[kOrder].empty(); }, "order reply")) {
        return 1;
    }
    Print("<- " + std::string(kOrder) + " code " + RoadFrames::CodeOf(steps.frames.replies[kOrder].front()));
    if (!steps.Wait([&] { return host->Fake().CallCount("doPay") > paysBefore; }, "order for the host's store")) {
        return 1;
    }
    for (const eng::FakeHost::Call& c : host->Fake().Calls()) {
        if (c.method == "doPay") {
            Print("host: " + ScriptedHost::Describe(c.method, c.args));
        }
    }
    if (!steps.Wait([&] { return !steps.frames.replies["ntf.charge"].empty(); }, "charge push")) {
        return 1;
    }
    Print("<- ntf.charge");
    const std::string ready = Localization::GetText("btn_getres");
    if (!steps.Wait(
            [&] {
                UIFirstPayDialog* dlg = RoadSteps::Dialog<UIFirstPayDialog>();
                eng::Text* label = dlg ? LabelText(*dlg) : nullptr;
                return label && label->text() == ready;
            },
            "claim button")) {
        return 1;
    }
    Print("first pay: claim ready: " + Label(*UIFirstPayDialog::Instance()));

    if (!steps.Press("UIFirstPayDialog/btnPurchase1") || !steps.Request(kClaim)) {
        return 1;
    }
    if (!steps.Wait([&] { return !steps.frames.replies[kClaim].empty(); }, "claim reply")) {
        return 1;
    }
    Print("<- " + std::string(kClaim) + " code " + RoadFrames::CodeOf(steps.frames.replies[kClaim].front()));
    if (!steps.Wait([] { return UIFirstPayDialog::Instance() == nullptr; }, "offer closing")) {
        return 1;
    }
    Print("first pay: closed");
    return 0;
}

}  // namespace wendle::app
