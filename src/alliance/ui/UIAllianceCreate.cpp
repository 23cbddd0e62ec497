// The creation page of the start panel: its set-up, the price's colour and hint, the checks and the founding request.
#include "alliance/ui/UIAllianceCreate.h"

#include <string>

#include "alliance/AllianceMgr.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "config/items/CItemData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIAllianceCreate;
using widget_show::SetShown;

// Follows the "u_f" plus flag number naming that the base-information tab uses, so a new alliance
// is previewed with flag 1.
constexpr const char* kNewFlag = "u_f1";

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceCreate",
                      {
                          MemberComponentRef<eng::InputField, &T::_inputName>("_inputName", "InputField"),
                          MemberComponentRef<eng::InputField, &T::_inputDesc>("_inputDesc", "InputField"),
                          MemberComponentRef<eng::InputField, &T::_inputPwd>("_inputPwd", "InputField"),
                          MemberComponentRef<eng::Text, &T::_txtRes>("_txtRes", "Text"),
                          MemberComponentRef<eng::Toggle, &T::_toggleChoice>("_toggleChoice", "Toggle"),
                          MemberComponentRef<eng::Button, &T::_btnClear>("_btnClear", "Button"),
                          MemberComponentRef<eng::Button, &T::_btnCreate>("_btnCreate", "Button"),
                          MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                          MemberComponentRef<eng::Image, &T::_imgResIcon>("_imgResIcon", "Image"),
                          MemberObjectRef<&T::_goResTip>("_goResTip"),
                      });
}

// Its initialiser hands the registration to the type table during static initialisation; the value
// itself is not read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// Treats a missing input field like an empty one, so the callers need no null tests.
std::string TextOf(const eng::Ref<eng::InputField>& input) { return input ? input->text() : std::string(); }

}  // namespace

// Puts the form into its starting state. Fields and toggle are reset without notification and
// before the listeners are added, so the set-up does not trigger ToggleChange; the password field
// is therefore locked separately to match the toggle being off.
void UIAllianceCreate::Awake() {
    // Kept for the life of the form and may be null, which the rest of the class treats as
    // founding without a price.
    _createCost = AllianceMgr::Instance()->CreateAllianceCost();
    for (const auto* input : {&_inputName, &_inputDesc, &_inputPwd}) {
        if (*input) {
            (*input)->SetTextWithoutNotify("");
        }
    }
    if (_toggleChoice) {
        _toggleChoice->SetIsOnWithoutNotify(false);
        _toggleChoice->onValueChanged.AddListener([this](bool on) { ToggleChange(on); });
    }
    if (_inputPwd) {
        _inputPwd->SetInteractable(false);
    }
    if (_imgIcon) {
        ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), kNewFlag);
    }
    if (_createCost) {
        if (_imgResIcon) {
            ImageRefHelperExt::SetSpriteDynamic(_imgResIcon.get(), _createCost->Icon(), _createCost->IconRoot());
        }
        if (_txtRes) {
            _txtRes->SetText(std::to_string(_createCost->Number));
            // White when the player can pay, red when not.
            _txtRes->SetColor(CanPay() ? eng::Color{1, 1, 1, 1} : eng::Color{1, 0, 0, 1});
        }
    }
    if (_btnClear) {
        _btnClear->onClick.AddListener([this] { OnClickClear(); });
    }
    if (_btnCreate) {
        _btnCreate->onClick.AddListener([this] { OnClickCreate(); });
    }
    SetShown(_goResTip.get(), false);
}

// Only asks for the answer, so it passes 0 where OnClickCreate passes a callback. No price counts
// as payable.
bool UIAllianceCreate::CanPay() const {
    return !_createCost || BagMgr::Instance()->CheckResEnough(_createCost->Type(), _createCost->Number, 0);
}

// Evaluates the shortage hint on each showing, since the player's stock may have changed in
// between.
void UIAllianceCreate::Show() { SetShown(_goResTip.get(), !CanPay()); }

// Switching off locks the field but leaves its text, so switching on again brings the earlier
// password back.
void UIAllianceCreate::ToggleChange(bool isOn) {
    if (_inputPwd) {
        _inputPwd->SetInteractable(isOn);
    }
}

void UIAllianceCreate::OnClickClear() {
    if (_inputName) {
        _inputName->SetText("");
    }
}

// Checks the base centre first, then the name, then the price, and stops at the first failure with
// a single tip. A missing centre is treated like one of too low a level.
void UIAllianceCreate::OnClickCreate() {
    const BuildingMgr::BuildingPtr center = BuildingMgr::Instance()->GetBuildingData(kBaseCenterType);
    if (!center || center->Level() < kMinCenterLevel) {
        UIPopupTips::ShowLocalized("union_level_not_enough");
        return;
    }
    if (TextOf(_inputName).empty()) {
        UIPopupTips::ShowLocalized("union_name_empty_tip");
        return;
    }
    // With nothing to pay there is no stock to check, so the request goes out directly.
    if (!_createCost) {
        SendMsg(true);
        return;
    }
    // The shortage pop-up may confirm after the form is gone.
    const eng::Ref<UIAllianceCreate> self(this);
    // The reference yields null once the form has been destroyed, so a late answer is dropped
    // instead of reaching a dead object.
    const auto confirmed = [self](bool confirm) {
        if (UIAllianceCreate* form = self.get()) {
            form->SendMsg(confirm);
        }
    };
    // Enough stock sends at once. Otherwise sending is left to the callback, and only an answer of
    // true leads to a request.
    if (BagMgr::Instance()->CheckResEnough(_createCost->Type(), _createCost->Number, confirmed)) {
        SendMsg(true);
    }
}

// Reads the fields at the moment of sending, so after a delayed confirmation the texts are those
// in the form then, not those at the click.
void UIAllianceCreate::SendMsg(bool confirm) {
    if (!confirm) {
        return;
    }
    // A password hidden by the toggle is not meant to lock the alliance.
    const bool withPwd = _toggleChoice && _toggleChoice->isOn();
    // With "abc" typed and the toggle off, the password sent is empty; with the toggle on it is
    // "abc".
    AllianceMgr::Instance()->ReqCreatAlliance(TextOf(_inputName), TextOf(_inputDesc),
                                              withPwd ? TextOf(_inputPwd) : std::string());
}

}  // namespace wendle
