// The call for help.
#include "worldmap/ui/warroom/UISlgReinforcementSend.h"

#include <any>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"
#include "util/text/CompositeFormat.h"
#include "util/text/Utf8.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/ui/warroom/WarRoomWidgets.h"

namespace wendle {
namespace {

bool BoolArg(const std::vector<std::any>& args, size_t i) {
    const bool* b = i < args.size() ? std::any_cast<bool>(&args[i]) : nullptr;
    return b && *b;
}

}  // namespace

// The dialog's widgets, each named once: the close and send buttons, the target's name, war zone and position, and
// the troop count field.
const BindTable<UISlgReinforcementSend>& UISlgReinforcementSend::Bindings() {
    static const BindTable<UISlgReinforcementSend> table = [] {
        using K = eng::WidgetKind;
        using U = UISlgReinforcementSend;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::Button("btnSend", &U::_btnSend, &U::OnBtnSend),
            Bind::Text("txtName", &U::_txtName),
            Bind::Text("txtZhanQu", &U::_txtZhanQu),
            Bind::Text("txtPos", &U::_txtPos),
            Bind::Widget(eng::WidgetRow{"inputSend", K::Input, {}}, &U::_inputSend),
        };
    }();
    return table;
}

void UISlgReinforcementSend::RegisterClass() {
    DialogRegistry::RegisterBound<UISlgReinforcementSend, CGameUI>(kResKey, true, Bindings());
}

void UISlgReinforcementSend::OnUIEnable() {
    CGameUI::OnUIEnable();
    if (_inputSend) {
        _inputSend->SetText(kInitialText);
    }
    SetInfo();
}

void UISlgReinforcementSend::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISlgReinforcementSend::SetInfo() {
    const std::vector<std::any> none;
    const std::vector<std::any>& args = uicontext ? uicontext->args : none;
    _isTeamFull = BoolArg(args, 0);
    _isSoldierFull = BoolArg(args, 1);
    _cityInfo = SlgCityInfoManager::Instance()->GetSelfCityInfo();
    if (_txtPos) {
        _txtPos->SetText(text::Format("({0},{1})", _cityInfo.pos.x, _cityInfo.pos.y));
    }
    if (_txtName) {
        // Both names come from the server: made unable to open a tag before they go between the colour tags.
        const std::string alliance = _cityInfo.slgPlayerInfo ? _cityInfo.slgPlayerInfo->unionName : std::string();
        _txtName->SetText("<color=#d0fcff>[" + warroom::SafeName(alliance) + "]</color><color=#e7e373>" +
                          warroom::SafeName(_cityInfo.cityName) + "</color>");
    }
    if (_txtZhanQu) {
        _txtZhanQu->SetText("[S" + std::to_string(_cityInfo.zone) + "]");
    }
}

void UISlgReinforcementSend::OnBtnSend() {
    const std::string typed = _inputSend ? _inputSend->text() : std::string();
    // The message is the player's own text: it is cut to a bounded length, and the request's JSON writer escapes it
    // (it is never used as a format).
    SlgMapTileMgr::Instance()->MsgReqSlgCallRein(std::string(text::Utf16Prefix(typed, kMaxMessageUnits)));
    Dispose();
}

void UISlgReinforcementSend::OnClickClose() { Dispose(); }

}  // namespace wendle
