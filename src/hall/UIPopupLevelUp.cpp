// The pop-up of a player level reached: the level shown and the OK button.
#include "hall/UIPopupLevelUp.h"

#include <string>

#include "engine/ui/Text.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIPopupLevelUp::RegisterClass();
    return true;
}();

}  // namespace

void UIPopupLevelUp::RegisterClass() {
    DialogRegistry::Register<UIPopupLevelUp, CGameUI>(kResKey, true, eng::WidgetTable({"txtLevel", "btnOK"}));
}

void UIPopupLevelUp::Awake() {
    SingleInstanceUI<UIPopupLevelUp>::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _txtLevel = link->Get<eng::Text>("txtLevel");
    link->AddClickEvent("btnOK", [this] { OnClickOk(); });
}

void UIPopupLevelUp::OnUIEnable() {
    int32_t level = 0;
    if (uicontext && uicontext->tabIndex >= 1) {
        level = uicontext->tabIndex;
    } else {
        level = SelfPlayerInfo::Instance()->GetPlayerInfo().UserLv();
    }
    if (_txtLevel) {
        _txtLevel->SetText(std::to_string(level));
    }
}

void UIPopupLevelUp::OnClickOk() { Dispose(); }

}  // namespace wendle
