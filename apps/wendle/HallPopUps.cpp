// The hall's arrival pop-ups as a road meets them.
#include "HallPopUps.h"

#include <cstddef>
#include <iterator>
#include <string>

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

/// The arrival faces a player closes by their close button, in the order the hall shows them: the month card's, and
/// the campaign's, which comes on the device's second arrival while a campaign runs.
constexpr const char* kFaces[] = {"UIFaceMonthCard", "UICampaignPopUp"};

/// The arrival face that is shown, else null.
const char* ShownFace() {
    for (const char* face : kFaces) {
        if (Shown(face)) {
            return face;
        }
    }
    return nullptr;
}

}  // namespace

bool HallPopUps::Settle(RoadSteps& steps) {
    // A face covers the hall's buttons and holds the later pop-ups back until it closes; each shows once an arrival.
    for (size_t faces = 0; faces < std::size(kFaces); ++faces) {
        steps.Wait([] { return !HallMainState::havePopupShow() || ShownFace() != nullptr; });
        const char* face = ShownFace();
        if (!face) {
            break;
        }
        if (!steps.Press(std::string(face) + "/btnClose") ||
            !steps.Wait([face] { return !Shown(face); }, std::string("closed ") + face)) {
            return false;
        }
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
