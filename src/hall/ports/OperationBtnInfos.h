// The components on the hall screen's two operation event buttons, and the port that fills them.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "foundation/design/ServiceSlot.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

/// The two operation events whose buttons the hall screen shows.
enum class EOperationBtn : int32_t {
    RescueBeauty = 0,  ///< the rescue event ("btnOperationRescueBeauty")
    DefendTarget = 1,  ///< the defend-target event ("btnDefendTarget")
};

/// Fills an operation button from its event (the events' own code); the default knows no event
/// and leaves the button as it is.
class OperationBtnInfoPort : public ServiceSlot<OperationBtnInfoPort> {
public:
    virtual ~OperationBtnInfoPort() = default;
    /// Fills `button`, the object of the `which` button.
    virtual void SetInfo(EOperationBtn which, eng::SceneObject& button) {
        (void)which;
        (void)button;
    }
};

/// The rescue event's button info (`OperationRescueBeautyBtnInfo`).
class OperationRescueBeautyBtnInfo : public eng::Component {
public:
    /// `SetInfo()`: fills the button from its event.
    void SetInfo();
};

/// The defend-target event's button info (`OperationDefendTargetBtnInfo`).
class OperationDefendTargetBtnInfo : public eng::Component {
public:
    /// `SetInfo()`: fills the button from its event.
    void SetInfo();
};

}  // namespace wendle
