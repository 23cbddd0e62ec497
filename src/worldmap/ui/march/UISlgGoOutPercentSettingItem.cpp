// One row of the troop ratio panel.
#include "worldmap/ui/march/UISlgGoOutPercentSettingItem.h"

#include <cmath>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/march/UISlgGoOutPercentSettingData.h"

namespace wendle {
namespace {

// Runs one row of the ratio panel, where two buttons move the entry by one and a slider sets it
// freely. The inputs treat a value out of bounds differently: a refused step is dropped, while a
// slider value is pulled into range. Both store the result in the table and redraw from it, so the
// text and the slider show what was stored. Moving the slider from code can call the slider
// handler again, which ends once the slider already holds the value. Without a table the handlers
// do nothing.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UISlgGoOutPercentSettingItem;
    table.Register<T>("UISlgGoOutPercentSettingItem",
                      {MemberComponentRef<eng::Button, &T::_btnAdd>("_btnAdd", "Button"),
                       MemberComponentRef<eng::Button, &T::_btnSub>("_btnSub", "Button"),
                       MemberComponentRef<eng::Slider, &T::_percentSlider>("_percentSlider", "Slider"),
                       MemberComponentRef<eng::Text, &T::_txtPercent>("_txtPercent", "Text"),
                       MemberComponentRef<eng::Image, &T::_unitIcon>("_unitIcon", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtUnitName>("_txtUnitName", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// `_unitType2IconName`: the icon sprite of a unit type.
const char* IconName(ESlgUnitType type) {
    // The names are used exactly as written, space included; removing the space would ask for a
    // different sprite.
    switch (type) {
        case ESlgUnitType::Soldier:
            return "wuqizhongxin_ bing";
        case ESlgUnitType::Tank:
            return "wuqizhongxin_ tanke";
        case ESlgUnitType::AirPlane:
            return "wuqizhongxin_ feiji";
        default:
            return "";
    }
}

/// `_unitType2UnitName`: the name key of a unit type.
const char* NameKey(ESlgUnitType type) {
    // The keys number infantry, tank, aircraft, while the panel's rows run tank, infantry,
    // aircraft, so a key cannot be derived from the row's position.
    switch (type) {
        case ESlgUnitType::Soldier:
            return "group_name_1";
        case ESlgUnitType::Tank:
            return "group_name_2";
        case ESlgUnitType::AirPlane:
            return "group_name_3";
        default:
            return "";
    }
}

}  // namespace

void UISlgGoOutPercentSettingItem::Awake() {
    if (_btnAdd) {
        _btnAdd->onClick.AddListener(eng::Delegate<void()>(this, &UISlgGoOutPercentSettingItem::OnClickAdd));
    }
    if (_btnSub) {
        _btnSub->onClick.AddListener(eng::Delegate<void()>(this, &UISlgGoOutPercentSettingItem::OnClickSub));
    }
    if (_percentSlider) {
        // The range is fixed at 0 to 100 for every row, and the row's own lower maximum is applied
        // in the handler. Setting the range before adding the listener keeps these calls from
        // reaching it.
        _percentSlider->SetMinValue(0);
        _percentSlider->SetMaxValue(100);
        _percentSlider->onValueChanged.AddListener(
            eng::Delegate<void(float)>(this, &UISlgGoOutPercentSettingItem::OnSliderValueChange));
    }
}

void UISlgGoOutPercentSettingItem::InitUI(ESlgUnitType unitType, UISlgGoOutPercentSettingData* settingData) {
    // Type and table are stored first because both refreshes below read them.
    _unitType = unitType;
    _settingData = settingData;
    SetDynamicUI();
    RefreshUI();
}

void UISlgGoOutPercentSettingItem::SetDynamicUI() {
    ImageRefHelperExt::SetSpriteDynamic(_unitIcon.get(), IconName(_unitType), kIconRoot);
    if (_txtUnitName) {
        _txtUnitName->SetText(Localization::GetText(NameKey(_unitType)));
    }
}

void UISlgGoOutPercentSettingItem::RefreshUI() {
    if (!_settingData) {
        return;
    }
    _percentValue = _settingData->GetUnitPercent(_unitType);
    if (_txtPercent) {
        // If the slider handler corrects the value below, its nested `RefreshUI` writes this text
        // again.
        _txtPercent->SetText(std::to_string(_percentValue));
    }
    if (_percentSlider) {
        // A changed value runs the slider rule, which holds the entry within the row's maximum.
        _percentSlider->SetValue(static_cast<float>(_percentValue));
    }
}

void UISlgGoOutPercentSettingItem::OnClickAdd() { Step(1); }
void UISlgGoOutPercentSettingItem::OnClickSub() { Step(-1); }

void UISlgGoOutPercentSettingItem::Step(int32_t delta) {
    // The check is made on the value after the step, so 0 minus 1 is refused, as is a step that
    // takes the total to 101.
    if (!_settingData || !_settingData->CheckUnitPercentValid(_unitType, _percentValue + delta)) {
        return;
    }
    _percentValue += delta;
    _settingData->SetUnitPercent(_unitType, _percentValue);
    RefreshUI();
}

void UISlgGoOutPercentSettingItem::OnSliderValueChange(float value) {
    if (!_settingData) {
        return;
    }
    // Asked anew on each change, since edits in the other rows move this row's maximum.
    const int32_t max = _settingData->GetUnitMaxPercentByType(_unitType);
    if (value < 0) {
        value = 0;
    } else if (value >= static_cast<float>(max)) {
        value = static_cast<float>(max);
    }
    // With a maximum of 33, 47.6 has become 33 by now, and 20.7 is cut to 20.
    const auto percent = static_cast<int32_t>(std::floor(value));
    _percentValue = percent;
    _settingData->SetUnitPercent(_unitType, percent);
    // Puts the slider on the stored whole number. That may run this handler once more, but a whole
    // number within the maximum passes through unchanged, so the calls stop there.
    RefreshUI();
}

}  // namespace wendle
