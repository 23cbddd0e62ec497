// The hero-altar guide's step dialog.
#pragma once

#include <string>

#include "guide/ui/UIStepGuide.h"

namespace wendle {

/// The dialog that leads the player through the hero-altar guide, one step node at a time.
class UIGuideHero : public UIStepGuide {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Guide/UIGuideHero";  ///< layout

    UIGuideHero();
    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// The member's steps, flag and index, and tap areas.
    [[nodiscard]] static const StepGuideMember& Member();
};

}  // namespace wendle
