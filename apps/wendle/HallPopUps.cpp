// The hall's arrival pop-ups as a road meets them.
#include "HallPopUps.h"

#include "app/HallMainState.h"
#include "RoadSteps.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUIManager.h"

namespace wendle::app {
namespace {

/// The month card's arrival pop-up while it is shown.
bool MonthCardFace() {
    CUIManager* dialogs = CUIManager::Current();
    CGameUI* face = dialogs ? dialogs->Get("UIFaceMonthCard") : nullptr;
    return face && face->IsShow();
}

}  // namespace

bool HallPopUps::Settle(RoadSteps& steps) {
    // The face covers the hall's buttons, and a dialog opened before it comes holds it back until that dialog closes.
    steps.Wait([] { return !HallMainState::havePopupShow() || MonthCardFace(); });
    return !MonthCardFace() || steps.Press("UIFaceMonthCard/btnClose");
}

}  // namespace wendle::app
