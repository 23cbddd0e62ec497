// The hall's rescue-operation button: its remaining time or fixed text, its red dot, and when it hides.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonVar;

/// The logic of `OperationRescueBeautyBtnInfo`, kept on the hall's rescue button: the button shows while the
/// operation runs, counts down while a task runs, lights its dot once the final task can be claimed, and hides
/// once the final reward was taken or the time ran out with nothing to claim. Its text and dot are the button's
/// children "txtTimer" and "imgRed".
class OperationRescueBeautyBtn : public eng::Component, public CEventOwner {
public:
    static constexpr int32_t UltimateTaskID = 1404;

    ~OperationRescueBeautyBtn() override;

    /// Fills the button from the operation's variable and tasks; called each time the hall is shown.
    void SetInfo();
    /// The countdown step; at no time left the text is cleared and the button hidden.
    void OnTimer();
    /// The final reward was taken: the button hides.
    void OnOperationRescueBeautyDone();

    [[nodiscard]] bool IsEndTaskDown() const { return isEndTaskDown; }
    [[nodiscard]] bool Counting() const { return counting_; }

    eng::Ref<eng::Text> _txtTimer;
    eng::Ref<eng::SceneObject> imgRed;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Hide();
    void StartCountdown();
    void StopCountdown();

    std::string taskRefreshCntKey;
    std::shared_ptr<CJsonVar> _cJsonVar;
    int32_t lastTime = 0;        ///< the duration in seconds
    bool isEndTaskDown = false;  ///< the final task was seen claimable; never reset
    bool counting_ = false;
};

}  // namespace wendle
