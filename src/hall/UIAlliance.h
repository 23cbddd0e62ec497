// The alliance's window.
#pragma once

#include "ui/framework/CGameUI.h"

namespace wendle {

/// The alliance's window. So far it is its frame only: it opens on its layer and is reached through `Instance`; its
/// content comes with its feature.
class UIAlliance : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Alliance/UIAlliance";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_WINDOW; }

    /// The open dialog, or null.
    [[nodiscard]] static UIAlliance* Instance();
    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace wendle
