// The overlay of the own base map.
#pragma once

#include "ui/framework/CGameUI.h"

namespace wendle {

/// The overlay of the own base map. So far it is its frame only: it opens on its layer and is reached through
/// `Instance`; its content comes with its feature.
class MapSceneUI : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/HallMain/MapSceneUI";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }

    /// The open dialog, or null.
    [[nodiscard]] static MapSceneUI* Instance();
    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace wendle
