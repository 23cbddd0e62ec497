// The new-player guide page of the first tutorial flow, the recapture of the base.
#pragma once

#include "guide/ui/NewPlayerGuidePage.h"

namespace wendle {

/// The guide page the tutorial's main screen attaches for the first tutorial flow, the recapture of the base.
class UINewPlayerGuide final : public NewPlayerGuidePage {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Guide/UINewPlayerGuide";  ///< layout

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// The class's first steps, step list and voice-stop step.
    [[nodiscard]] static const NewPlayerGuideTable& ClassTable();

protected:
    [[nodiscard]] const NewPlayerGuideTable& Table() const override { return ClassTable(); }
    [[nodiscard]] NewPlayerGuideStatics& Statics() const override;
};

}  // namespace wendle
