// The countdown bar: placement, starting, counting and closing.
#include "base/ui/BuildingTimeBar.h"

#include <algorithm>
#include <cmath>

#include "base/buildings/BuildingData.h"
#include "base/map/BaseMapBuildData.h"
#include "base/ui/detail/BarMath.h"
#include "base/ui/IMapUICtrl.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {

// Counts a timer down over a map object and closes the bar when it runs out. SetData arms it, and
// each Update then runs UpdateUI, which takes the seconds left from GetRemainTime and turns them
// into text and fill. CloseUI clears the running flag, so a closed bar stays idle until SetData is
// called again.
eng::Vector2 BuildingTimeBar::OffsetFor(IMapUICtrl* holder) {
    auto* building = dynamic_cast<BaseMapBuildData*>(holder);
    if (building && building->buildingData &&
        building->buildingData->IDType() == BUILDING_TYPE::BUILDING_SUPERTRAP_BASE) {
        return {0, 0.3f};
    }
    return {0, 0};
}

void BuildingTimeBar::UpdatePosition() {
    if (IMapUICtrl* holder = Holder()) {
        PlaceAt(holder->VPosition() + Offset());
    }
}

void BuildingTimeBar::CloseUI() {
    _startUpdate = false;
    MapSceneChildUI::CloseUI();
}

void BuildingTimeBar::SetData(int32_t maxValue, int32_t curValue, bool guideMode) {
    _maxValue = maxValue;
    _curValue = curValue;
    _startUpdate = true;
    _percent = detail::Progress(maxValue, curValue);
    _guideMode = guideMode;
    if (guideMode) {
        _guideRemainTime = static_cast<float>(curValue);
    }
    // Makes the next refresh format the text even when the new timer starts on the second last
    // shown.
    shownTime_ = -1;
}

// In guide mode each call uses up one frame's delta time, so call it once a frame; a second call
// would double the countdown's speed.
int32_t BuildingTimeBar::GetRemainTime() {
    if (!_guideMode) {
        IMapUICtrl* holder = Holder();
        return holder ? holder->GetRemainTime() : 0;
    }
    _guideRemainTime = std::max(0.0f, _guideRemainTime - static_cast<float>(eng::Time::deltaTime()));
    // The cast drops the fraction: 1.2 s left reads 1, while 0.9 reads 0 and makes UpdateUI close
    // the bar.
    return static_cast<int32_t>(_guideRemainTime);
}

void BuildingTimeBar::UpdateUI() {
    const int32_t r = GetRemainTime();
    _curValue = r;
    _percent = detail::Progress(_maxValue, r);
    // Formatting is the costly part of a frame's refresh, and the text changes once a second.
    if (_txtTime && r != shownTime_) {
        _txtTime->SetText(Utility::ToAllDayHourMin(r));
        shownTime_ = r;
    }
    if (_imgFill) {
        _imgFill->SetFillAmount(detail::Fill(_percent));
    }
    if (_curValue < 1) {
        CloseUI();
    }
}

void BuildingTimeBar::Update() {
    if (_startUpdate) {
        UpdateUI();
    }
}

}  // namespace wendle
