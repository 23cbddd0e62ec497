// The bar over a map object that counts down its running timer (upgrade, revive, replacement).
#pragma once

#include <cstdint>

#include "base/ui/MapSceneChildUI.h"

namespace wendle {

/// A map object's countdown bar; the overlay opens it on `CEvent.OpenTimeBar`.
class BuildingTimeBar : public MapSceneChildUI {
public:
    /// Shows `remainTime` of `maxTime`; the tutorial's bar (`guide`) runs on the tutorial's time.
    void SetData(int32_t maxTime, int32_t remainTime, bool guide) {
        MaxTime = maxTime;
        RemainTime = remainTime;
        Guide = guide;
    }

    int32_t MaxTime = 0;     ///< the whole timer
    int32_t RemainTime = 0;  ///< what is left of it
    bool Guide = false;      ///< set by the tutorial
};

}  // namespace wendle
