// A soldier count row.
#include "worldmap/ui/march/ChooseSoldierItem.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "base/soldiers/SlgUnitData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/WorldMapRecords.gen.h"

namespace wendle {
namespace {

// Keeps one soldier count in step between the slider, the two buttons, the number text and the
// owner's record. SetInfo stores the kind and the callback, then resets the row. The buttons
// change the count and call Refresh(false), which also moves the slider. The slider's own handler
// calls Refresh(true), which leaves the slider alone, so the two cannot call each other without
// end. Both ways end in handing the owner the shared record.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship([](eng::UiTypeTable& table) { table.Register<ChooseSoldierItem>("ChooseSoldierItem"); });
    return true;
}();

template <class T>
T* Child(const eng::SceneObject& root, std::string_view path) {
    eng::SceneObject* o = root.FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

std::vector<eng::WidgetRow> ChooseSoldierItem::Widgets(const std::string& node) {
    // These paths must match the ones Awake looks up under the row, or that widget stays unbound.
    return {{node, eng::WidgetKind::Registered, "ChooseSoldierItem"},
            {node + "/imgNumber/txtNumber", eng::WidgetKind::Txt, {}},
            {node + "/sliderCount", eng::WidgetKind::Slider, {}},
            {node + "/txtSliderName", eng::WidgetKind::Txt, {}},
            {node + "/btnSub", eng::WidgetKind::Btn, {}},
            {node + "/btnAdd", eng::WidgetKind::Btn, {}}};
}

void ChooseSoldierItem::Awake() {
    txtNumber_ = Child<eng::Text>(GameObject(), "imgNumber/txtNumber");
    sliderCount_ = Child<eng::Slider>(GameObject(), "sliderCount");
    txtSliderName_ = Child<eng::Text>(GameObject(), "txtSliderName");
    if (sliderCount_) {
        sliderCount_->onValueChanged.AddListener(
            eng::Delegate<void(float)>(this, &ChooseSoldierItem::OnSliderValueChanged));
    }
    if (auto* sub = Child<eng::Button>(GameObject(), "btnSub")) {
        sub->onClick.AddListener(eng::Delegate<void()>(this, &ChooseSoldierItem::OnClickSub));
    }
    if (auto* add = Child<eng::Button>(GameObject(), "btnAdd")) {
        add->onClick.AddListener(eng::Delegate<void()>(this, &ChooseSoldierItem::OnClickAdd));
    }
    _soldier = std::make_shared<Soldier>();
}

void ChooseSoldierItem::OnDisable() { _soldier = nullptr; }

int ChooseSoldierItem::Owned() const { return _slgUnitData ? _slgUnitData->Number() : 0; }

// The kind and callback are stored before the slider is touched, because moving it to 0 can run
// the slider's handler, which already reads the new kind and calls the new callback.
void ChooseSoldierItem::SetInfo(std::shared_ptr<SlgUnitData> slgUnitData, OnSelect onSelect) {
    _slgUnitData = std::move(slgUnitData);
    _onSelect = std::move(onSelect);
    if (txtSliderName_) {
        txtSliderName_->SetText(_slgUnitData ? _slgUnitData->Name() : std::string());
    }
    _number = 0;
    if (sliderCount_) {
        sliderCount_->SetValue(0);
    }
    Refresh(false);
}

void ChooseSoldierItem::Refresh(bool isChange) {
    const int owned = Owned();
    // With 3 of 12 chosen the slider goes to 0.25, and its handler turns that back into 3. With
    // nothing owned it goes to 0, which avoids a division by zero.
    if (!isChange && sliderCount_) {
        // A changed value comes back through the slider's handler with the same count.
        sliderCount_->SetValue(owned < 1 ? 0.0F : static_cast<float>(_number) / static_cast<float>(owned));
    }
    // The upper bound is raised to at least 0, because std::clamp needs a low bound that is not
    // above the high one.
    _number = std::clamp(_number, 0, std::max(owned, 0));
    if (txtNumber_) {
        txtNumber_->SetText(std::to_string(_number));
    }
    // OnDisable lets go of the record, so a row used again after being hidden hands out a new one.
    if (!_soldier) {
        _soldier = std::make_shared<Soldier>();
    }
    _soldier->number = _number;
    _soldier->type = _slgUnitData ? _slgUnitData->Type() : 0;
    if (_onSelect) {
        _onSelect(_soldier);
    }
}

void ChooseSoldierItem::OnClickAdd() {
    _number = std::min(Owned(), _number + 1);
    Refresh(false);
}

void ChooseSoldierItem::OnClickSub() {
    _number = std::max(0, _number - 1);
    Refresh(false);
}

void ChooseSoldierItem::OnSliderValueChanged(float value) {
    const int owned = Owned();
    // Halves go to the even neighbour (1.5 gives 2, 2.5 gives 2), as the count is rounded with ties to even.
    const float count = std::nearbyint(value * static_cast<float>(owned));
    // With 10 owned and the slider at 0.37, the count is 3.7 rounded to 4. The slider itself stays
    // at 0.37, as Refresh(true) does not snap it.
    _number = std::clamp(static_cast<int>(count), 0, std::max(owned, 0));
    Refresh(true);
}

}  // namespace wendle
