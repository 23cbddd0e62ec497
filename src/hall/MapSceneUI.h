// The overlay of the own base map.
#pragma once

#include "ui/framework/SingleInstanceUI.h"

namespace wendle {

/// The overlay of the own base map. So far it is its frame only: it opens on its layer and is reached through
/// `Instance`; its content comes with its feature.
class MapSceneUI : public SingleInstanceUI<MapSceneUI> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/HallMain/MapSceneUI";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
};

}  // namespace wendle
