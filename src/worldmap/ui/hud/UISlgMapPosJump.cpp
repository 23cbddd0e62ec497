// The world map's coordinate jump: its binding, the fields' rule and the jump.
#include "worldmap/ui/hud/UISlgMapPosJump.h"

#include <algorithm>
#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/CEventManager.h"
#include "foundation/text/AsciiText.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "worldmap/grid/SlgMapTileMgr.h"

namespace wendle {

void UISlgMapPosJump::RegisterClass() {
    DialogRegistry::Register<UISlgMapPosJump, CGameUI>(
        kResKey, true, eng::WidgetTable({"inputFieldX", "inputFieldY", "btnSend", "btnClose", "imgMask", "btnCancel"}));
}

void UISlgMapPosJump::Awake() {
    SingleInstanceUI::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
    if (!_uiLink) {
        return;
    }
    _inputX = _uiLink->Get<eng::InputField>("inputFieldX");
    _inputY = _uiLink->Get<eng::InputField>("inputFieldY");
    using H = UILink::ClickHandler;
    _uiLink->AddClickEvent("btnSend", H([this] { OnSend(); }), true, false);
    for (const char* close : {"btnClose", "imgMask", "btnCancel"}) {
        _uiLink->AddClickEvent(close, H([this] { Dispose(); }), true, false);
    }
    if (_inputX) {
        _inputX->onValueChanged.AddListener(
            eng::Delegate<void(const std::string&)>([this](const std::string& t) { OnChanged(0, t); }));
    }
    if (_inputY) {
        _inputY->onValueChanged.AddListener(
            eng::Delegate<void(const std::string&)>([this](const std::string& t) { OnChanged(1, t); }));
    }
}

void UISlgMapPosJump::OnUIEnable() {
    _maxSize = {kMaxCell, kMaxCell};
    _showPos = SlgMapTileMgr::Instance()->CameraLookPos();
    if (_inputX) {
        _inputX->SetText(std::to_string(_showPos.x));
    }
    if (_inputY) {
        _inputY->SetText(std::to_string(_showPos.y));
    }
}

void UISlgMapPosJump::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISlgMapPosJump::OnChanged(int axis, const std::string& text) {
    int32_t value = 0;
    if (!text.empty()) {
        const std::optional<int32_t> typed = ParseAsciiInt<int32_t>(text);
        if (!typed) {
            return;  // not a whole number: nothing changes
        }
        value = std::min(*typed, axis == 0 ? _maxSize.x : _maxSize.y);
    }
    (axis == 0 ? _showPos.x : _showPos.y) = value;
    eng::InputField* field = axis == 0 ? _inputX : _inputY;
    const std::string shown = std::to_string(value);
    if (field && field->text() != shown) {
        field->SetTextWithoutNotify(shown);
    }
}

void UISlgMapPosJump::OnSend() {
    SlgMapTileMgr::Instance()->JumpPos(_showPos);
    Dispose();
}

}  // namespace wendle
