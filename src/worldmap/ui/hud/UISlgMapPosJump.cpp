// The world map's coordinate jump: its binding, the fields' rule and the jump.
#include "worldmap/ui/hud/UISlgMapPosJump.h"

#include <algorithm>
#include <string>

#include "engine/ui/InputField.h"
#include "events/CEventManager.h"
#include "foundation/text/AsciiText.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/grid/SlgMapTileMgr.h"

namespace wendle {

// The dialog's widgets, each named once: the two fields, the send button and the three ways out.
const BindTable<UISlgMapPosJump>& UISlgMapPosJump::Bindings() {
    // Built on the first call and shared by later ones. It names members of the class rather than
    // of one dialog, so it holds nothing that belongs to a single instance.
    static const BindTable<UISlgMapPosJump> table = [] {
        using U = UISlgMapPosJump;
        return BindTable<U>{Bind::Object("inputFieldX", &U::_inputX), Bind::Object("inputFieldY", &U::_inputY),
                            Bind::OnClick("btnSend", &U::OnSend),     Bind::OnClick("btnClose", &U::Dispose),
                            Bind::OnClick("imgMask", &U::Dispose),    Bind::OnClick("btnCancel", &U::Dispose)};
    }();
    return table;
}

void UISlgMapPosJump::RegisterClass() {
    DialogRegistry::RegisterBound<UISlgMapPosJump, CGameUI>(kResKey, true, Bindings());
}

void UISlgMapPosJump::Awake() {
    SingleInstanceUI::Awake();
    // A layout without this field leaves the pointer null; that axis then keeps the camera's value
    // set in OnUIEnable.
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
    // The limits are set before the texts, so a change reported while a field is being filled is
    // already measured against them.
    _maxSize = {kMaxCell, kMaxCell};
    // Sending without typing jumps to this cell, because OnSend reads `_showPos` and not the
    // fields.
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
        // Only the upper end is cut: "1200" becomes 999, while "42" stays 42.
        value = std::min(*typed, axis == 0 ? _maxSize.x : _maxSize.y);
    }
    (axis == 0 ? _showPos.x : _showPos.y) = value;
    eng::InputField* field = axis == 0 ? _inputX : _inputY;
    const std::string shown = std::to_string(value);
    // Writes back only when the text differs from the stored number: "1200" is replaced by "999"
    // and an empty field by "0", while "42" is left alone. The write skips the change event, so it
    // does not lead back into this method.
    if (field && field->text() != shown) {
        field->SetTextWithoutNotify(shown);
    }
}

void UISlgMapPosJump::OnSend() {
    // Jumps to the last accepted value: a text that OnChanged turned down is still in the field
    // but has not altered `_showPos`.
    SlgMapTileMgr::Instance()->JumpPos(_showPos);
    Dispose();
}

}  // namespace wendle
