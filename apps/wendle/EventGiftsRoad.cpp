// The event-gifts road: the hall's buttons of the chained gift packs, the Christmas event and the purple wish pressed
// through the presser, each opening the dialog its function row names, with what each shows
// printed.
#include <cstddef>
#include <cstdint>
#include <string>

#include "activities/ActivityMgr.h"
#include "activities/ui/events/christmas/EActivityXmas.h"
#include "activities/ui/events/christmas/UIChristmasDialog.h"
#include "activities/ui/events/common/EventTabStrip.h"
#include "activities/ui/events/purple_wish/UIPurpleWishDialog.h"
#include "activities/ui/stores/UIActLinkGift.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "guide/FuncID.h"
#include "hall/UIHallMain.h"
#include "HallDialogSteps.h"
#include "HallPopUps.h"
#include "HallRoad.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/ScrollViewFiller.h"

namespace wendle::app {
namespace {

using namespace road;

constexpr int32_t kPurpleWish = 3370;  // the purple wish's activity, the last config the scenario sends

/// "packs: 3 in the chain" of the chained gift packs the dialog lists.
std::string PacksLine() {
    const UIActLinkGift& gifts = *RoadSteps::Dialog<UIActLinkGift>();
    const ScrollViewFiller* list = Shown(gifts.List1()) ? gifts.List1() : gifts.List2();
    return "chained gifts: " + std::to_string(list ? list->ItemsParams().Count() : 0) + " rows";
}

/// "Christmas: tabs Daily tasks, Other tasks; selected 0" of the event's tabs.
std::string ChristmasLine() {
    const UIChristmasDialog& event = *RoadSteps::Dialog<UIChristmasDialog>();
    std::string tabs;
    for (size_t i = 0; i < event.Tabs().Tabs().size(); ++i) {
        const eng::SceneObject* label = event.Tabs().Part(i, "txtTab");
        tabs += (tabs.empty() ? "" : ", ") + RoadSteps::TextOf(label ? label->GetComponent<eng::Text>() : nullptr);
    }
    const size_t at = event.IndexClicking();
    const eng::SceneObject* page = at < event.ListAct().size()
                                       ? event.Page(static_cast<EActivityXmas>(event.ListAct()[at].ActivityType()))
                                       : nullptr;
    return "Christmas: tabs " + tabs + "; selected " + std::to_string(at) + ", its page " +
           (Shown(page) ? "shown" : "hidden");
}

/// Presses tab `index` of the Christmas event.
RoadStep ChristmasTab(size_t index) {
    return Press(
        [index]() -> const eng::SceneObject* {
            const UIChristmasDialog* event = RoadSteps::Dialog<UIChristmasDialog>();
            const eng::Button* tab =
                event && index < event->Tabs().Tabs().size() ? event->Tabs().Tabs()[index].get() : nullptr;
            return tab ? &tab->GameObject() : nullptr;
        },
        "tab " + std::to_string(index));
}

}  // namespace

int EventGiftsRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, "event-gifts");
    return steps.Run({
        Wait([] { return UIHallMain::Instance() && UIHallMain::Instance()->IsShow(); }, "hall screen"),
        Wait([] { return ActivityMgr::Instance()->GetConfigFromType(kPurpleWish) != nullptr; }, "activity configs"),
        HallPopUps::Settle,
        // The chained gift packs.
        HallButton(static_cast<int32_t>(FuncID::LinkGift), "UIActLinkGift"),
        Line(PacksLine),
        CloseBy<UIActLinkGift>("UIActLinkGift"),
        // The Christmas event: a tab per sub-activity, the second pressed.
        HallButton(static_cast<int32_t>(FuncID::Christmas), "UIChristmasDialog"),
        Line(ChristmasLine),
        ChristmasTab(1),
        Line(ChristmasLine),
        ChristmasTab(2),
        Line(ChristmasLine),
        ChristmasTab(3),
        Line(ChristmasLine),
        CloseBy<UIChristmasDialog>("UIChristmasDialog"),
        // The purple wish and the players who received its final reward.
        HallButton(static_cast<int32_t>(FuncID::PurpleWish), "UIPurpleWishDialog"),
        Line([] {
            const UIPurpleWishDialog& wish = *RoadSteps::Dialog<UIPurpleWishDialog>();
            return "purple wish: " + std::to_string(wish.Rows() ? wish.Rows()->size() : 0) + " places";
        }),
        CloseBy<UIPurpleWishDialog>("UIPurpleWishDialog"),
    });
}

}  // namespace wendle::app
