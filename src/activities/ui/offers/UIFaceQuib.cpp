// The promotion's daily pop-up: its buttons, its mark of the day and the address check.
#include "activities/ui/offers/UIFaceQuib.h"

#include <string>

#include "activities/ActivityMgr.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The length test keeps `text[i]` inside the view in the loop below; an empty text fails here
    // for a non-empty prefix.
    if (text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        // Folds ASCII capitals by offset, independent of the locale: 'H' - 'A' + 'a' gives 'h'.
        // Digits, ':' and '/' pass unchanged.
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != prefix[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

void UIFaceQuib::RegisterClass() {
    DialogRegistry::Register<UIFaceQuib, CGameUI>(kResKey, true, eng::WidgetTable({"btnClose", "btnSkip"}));
}

bool UIFaceQuib::IsWebAddress(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

void UIFaceQuib::Awake() {
    SingleInstanceUI::Awake();
    if (UILink* link = GameObject().GetComponent<UILink>()) {
        link->AddClickEvent("btnClose", [this] { OnClickClose(); });
        link->AddClickEvent("btnSkip", [this] { OnClickSkip(); });
    }
    SelfPlayerInfo::Instance()->SetTodayDone(EDayOnceTimesType::Quib);
}

void UIFaceQuib::OnClickSkip() {
    // Closing comes first so that the early returns below also leave the face closed. What follows
    // uses locals and static calls, no member of the disposed face.
    Dispose();
    const JCActivityDataLoc* row = ActivityMgr::Instance()->GetLocalData(kLocalActivity);
    if (!row || !row->extraData || row->extraData->url.empty()) {
        return;
    }
    const std::string url = row->extraData->url;
    if (!IsWebAddress(url)) {
        eng::Logger::Write(eng::LogType::Error,
                           "UIFaceQuib: the promotion address of activity 3360 is not a web address; not opened");
        return;
    }
    eng::Application::Get().OpenURL(url);
}

}  // namespace wendle
