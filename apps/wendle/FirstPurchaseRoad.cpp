// The first-purchase road: the offer is the one the hall's face sequence opened and it is pressed through the
// presser, so what is printed is what the offer itself sends, hands to the host and shows.
#include <string>

#include "activities/ui/offers/UIFirstPayDialog.h"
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

/// The offer's first button's label.
eng::Text* LabelText(UIFirstPayDialog& dlg) {
    UILink* link = dlg.GameObject().GetComponent<UILink>();
    return link ? link->Get<eng::Text>("txtPurchase1") : nullptr;
}

/// The label of the offer on show, as a road prints it.
std::string Label() {
    UIFirstPayDialog* dlg = RoadSteps::Dialog<UIFirstPayDialog>();
    return RoadSteps::TextOf(dlg ? LabelText(*dlg) : nullptr);
}

}  // namespace

int FirstPurchaseRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "first-purchase");
    auto* host = dynamic_cast<ScriptedHost*>(eng::Host::Current());
    if (!host) {
        return steps.Fail("no stand-in host to hand the order to");
    }
    // The face shows once a day: on a later run of the same day on one device (`--sandbox`) the hall's button opens
    // the offer instead, as a player would.
    RoadSteps faceSteps(engine, kFaceSeconds, "first-purchase");
    const bool face = faceSteps.Wait([] { return RoadSteps::Dialog<UIFirstPayDialog>() != nullptr; });
    const RoadStep offer = face ? Line([] { return "face UIFirstPayDialog: " + Label(); }) : [](RoadSteps& s) {
        return s.Go({Say("no face today: press btnFirst"), Press("btnFirst"),
                     Shown<UIFirstPayDialog>("first-purchase offer"),
                     Line([] { return "open UIFirstPayDialog: " + Label(); })});
    };
    const size_t paysBefore = host->Fake().CallCount("doPay");
    const std::string ready = Localization::GetText("btn_getres");
    return steps.Run({
        offer,
        Press("UIFirstPayDialog/btnPurchase1"),
        Request(kOrder),
        Reply(kOrder),
        Wait([&] { return host->Fake().CallCount("doPay") > paysBefore; }, "order for the host's store"),
        [&](RoadSteps& s) {
            for (const eng::FakeHost::Call& c : host->Fake().Calls()) {
                if (c.method == "doPay") {
                    s.Say("host: " + ScriptedHost::Describe(c.method, c.args));
                }
            }
            return true;
        },
        Wait([&] { return !steps.frames.replies["ntf.charge"].empty(); }, "charge push"),
        Say("<- ntf.charge"),
        Wait([&] { return Label() == ready; }, "claim button"),
        Line([] { return "first pay: claim ready: " + Label(); }),
        Press("UIFirstPayDialog/btnPurchase1"),
        Request(kClaim),
        Reply(kClaim),
        Wait([] { return UIFirstPayDialog::Instance() == nullptr; }, "offer closing"),
        Say("first pay: closed"),
    });
}

}  // namespace wendle::app
