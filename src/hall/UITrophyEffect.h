// The trophy fly effect's dialog: the overlay the hall screen closes off the home view.
#pragma once

#include "ui/framework/CGameUI.h"

namespace wendle {

/// The transparent overlay a trophy flies across to the achievement button. The hall screen
/// closes it when it leaves the home view (`EffectLocked`) and opens it again on the way back
/// (`EffectUnlock`); the flight itself comes with the effect.
class UITrophyEffect : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Hall/UITrophyEffect";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }

    /// `instance`: the effect dialog made last, or null once it is destroyed.
    [[nodiscard]] static UITrophyEffect* instance();
    /// `EffectLocked()`: closes the effect dialog.
    void EffectLocked();
    /// `EffectUnlock()`: opens the effect dialog through the dialog manager (no context, no wait).
    void EffectUnlock();

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace wendle
