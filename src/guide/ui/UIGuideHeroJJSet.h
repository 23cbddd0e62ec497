// The hero-arena line-up guide's step dialog.
#pragma once

#include <string>

#include "guide/ui/UIStepGuide.h"

namespace wendle {

/// The dialog that leads the player through the hero-arena line-up guide, one step node at a time.
class UIGuideHeroJJSet : public UIStepGuide {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Guide/UIGuideHeroJJSet";  ///< layout

    UIGuideHeroJJSet();
    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// The member's steps, flag and index, and tap areas.
    [[nodiscard]] static const StepGuideMember& Member();

    void OnUIEnable() override;

protected:
    void NodeAction(const std::string& showName, eng::SceneObject& node) override;
    void _OnGuideInterruptEvent() override;
    void OnOtherTap() override;
};

}  // namespace wendle
