// One soldier kind of the march set-up's soldier column.
#include "worldmap/ui/march/UIGoOutSoldierItem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/soldiers/SlgUnitData.h"
#include "engine/math/FloatMath.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "worldmap/ui/march/UISlgGoOutModel.h"

namespace wendle {
namespace {

// Turns taps and drags on one soldier row into a chosen count between 0 and the owned count, and
// reports that count through `CEventManager`. Binding a kind runs `InitUI` and then `InitSlider`,
// which sets the range, writes the numbers, fires the report and places the handle. The plus and
// slider handlers first ask `IsOutOfLimit`, which reads the march totals from the model, so those
// totals have to follow the reports for the next check to be right. Handle moves made by the row
// are bracketed by `_changeFromClick`, which lets `OnSliderChanged` tell them from the player's.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIGoOutSoldierItem;
    table.Register<T>("UIGoOutSoldierItem", {MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                             MemberComponentRef<eng::Text, &T::_txtLevel>("_txtLevel", "Text"),
                                             MemberComponentRef<eng::Text, &T::_txtNumber>("_txtNumber", "Text"),
                                             MemberComponentRef<eng::Text, &T::_txtNumber1>("_txtNumber1", "Text"),
                                             MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                                             MemberComponentRef<eng::Image, &T::_imgType>("_imgType", "Image"),
                                             MemberComponentRef<eng::Image, &T::_imgBg>("_imgBg", "Image"),
                                             MemberComponentRef<eng::Image, &T::_imgRight>("_imgRight", "Image"),
                                             MemberComponentRef<eng::Button, &T::_btnSub>("_btnSub", "Button"),
                                             MemberComponentRef<eng::Button, &T::_btnAdd>("_btnAdd", "Button"),
                                             MemberComponentRef<eng::Slider, &T::_slider>("_slider", "Slider")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIGoOutSoldierItem::Awake() {
    if (_btnSub) {
        _btnSub->onClick.AddListener(eng::Delegate<void()>(this, &UIGoOutSoldierItem::OnClickSub));
    }
    if (_btnAdd) {
        _btnAdd->onClick.AddListener(eng::Delegate<void()>(this, &UIGoOutSoldierItem::OnClickAdd));
    }
    if (_slider) {
        _slider->onValueChanged.AddListener(eng::Delegate<void(float)>(this, &UIGoOutSoldierItem::OnSliderChanged));
    }
}

int32_t UIGoOutSoldierItem::UnitType() const { return _unit ? _unit->TypeId() : 0; }

int32_t UIGoOutSoldierItem::ServerType() const { return _unit ? _unit->Type() : 0; }

// The floor of 1 gives `std::clamp` a valid range and keeps the division in `UpdateSlider` away
// from zero, even with no kind bound or a count of 0.
int32_t UIGoOutSoldierItem::OwnedMax() const { return std::max(1, _unit ? _unit->Number() : 0); }

// Kind and model are stored before `InitUI`, because the first report already reads the kind's
// type. A null kind replaces the old one, but leaves the widgets and counts as they were and fires
// nothing.
void UIGoOutSoldierItem::SetContentData(std::shared_ptr<SlgUnitData> data, UISlgGoOutModel* model, int32_t chooseCnt) {
    _unit = std::move(data);
    _model = model;
    if (_unit) {
        InitUI(chooseCnt);
    }
}

void UIGoOutSoldierItem::InitUI(int32_t chooseCnt) {
    if (!_unit) {
        return;
    }
    const std::string iconRoot(SlgUnitData::IconRoot);
    const std::string bgRoot(SlgUnitData::BgQualityRoot);
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), _unit->Icon(), iconRoot);
    ImageRefHelperExt::SetSpriteDynamic(_imgType.get(), _unit->TypeIcon(), std::string(SlgUnitData::TypeIconRoot));
    ImageRefHelperExt::SetSpriteDynamic(_imgBg.get(), _unit->BgQuality(), bgRoot);
    ImageRefHelperExt::SetSpriteDynamic(_imgRight.get(), _unit->BgQuality(), bgRoot);
    widget_show::SetText(_txtName.get(), _unit->Name());
    const int32_t lev = _unit->ServerData() ? _unit->ServerData()->lev : 0;
    widget_show::SetText(_txtLevel.get(), text::Format("Lv.{0}", lev));
    InitSlider(chooseCnt);
}

void UIGoOutSoldierItem::InitSlider(int32_t chooseCnt) {
    _sliderMax = OwnedMax();
    // With 30 owned, a request for 50 becomes 30 and one for -2 becomes 0.
    _chooseCnt = std::clamp(chooseCnt, 0, _sliderMax);
    UpdateNumber();
    UpdateSlider();
}

void UIGoOutSoldierItem::ShowNumbers() {
    widget_show::SetText(_txtNumber1.get(), text::Format("/{0}", _sliderMax));
    widget_show::SetText(_txtNumber.get(), text::Format("{0}", _chooseCnt));
}

void UIGoOutSoldierItem::UpdateNumber() {
    ShowNumbers();
    GoOutSoldierCntChanged(ServerType(), _chooseCnt);
}

void UIGoOutSoldierItem::UpdateSlider() {
    // With 40 owned and 10 chosen the handle goes to 0.25.
    MoveSlider(1.0F / static_cast<float>(_sliderMax) * static_cast<float>(_chooseCnt));
}

void UIGoOutSoldierItem::MoveSlider(float value) {
    if (!_slider) {
        return;
    }
    // If `SetValue` raises `onValueChanged` before it returns, the flag makes `OnSliderChanged`
    // ignore it. Without the flag the count would be derived again from a rounded float and
    // reported a second time.
    _changeFromClick = true;
    _slider->SetValue(value);
    _changeFromClick = false;
}

// For counts that come from the model itself, where a report would only send them back. The owned
// count is read again, so the range follows a change in it.
void UIGoOutSoldierItem::SetSliderWithoutMsg(int32_t chooseCnt) {
    _sliderMax = OwnedMax();
    _chooseCnt = std::clamp(chooseCnt, 0, _sliderMax);
    ShowNumbers();
    UpdateSlider();
}

void UIGoOutSoldierItem::GoOutSoldierCntChanged(int32_t type, int32_t number) {
    CEventManager::FireEvent(EventSender(this), CEvent::GoOutSoldierCntChanged{type, number});
}

bool UIGoOutSoldierItem::IsOutOfLimit(int32_t newChooseCnt, int32_t& fixChooseCnt) const {
    fixChooseCnt = 0;
    const UISlgGoOutModel* model = _model.get();
    if (!model) {
        return false;  // without a march there is no limit to keep
    }
    // Sums in 64 bits: a server count near the range's end must not wrap the comparison.
    const int64_t total = model->GoOutSoldierCnt();
    const int64_t current = model->GetSoldierCntByType(ServerType());
    const int64_t limit = model->GoOutNumberLimit();
    // The row's own share leaves the total before the new count goes in. With 90 chosen in all, 20
    // of them here, and a limit of 100, asking for 35 gives 90 - 20 + 35 = 105, so the count is
    // lowered to 20 + 100 - 90 = 30.
    if (total - current + newChooseCnt <= limit) {
        return false;
    }
    fixChooseCnt = static_cast<int32_t>(std::max<int64_t>(current + limit - total, 0));  // below the new count
    return true;
}

void UIGoOutSoldierItem::OnClickSub() {
    _chooseCnt = std::max(0, _chooseCnt - 1);
    UpdateNumber();
    UpdateSlider();
}

void UIGoOutSoldierItem::OnClickAdd() {
    const int32_t next = std::min(_sliderMax, _chooseCnt + 1);
    int32_t fix = 0;
    // In a full march a tap on plus ends at the count the model already holds for this kind.
    if (IsOutOfLimit(next, fix)) {
        _chooseCnt = fix;
        UpdateSlider();
        UpdateNumber();
        return;
    }
    _chooseCnt = next;
    UpdateNumber();
    UpdateSlider();
}

void UIGoOutSoldierItem::OnSliderChanged(float value) {
    if (_changeFromClick || _sliderMax < 1) {
        return;
    }
    // The fraction is cut off: with 40 owned, 0.99 gives 39.6 and so 39, and the full count needs
    // the handle at the very end.
    const int32_t next = eng::TruncToInt(value * static_cast<float>(_sliderMax));
    int32_t fix = 0;
    if (IsOutOfLimit(next, fix)) {
        _chooseCnt = fix;
        // Pulls the handle back from where the player dragged it to the count that fits.
        UpdateSlider();
    } else if (next <= 0) {
        _chooseCnt = 0;
        UpdateSlider();
    } else {
        // The handle stays where the player holds it, even between two counts.
        _chooseCnt = next;
    }
    UpdateNumber();
}

}  // namespace wendle
