// The hall's defend-target button: the operation's countdown or result on the button, its red dot, and the dialog
// opened with the raid when the countdown ends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"
#include "player/TaskMgr.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonVar;

/// The logic of `OperationDefendTargetBtnInfo`, the component on the hall's "btnDefendTarget": it lives on the
/// button object (added by the first `SetInfo`) and hides the button once the operation is over. While the button
/// is shown it listens for the final claim; hidden, it stops listening and counting.
class OperationDefendTargetBtn : public eng::Component, public CEventOwner {
public:
    static constexpr int32_t UltimateTaskID = 1303;  ///< the final task
    static constexpr int32_t kTaskList = 13;         ///< `EGroupIDType.OperationDefend`
    static constexpr const char* kDialog = "UIOperationDefendTarget";

    /// Fills the hall's defend-target `button` (the hall calls this on each showing while the button is active).
    static void SetInfo(eng::SceneObject& button);

    /// Shows the button with its countdown or result, or hides it when there is no operation or it is over.
    void SetInfo();
    /// The operation's time has run out (also without its variable).
    [[nodiscard]] bool IsTimeOver() const;
    /// No task but the final one is still running (a task not started yet counts as done).
    [[nodiscard]] bool PreTaskFinished() const;
    /// The countdown: the time left once a second, then at the deadline the result and the dialog with the raid.
    eng::Routine OnTimer();
    /// The final task was claimed: the button goes.
    void OnOperationDefendTargetDone();

    /// Seconds left, in int64 so a far-off server time cannot wrap.
    [[nodiscard]] int64_t RemainSeconds() const;
    [[nodiscard]] bool Counting() const { return static_cast<bool>(timer_); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowResult();
    void StopTimer();

    std::string _taskRefreshCntKey = "qg_" + std::to_string(kTaskList);  ///< the operation's variable
    std::shared_ptr<CJsonVar> _cJsonVar;
    TaskGroupList _taskGroups;  ///< the groups of list 13
    int32_t _lastTime = 0;      ///< the duration in seconds
    eng::Ref<eng::Text> _txtTimer;
    eng::Ref<eng::SceneObject> _redDot;  ///< "imgRed"
    eng::RoutineHandle timer_;           ///< the running countdown
};

}  // namespace wendle
