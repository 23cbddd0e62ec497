// The feature tab of the activity center: its function, its label and, for the pay events, its countdown.
#pragma once

#include <cstdint>

#include "activities/ui/common/ActCountdown.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

/// Sits on each feature tab beside its `TabButton`. Only the pay-event functions show a time; when their activity
/// ends the tab fires `CEvent.ActEndEvent`, on which the center rebuilds its tabs.
class UIActItemTab : public eng::Component {
public:
    static constexpr int32_t kPayEventFirst = 10028;  ///< `PayEvent1`
    static constexpr int32_t kPayEventLast = 10032;   ///< `PayEvent5`

    // ---- layout fields ----
    eng::Ref<eng::Text> txtTime;  ///< the countdown label
    eng::Ref<eng::Text> txtName;  ///< the tab's caption

    /// Gives the tab its function and (re)starts its countdown.
    void SetFun(int32_t funId);
    /// Whether `funId` is one of the pay events, whose tabs count down.
    [[nodiscard]] static bool IsPayEvent(int32_t funId) { return funId >= kPayEventFirst && funId <= kPayEventLast; }

    [[nodiscard]] int32_t FunId() const { return _funId; }
    [[nodiscard]] int64_t ActEndTime() const { return _actEndTime; }
    [[nodiscard]] bool Counting() const { return countdown_.Running(); }

protected:
    /// A hidden tab stops counting; the next `SetFun` starts it again.
    void OnDisable() override;

private:
    void OnTick();

    int32_t _funId = 0;       ///< the tab's function
    int64_t _actEndTime = 0;  ///< end of the pay event's activity (Unix seconds); 0: no countdown
    ActCountdown countdown_;  ///< the once-a-second tick while the end is ahead
};

}  // namespace wendle
