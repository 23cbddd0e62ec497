// The hall's arrival pop-ups as a road meets them.
#include "HallPopUps.h"

#include "app/HallMainState.h"
#include "player/TriggerGiftMgr.h"
#include "RoadSteps.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUIManager.h"

namespace wendle::app {
namespace {

/// Whether the dialog `name` is shown.
bool Shown(const char* name) {
    CUIManager* dialogs = CUIManager::Current();
    CGameUI* dialog = dialogs ? dialogs->Get(name) : nullptr;
    return dialog && dialog->IsShow();
}

/// The month card's arrival pop-up while it is shown.
bool MonthCardFace() { return Shown("UIFaceMonthCard"); }

}  // namespace

bool HallPopUps::Settle(RoadSteps& steps) {
    // The face covers the hall's buttons, and a dialog opened before it comes holds it back until that dialog closes.
    steps.Wait([] { return !HallMainState::havePopupShow() || MonthCardFace(); });
    if (MonthCardFace() && !steps.Press("UIFaceMonthCard/btnClose")) {
        return false;
    }
    if (!steps.Wait([] { return !HallMainState::havePopupShow(); }, "the end of the hall's arrival pop-ups")) {
        return false;
    }
    // An offer not shown yet comes in its own pop-up once the arrival pop-ups are over.
    if (TriggerGiftMgr::Instance()->GetUnShowGift(false).empty()) {
        return true;
    }
    return steps.Wait([] { return Shown("UIPopTriggerGift"); }, "the offer's pop-up") &&
           steps.Press("UIPopTriggerGift/btnClose");
}

}  // namespace wendle::app
