// The bar over the recycling station while it heals world-map soldiers.
#pragma once

#include <cstdint>

#include "base/ui/MapSceneChildUI.h"
#include "engine/core/Life.h"
#include "engine/math/Vector2.h"

namespace eng {
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class BaseMapBuildData;

/// A building's healing bar; the overlay opens it on `CEvent.OpenCuringBar`. It counts the
/// station's soldier queue (or, in guide mode, a private countdown) every frame and closes itself
/// when no time is left.
class BuildingCuringBar : public MapSceneChildUI {
public:
    // ---- layout fields ----
    eng::Ref<eng::Slider> _slider;  ///< the progress
    eng::Ref<eng::Text> _txtTime;   ///< the remaining time, "hh:mm:ss"

    int32_t _maxValue = 0;             ///< the whole queue, seconds
    int32_t _curValue = 0;             ///< what is left of it, seconds
    float _percent = 0;                ///< progress 0..1
    bool _startUpdate = false;         ///< counting
    bool _guideMode = false;           ///< counting a private countdown
    float _guideRemainTime = 0;        ///< that countdown, seconds
    eng::Ref<BaseMapBuildData> _data;  ///< the station counted; absent once its record is gone

    /// As the time bar's: (0, 0.3) over a super-trap base, else (0, 0).
    [[nodiscard]] eng::Vector2 Offset() const;

    void UpdatePosition() override;
    void CloseUI() override;
    /// Starts counting `curValue` of `maxValue` seconds of `data`'s queue.
    void SetData(BaseMapBuildData* data, int32_t maxValue, int32_t curValue, bool guideMode);
    /// Seconds left: the station's queue outside guide mode, else the private countdown.
    [[nodiscard]] int32_t GetRemainTime();
    /// One refresh: time, text, slider; closes the bar when less than 1 s is left.
    void UpdateUI();

protected:
    void Update() override;

private:
    int32_t shownTime_ = -1;  // the seconds the text was last formatted for
};

}  // namespace wendle
