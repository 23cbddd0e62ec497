// One flag cell: the picture, the toggle's handler and the chosen mark.
#include "alliance/ui/dialogs/UIAllianceFlagItem.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/ImageRefHelperExt.h"

namespace wendle {
namespace {

using T = UIAllianceFlagItem;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceFlagItem", {
                                                MemberComponentRef<eng::Image, &T::_imgFlag>("_imgFlag", "Image"),
                                                MemberComponentRef<eng::Toggle, &T::_toggle>("_toggle", "Toggle"),
                                            });
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIAllianceFlagItem::Awake() {
    if (_toggle) {
        _toggle->SetIsOnWithoutNotify(false);
        _toggle->onValueChanged.AddListener([this](bool on) { OnToggle(on); });
    }
}

void UIAllianceFlagItem::OnToggle(bool value) { SetIsOn(value && !isOn_); }

void UIAllianceFlagItem::SetIsOn(bool value) {
    // The flag dialog turns the previous row off from the callback, while this row is not marked yet.
    if (value && callback_) {
        callback_(this);
    }
    isOn_ = value;
}

void UIAllianceFlagItem::SetImage(int32_t flagIndex) {
    _showIndex = flagIndex;
    if (_imgFlag) {
        ImageRefHelperExt::SetSpriteDynamic(_imgFlag.get(), "u_f" + std::to_string(flagIndex));
    }
    SetSelectState(isOn_);
}

void UIAllianceFlagItem::SetSelectState(bool isSelect) {
    if (_toggle) {
        _toggle->SetIsOn(isSelect);
    }
}

}  // namespace wendle
