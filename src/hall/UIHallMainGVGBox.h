// The alliance war's box in a hall corner: shown while the war runs and its function is unlocked, with the stage's
// countdown and name, and the war's sign-up pop-up once per login.
#pragma once

#include "engine/routine/RoutineHandle.h"
#include "hall/UIHallMainBox.h"

namespace eng {
class Routine;
}

namespace wendle {

/// The box of function 10072. The sign-up pop-up is asked for at the first `Show` of a login that finds the war in
/// `Join`, and opens once the hall's arrival pop-ups are over.
class UIHallMainGVGBox : public UIHallMainBox {
public:
    static constexpr int32_t kFuncId = 10072;
    static constexpr const char* kPopUp = "UIAllianceWarPopUp";
    static constexpr float kPopupPollSeconds = 0.5f;  ///< between two looks at the arrival pop-ups
    static constexpr float kPopupAfterSeconds = 1;    ///< the routine's wait after opening the pop-up

    void Show() override;
    void OnDispose() override;
    void InitBtn() override;
    void OnClick() override;

    /// Starts the pop-up routine, once per login and only in `Join`.
    void InitPopUp();
    /// Waits for the arrival pop-ups to end, then opens the sign-up pop-up.
    static eng::Routine ShowPopUp();
    void OnStateChange();
    /// A hide button's handler; does nothing.
    void OnClickHide() {}

    /// The pop-up routine's handle; empty while none runs.
    [[nodiscard]] const eng::RoutineHandle& Coroutine() const { return coroutine; }

private:
    eng::RoutineHandle coroutine;  ///< the pop-up routine on the scheduler
};

}  // namespace wendle
