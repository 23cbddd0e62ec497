// The base-information panel's edit form: its fill, the password toggle and the flag button.
#include "alliance/ui/UIAllianceEdite.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/ImageRefHelperExt.h"

namespace wendle {
namespace {

using T = UIAllianceEdite;

// Ties each layout name to the member that receives it, with the component type expected there.
// The quoted names are data: renaming a member leaves them alone, so a change to the layout has to
// be repeated here by hand.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceEdite",
                      {
                          MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                          MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                          MemberComponentRef<eng::InputField, &T::_inputPwd>("_inputPwd", "InputField"),
                          MemberComponentRef<eng::Toggle, &T::_toggleChoice>("_toggleChoice", "Toggle"),
                          MemberComponentRef<eng::Button, &T::_btnChangeFlag>("_btnChangeFlag", "Button"),
                      });
}

// The lambda runs while the program's static objects are initialised and hands over
// `RegisterFields`. Nothing reads the flag itself.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIAllianceEdite::Awake() {
    if (_inputPwd) {
        // The input starts locked and the toggle off, so the two agree before the first `Show`.
        // The toggle is set silently and before its listener is attached, so `ToggleChange` does
        // not run here.
        _inputPwd->SetInteractable(false);
    }
    if (_toggleChoice) {
        _toggleChoice->SetIsOnWithoutNotify(false);
        _toggleChoice->onValueChanged.AddListener([this](bool on) { ToggleChange(on); });
    }
    if (_btnChangeFlag) {
        // The action captures nothing from the form; it looks up the current manager on each click
        // and does nothing without one.
        _btnChangeFlag->onClick.AddListener([] {
            if (CUIManager* mgr = CUIManager::Current()) {
                mgr->OpenUI("UIAllianceFlag", nullptr, true);
            }
        });
    }
}

void UIAllianceEdite::Show(const std::shared_ptr<CJsonAllianceBase>& data) {
    // Stored before the widgets are filled, because `ToggleChange` reads the password from it. A
    // null `data` is stored too: the widgets keep what they showed, but turning the toggle on then
    // gives an empty input.
    _showAllianceData = data;
    if (!data) {
        return;
    }
    if (_txtName) {
        _txtName->SetText(data->name);
    }
    if (_inputPwd) {
        _inputPwd->SetText(data->password);
    }
    if (_toggleChoice) {
        // An alliance without a password opens with the toggle off, one with a password opens with
        // it on.
        _toggleChoice->SetIsOn(!data->password.empty());
    }
    if (_imgIcon) {
        // The picture's name is built from the flag number: flag 7 gives "u_f7".
        ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), "u_f" + std::to_string(data->flag));
    }
}

void UIAllianceEdite::ToggleChange(bool isOn) {
    if (!_inputPwd) {
        return;
    }
    _inputPwd->SetInteractable(isOn);
    // Typed text does not survive the toggle. With the stored password "abc" and "xyz" typed, off
    // gives an empty input and on gives "abc" again.
    _inputPwd->SetText(isOn && _showAllianceData ? _showAllianceData->password : std::string());
}

// An empty result can mean an emptied input, the toggle turned off or a layout without the input;
// the caller cannot tell these apart.
std::string UIAllianceEdite::GetPwdChange() const { return _inputPwd ? _inputPwd->text() : std::string(); }

}  // namespace wendle
