// An activity box of a hall corner group: a clickable area with a name line and a running countdown, whose
// subclass decides its visibility and content.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

/// The base box: the countdown ticks every second while the box object is active (also at 0 and below), the name
/// line, and the click bound to `OnClick`. Its corner group calls `Show` on enable and on every function unlock,
/// and `OnUIDisable` on disable.
class UIHallMainBox : public eng::Component, public CEventOwner {
public:
    static constexpr const char* kTimerKey = "ui_alliance_war_110";  ///< the countdown line's text

    // ---- layout fields ----
    eng::Ref<eng::Button> _btnActivity;  ///< the clickable area
    eng::Ref<eng::Text> _txtTimer;       ///< the countdown line
    eng::Ref<eng::Text> _txtName;        ///< the name line

    ~UIHallMainBox() override;

    /// Decides the visibility and fills the box; nothing in the base.
    virtual void Show() {}
    /// Releases what a subclass holds; nothing in the base.
    virtual void OnDispose() {}
    /// Binds the click to `OnClick`, replacing the area's listeners.
    virtual void InitBtn();
    /// The click; nothing in the base.
    virtual void OnClick() {}

    /// Empties the countdown line and restarts the countdown at 0.
    void InitTime();
    /// Shows `time` at once and ticks it down every second from 1 s later, replacing a running tick.
    void SetTime(int32_t time);
    void SetName(const std::string& name);
    /// The countdown line for `_remainTime`, then one second less.
    void UpdateTime();
    /// From the corner group's disable: every subscription of the box goes, then `OnDispose`.
    void OnUIDisable();

    [[nodiscard]] int32_t RemainTime() const { return _remainTime; }
    /// The box's name line.
    [[nodiscard]] const eng::Text* NameText() const { return _txtName.get(); }

protected:
    void Awake() override;
    /// The box unsubscribes when its object is disabled.
    void OnDisable() override;

private:
    eng::Routine Tick();  ///< the one-second tick of `UpdateTime`

    int32_t _remainTime = 0;
    eng::RoutineHandle tick_;  ///< the running tick
};

}  // namespace wendle
