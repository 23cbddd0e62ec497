// The hall's medal button: locked and greyed until the medal function opens, and the jump to the medals.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "hall/IHallMainBtn.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

namespace wendle {

class GrayGraphics;

/// The button of function 10046, cloned from its own template by a hall corner group.
class UIHallMainMedal : public eng::Component, public IHallMainBtn {
public:
    static constexpr int32_t kMedalFunc = 10046;  ///< the medals

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _goLock;    ///< the lock mark
    eng::Ref<GrayGraphics> _grayGraphics;  ///< greys the button's graphics
    eng::Ref<eng::Button> _btnMedal;       ///< the clickable area; optional

    void SetActive(bool active) override;
    /// Names the object after the function; locked and greyed while the medals are locked, else `SetRed`.
    void Show(FunctionData* functionData) override;
    /// The red-dot hook of an unlocked medal button; does nothing.
    void SetRed() {}
    /// The jump to the medals.
    void OnClickMedal();

protected:
    void Awake() override;
};

}  // namespace wendle
