// The pop-up of a player level reached: the level shown and the OK button.
#include "hall/UIPopupLevelUp.h"

#include <string>

#include "engine/ui/Text.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIPopupLevelUp::RegisterClass();
    return true;
}();

}  // namespace

// The pop-up's widgets, each named once: the new level and the ok button.
const BindTable<UIPopupLevelUp>& UIPopupLevelUp::Bindings() {
    static const BindTable<UIPopupLevelUp> table = [] {
        using U = UIPopupLevelUp;
        return BindTable<U>{Bind::Text("txtLevel", &U::_txtLevel), Bind::OnClick("btnOK", &U::OnClickOk)};
    }();
    return table;
}

void UIPopupLevelUp::RegisterClass() {
    DialogRegistry::RegisterBound<UIPopupLevelUp, CGameUI>(kResKey, true, Bindings());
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
