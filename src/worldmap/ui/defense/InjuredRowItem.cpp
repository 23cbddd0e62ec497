// The wounded rows' shared part: binding, pictures, counts and slider.
#include "worldmap/ui/defense/InjuredRowItem.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/soldiers/SlgUnitData.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/records/BaseRecords.gen.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

// Gives null both when the lookup finds no node and when the node lacks a `T`, so a layout may
// leave a widget out; the users of these pointers therefore test them first.
template <class T>
T* Child(eng::SceneObject& root, std::string_view name) {
    eng::SceneObject* o = Utility::FindDeepChild(root, name);
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

void InjuredRowItem::Bind() {
    // Listeners are added, not replaced: binding a second time would make one press of a button
    // count twice.
    if (bound_) {
        return;
    }
    bound_ = true;
    eng::SceneObject& root = GameObject();
    _txtName = Child<eng::Text>(root, "txtName");
    _txtNumber = Child<eng::Text>(root, "txtNumber");
    _btnSub = Child<eng::Button>(root, "btnSub");
    _btnAdd = Child<eng::Button>(root, "btnAdd");
    _slider = Child<eng::Slider>(root, "slider");
    _imgIcon = Child<eng::Image>(root, "imgIcon");
    _imgType = Child<eng::Image>(root, "imgType");
    _txtLevel = Child<eng::Text>(root, "txtLevel");
    _btnCancel = Child<eng::Button>(root, "btnCancel");
    _imgLeft = Child<eng::Image>(root, "imgLeft");
    _imgRight = Child<eng::Image>(root, "imgRight");
    if (_btnSub) {
        _btnSub->onClick.AddListener(eng::Delegate<void()>([this] { OnClickSub(); }));
    }
    if (_btnAdd) {
        _btnAdd->onClick.AddListener(eng::Delegate<void()>([this] { OnClickAdd(); }));
    }
    if (_slider) {
        _slider->onValueChanged.AddListener(eng::Delegate<void(float)>([this](float v) { onSliderChanged_(v); }));
    }
    if (_btnCancel) {
        _btnCancel->onClick.AddListener(eng::Delegate<void()>([this] { OnCancelClick(); }));
    }
}

// Needs `_info` set beforehand, as it is read here without a test. A null unit is allowed: the
// pictures are then left as they are, the name is empty and the level reads 0.
void InjuredRowItem::InitUI() {
    const std::shared_ptr<SlgUnitData>& unit = _info->unitData;
    if (unit) {
        const std::string bg = unit->BgQuality();
        ImageRefHelperExt::SetSpriteDynamic(_imgLeft.get(), bg, std::string(SlgUnitData::BgQualityRoot));
        ImageRefHelperExt::SetSpriteDynamic(_imgRight.get(), bg, std::string(SlgUnitData::BgQualityRoot));
        ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), unit->Icon(), std::string(SlgUnitData::IconRoot));
        ImageRefHelperExt::SetSpriteDynamic(_imgType.get(), unit->TypeIcon(), std::string(SlgUnitData::TypeIconRoot));
    }
    if (_txtName) {
        _txtName->SetText(unit && unit->LocalConfig() ? unit->Name() : std::string());
    }
    if (_txtLevel) {
        _txtLevel->SetText("Lv." + std::to_string(unit && unit->ServerData() ? unit->ServerData()->lev : 0));
    }
    InitSlider();
}

void InjuredRowItem::UpdateNumber() {
    if (_txtNumber) {
        _txtNumber->SetText(std::to_string(_chooseCnt) + "/" + std::to_string(_sliderMax));
    }
    // Type 0 stands in when the row has no info, unit or server record; the count is reported even
    // then.
    const int32_t type =
        _info && _info->unitData && _info->unitData->ServerData() ? _info->unitData->ServerData()->type : 0;
    ReportCount(type, _chooseCnt);
}

void InjuredRowItem::UpdateSlider() {
    if (_slider) {
        // The test for 0 avoids a division by zero. With a maximum of 4 and 3 chosen, the slider
        // goes to 0.25 * 3 = 0.75.
        const float v =
            _sliderMax == 0 ? 0.0F : (1.0F / static_cast<float>(_sliderMax)) * static_cast<float>(_chooseCnt);
        _slider->SetValue(v);
    }
}

void InjuredRowItem::OnClickSub() {
    // Raised before UpdateSlider, so that the slider's report of the new value is taken as an
    // echo. Otherwise the count would be worked out again from a float, where truncation could
    // lose one.
    _changeFromClick = true;
    _chooseCnt = std::max(0, _chooseCnt - 1);
    UpdateNumber();
    UpdateSlider();
}

void InjuredRowItem::OnClickAdd() {
    _changeFromClick = true;
    // At the maximum a further press keeps the count, just as OnClickSub stops at 0.
    _chooseCnt = std::min(_sliderMax, _chooseCnt + 1);
    UpdateNumber();
    UpdateSlider();
}

void InjuredRowItem::onSliderChanged_(float value) {
    if (_changeFromClick) {
        _changeFromClick = false;  // the change came from a button
        return;
    }
    // Without at least one soldier to choose there is no step to divide by.
    if (_sliderMax < 1) {
        return;
    }
    // The division below rounds down, so a slider almost at its end would miss the last soldier:
    // with a maximum of 10, 0.9995 would give 9, but here gives 10.
    if (value >= kSnap) {
        _chooseCnt = _sliderMax;
    } else {
        const float step = 1.0F / static_cast<float>(_sliderMax);
        // Whole steps only: with a maximum of 10 a step is 0.1, and 0.37 gives 3.
        _chooseCnt = static_cast<int32_t>(value / step);
        if (_chooseCnt <= 0) {
            _chooseCnt = 0;
            // Less than one step chooses nothing, and the handle is put back to 0 to match. For
            // higher counts it stays where it was dragged.
            UpdateSlider();
        }
    }
    UpdateNumber();
}

}  // namespace wendle
