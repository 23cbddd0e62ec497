// The new-player guide page of the tutorial flow built around the scripted new battle.
#pragma once

#include "guide/ui/NewPlayerGuidePage.h"

namespace wendle {

/// The guide page the tutorial's main screen attaches for the tutorial flow built around the scripted new battle.
class UINewPlayerGuide2 final : public NewPlayerGuidePage {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Guide/UINewPlayerGuide2";  ///< layout

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// The class's first steps, step list and voice-stop step.
    [[nodiscard]] static const NewPlayerGuideTable& ClassTable();

protected:
    [[nodiscard]] const NewPlayerGuideTable& Table() const override { return ClassTable(); }
    [[nodiscard]] NewPlayerGuideStatics& Statics() const override;
};

}  // namespace wendle
