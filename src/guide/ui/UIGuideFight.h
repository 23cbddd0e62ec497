// The fight guide's step dialog.
#pragma once

#include <string>

#include "engine/routine/RoutineHandle.h"
#include "guide/ui/UIStepGuide.h"

namespace wendle {

/// The dialog that leads the player through the fight guide, one step node at a time.
class UIGuideFight : public UIStepGuide {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Guide/UIGuideFight";  ///< layout

    UIGuideFight();
    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// The member's steps, flag and index, and tap areas.
    [[nodiscard]] static const StepGuideMember& Member();

protected:
    void NodeAction(const std::string& showName, eng::SceneObject& node) override;
    void _FightGuideFinish() override;

private:
    eng::Routine DelayedAdvance();

    eng::RoutineHandle advance_;
    bool inAdvance_ = false;
};

}  // namespace wendle
