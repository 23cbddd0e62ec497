// The alliance war's call-up notice: one button that jumps to the war.
#pragma once

#include "ui/framework/CGameUI.h"

namespace wendle {

/// Opened by name by the hall's war box once per login while the war takes sign-ups.
class UIAllianceWarPopUp : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/AllianceWar/UIAllianceWarPopUp";  ///< layout
    static constexpr int32_t kWarFunc = 10072;  ///< the alliance war feature

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// "btnGo": jumps to the war and closes.
    void OnClickConfirm();

protected:
    void Awake() override;
};

}  // namespace wendle
