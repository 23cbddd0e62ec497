// The bar over a map object that counts down its running timer (upgrade, revive, replacement).
#pragma once

#include <cstdint>

#include "base/ui/MapSceneChildUI.h"
#include "engine/core/Life.h"
#include "engine/math/Vector2.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

/// A map object's countdown bar; the overlay opens it on `CEvent.OpenTimeBar` and
/// `CEvent.OpenGuideTimeBar`. While counting it refreshes every frame from its holder (or, in
/// guide mode, from a private countdown on frame time) and closes itself when no time is left.
class BuildingTimeBar : public MapSceneChildUI {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> _imgFill;  ///< the progress fill
    eng::Ref<eng::Text> _txtTime;   ///< the remaining time

    int32_t _maxValue = 0;       ///< the whole timer, seconds
    int32_t _curValue = 0;       ///< what is left of it, seconds
    float _percent = 0;          ///< progress 0..1
    bool _startUpdate = false;   ///< counting
    bool _guideMode = false;     ///< counting a private countdown (the tutorial's)
    float _guideRemainTime = 0;  ///< that countdown, seconds

    /// (0, 0.3) over a super-trap base, else (0, 0): added to the holder's view position.
    [[nodiscard]] eng::Vector2 Offset() const { return OffsetFor(Holder()); }
    /// The offset of the time and healing bars over `holder`.
    [[nodiscard]] static eng::Vector2 OffsetFor(IMapUICtrl* holder);

    void UpdatePosition() override;
    void CloseUI() override;
    /// Starts counting `curValue` of `maxValue` seconds; `guideMode` counts on frame time.
    void SetData(int32_t maxValue, int32_t curValue, bool guideMode);
    /// Seconds left: the holder's outside guide mode, else the private countdown (whole seconds).
    [[nodiscard]] int32_t GetRemainTime();
    /// One refresh: time, text, fill; closes the bar when less than 1 s is left.
    void UpdateUI();

protected:
    void Update() override;

private:
    int32_t shownTime_ = -1;  // the seconds the text was last formatted for
};

}  // namespace wendle
