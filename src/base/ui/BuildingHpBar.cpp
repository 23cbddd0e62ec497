// The repair bar: starting, counting, the picture steps and closing.
#include "base/ui/BuildingHpBar.h"

#include <algorithm>
#include <cmath>

#include "base/map/BaseMapBuildData.h"
#include "base/ui/detail/BarMath.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {

void BuildingHpBar::Initialize(IMapUICtrl* holder, eng::Transform* parent) {
    MapSceneChildUI::Initialize(holder, parent);
    // Null when the holder is not a building; UpdateUI then counts 0 seconds left.
    _buildData = dynamic_cast<BaseMapBuildData*>(holder);
}

void BuildingHpBar::CloseUI() {
    _startUpdate = false;
    MapSceneChildUI::CloseUI();
}

void BuildingHpBar::SetData(int32_t maxValue, int32_t curValue, bool guideMode) {
    (void)guideMode;
    _maxValue = maxValue;
    _curValue = curValue;
    _percent = detail::Progress(maxValue, curValue);
    _startUpdate = true;
    // Forces the first refresh to write the text, whatever the bar showed last.
    shownTime_ = -1;
}

void BuildingHpBar::UpdateUI() {
    BaseMapBuildData* building = _buildData.get();
    const int32_t r = building ? building->GetRepairTime() : 0;
    _curValue = r;
    if (_txtTime && r != shownTime_) {
        _txtTime->SetText(Utility::ToDayHourMin(r));
        shownTime_ = r;
    }
    _percent = detail::Progress(_maxValue, r);
    SetPercent(_percent);
    if (_percent > 0.99f) {
        CloseUI();
    }
}

int32_t BuildingHpBar::GetIndexByPercent(float p) {
    // p = 0.5 gives floor(9.5) = 9 and p = 0.99 gives floor(0.19) = 0; within 0..1 only p = 0
    // reaches 19. Clamping before the cast keeps a progress outside 0..1 from giving an index
    // without a picture.
    const float index = std::floor((1.0f - p) * 19.0f);
    return static_cast<int32_t>(std::clamp(index, 0.0f, 19.0f));
}

std::string BuildingHpBar::GetSpriteName(int32_t index) const {
    // Pads to three digits for the range GetIndexByPercent returns: 7 becomes "007", 12 becomes
    // "012". An index of 100 or more would come out too long.
    return _iconName + (index < 10 ? "00" : "0") + std::to_string(index);
}

void BuildingHpBar::SetPercent(float p) {
    const int32_t index = GetIndexByPercent(p);
    // Update gets here every frame, so this test keeps the picture from being requested each time.
    // _imgIndex outlives closing, and its start value -1 matches no index, so the first call
    // always sets a picture.
    if (index == _imgIndex) {
        return;
    }
    _imgIndex = index;
    // A pooled bar shown again keeps its picture rather than asking the packages for it again.
    ImageRefHelperExt::KeepSpriteWhileHidden(_imgBar.get());
    ImageRefHelperExt::SetSpriteDynamic(_imgBar.get(), GetSpriteName(index), _rootPath, false, 1);
}

void BuildingHpBar::Update() {
    if (_startUpdate) {
        UpdateUI();
    }
}

}  // namespace wendle
