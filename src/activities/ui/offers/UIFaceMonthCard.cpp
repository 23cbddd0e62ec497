// The month card's daily pop-up: its buttons and its mark of the day.
#include "activities/ui/offers/UIFaceMonthCard.h"

#include "engine/scene/SceneObject.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

// The widget names listed here are the same strings that Awake hands to AddClickEvent, so renaming
// a button means changing both places.
void UIFaceMonthCard::RegisterClass() {
    DialogRegistry::Register<UIFaceMonthCard, CGameUI>(kResKey, true, eng::WidgetTable({"btnClose", "btnSkip"}));
}

void UIFaceMonthCard::Awake() {
    SingleInstanceUI::Awake();
    if (UILink* link = GameObject().GetComponent<UILink>()) {
        link->AddClickEvent("btnClose", [this] { OnClickClose(); });
        link->AddClickEvent("btnSkip", [this] { OnClickSkip(); });
    }
    SelfPlayerInfo::Instance()->SetTodayDone(EDayOnceTimesType::MonthCardFace);
}

void UIFaceMonthCard::OnClickSkip() {
    // The stop event goes out while the face still exists. After Dispose nothing reads a member:
    // the manager comes from a static call, and without one the face just closes.
    FireEvent(CEvent::StopHallFace{});
    Dispose();
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI("UIMonthlyPassDialog", nullptr, true);
    }
}

}  // namespace wendle
