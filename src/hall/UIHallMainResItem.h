// One counter of the hall's resource bar: amount, capacity, a fill bar and a pulsing icon.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class RectTransform;
class Text;
class Tween;
}  // namespace eng

namespace wendle {

/// A rise of the amount counts up over 1.5 s; a fall or an unchanged amount shows at once.
/// Any change of the amount pulses the icon.
class UIHallMainResItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> TxtMaxCnt;         ///< the capacity
    eng::Ref<eng::Text> TxtCnt;            ///< the amount
    eng::Ref<eng::RectTransform> TraProc;  ///< the fill bar: its horizontal scale is the fill
    eng::Ref<eng::RectTransform> TraIcon;  ///< the resource icon

    UIHallMainResItem() = default;

    /// Shows `curCnt` of `maxCnt` (0 counts as 1); the amount jumps there unless `bChange`.
    void SetShowData(uint64_t curCnt, uint64_t maxCnt, bool bChange);

    /// The amount shown now (moves during a count-up).
    [[nodiscard]] uint64_t CurCnt() const { return _curCnt; }
    /// Shows `value` as the amount and fills the bar for it at once.
    void SetCurCnt(uint64_t value);
    /// The bar's horizontal scale (0 without a bar).
    [[nodiscard]] float CurTraProc() const;
    /// Sets the bar's horizontal scale, the other axes kept.
    void SetCurTraProc(float value);

    /// The amount to reach.
    [[nodiscard]] uint64_t TargetCnt() const { return _targetCnt; }
    /// The capacity, never 0.
    [[nodiscard]] uint64_t MaxCnt() const { return _macCnt; }
    /// The running count-up, or null.
    [[nodiscard]] eng::Tween* Tweener() const { return _tweener.get(); }
    /// The fill `cnt` of the capacity gives: 0 to 1, in whole percent.
    [[nodiscard]] float FillOf(uint64_t cnt) const;

protected:
    void OnDestroy() override;

private:
    void RefreshContent();  ///< `_RefreshContent`
    void RefreshProc();     ///< `_RefreshProc`: the fill at once
    void ShowFinal();       ///< `_ShowFinal`: every text and the fill for the target
    void RefreshProc1();    ///< `_RefreshProc1`: the fill moved to the amount's over 1.5 s
    void Pulse();           ///< the icon's pulse

    uint64_t _curCnt = 0;               ///< the amount shown
    uint64_t _targetCnt = 0;            ///< the amount to reach
    uint64_t _macCnt = 1;               ///< the capacity, never 0
    eng::Ref<eng::Tween> _tweener;      ///< the running count-up
    eng::Ref<eng::Tween> procTweener_;  ///< the running fill move
};

}  // namespace wendle
