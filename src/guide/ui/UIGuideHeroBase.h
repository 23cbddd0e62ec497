// The hero-base guide's step dialog.
#pragma once

#include <string>

#include "guide/ui/UIStepGuide.h"

namespace wendle {

/// The dialog that leads the player through the hero-base guide, one step node at a time.
class UIGuideHeroBase : public UIStepGuide {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Guide/UIGuideHeroBase";  ///< layout

    UIGuideHeroBase();
    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// The member's steps, flag and index, and tap areas.
    [[nodiscard]] static const StepGuideMember& Member();
};

}  // namespace wendle
