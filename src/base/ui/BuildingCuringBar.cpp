// The healing bar: placement, starting, counting and closing.
#include "base/ui/BuildingCuringBar.h"

#include <algorithm>

#include "base/map/BaseMapBuildData.h"
#include "base/ui/BuildingTimeBar.h"
#include "base/ui/detail/BarMath.h"
#include "base/ui/IMapUICtrl.h"
#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {

// Shares the time bar's rule, so both bars stand at the same height over a building.
eng::Vector2 BuildingCuringBar::Offset() const { return BuildingTimeBar::OffsetFor(Holder()); }

void BuildingCuringBar::UpdatePosition() {
    if (IMapUICtrl* holder = Holder()) {
        PlaceAt(holder->VPosition() + Offset());
    }
}

void BuildingCuringBar::CloseUI() {
    // Stops the counting, so Update does nothing on a closed bar until SetData starts it again.
    _startUpdate = false;
    MapSceneChildUI::CloseUI();
}

void BuildingCuringBar::SetData(BaseMapBuildData* data, int32_t maxValue, int32_t curValue, bool guideMode) {
    _maxValue = maxValue;
    _curValue = curValue;
    _startUpdate = true;
    _percent = detail::Progress(maxValue, curValue);
    _guideMode = guideMode;
    if (guideMode) {
        _guideRemainTime = static_cast<float>(curValue);
    }
    _data = data;
    // No real time is -1, so the first refresh writes the text even if the seconds equal those
    // shown before.
    shownTime_ = -1;
}

// In guide mode each call takes one frame's time off the countdown, so call it once per frame, as
// UpdateUI does; a second call would make it run twice as fast. Outside guide mode a vanished
// station counts as 0 seconds, which closes the bar.
int32_t BuildingCuringBar::GetRemainTime() {
    if (!_guideMode) {
        BaseMapBuildData* data = _data.get();
        return data ? data->GetCureRemainTime() : 0;
    }
    _guideRemainTime = std::max(0.0f, _guideRemainTime - static_cast<float>(eng::Time::deltaTime()));
    // The cast cuts the fraction: 0.9 s left becomes 0, and UpdateUI closes the bar.
    return static_cast<int32_t>(_guideRemainTime);
}

void BuildingCuringBar::UpdateUI() {
    const int32_t r = GetRemainTime();
    _curValue = r;
    _percent = detail::Progress(_maxValue, r);
    if (_txtTime && r != shownTime_) {
        _txtTime->SetText(Utility::ToSampleHMS(r));
        shownTime_ = r;
    }
    if (_slider) {
        _slider->SetValue(detail::Fill(_percent));
    }
    if (_curValue < 1) {
        CloseUI();
    }
}

void BuildingCuringBar::Update() {
    if (_startUpdate) {
        UpdateUI();
    }
}

}  // namespace wendle
