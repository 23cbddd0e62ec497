// The collect-symbol dialog's time page: the event's time left, ticking each second, and the rules button.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

struct JCActivityData;

/// Counts down to the end of the event's running time with one repeating scheduler task, which lives while the
/// page is active and time is left.
class UICollectSymbolBase : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Button> _btnDetail;  ///< the rules button
    eng::Ref<eng::Text> _txtTime;      ///< the time left

    ~UICollectSymbolBase() override;
    /// Takes the time left of `activity` and (re)starts the tick, or shows "0s" when none is left.
    void UpdateUI(const JCActivityData& activity);
    /// The 1 s tick.
    void UpdateRemainTime();
    /// The rules dialog.
    void OnDetailClick();

    [[nodiscard]] int32_t RemainTime() const { return _remainTime; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowEnded();
    void StopTick();

    int32_t _remainTime = 0;  ///< seconds until the end of the running time
};

}  // namespace wendle
