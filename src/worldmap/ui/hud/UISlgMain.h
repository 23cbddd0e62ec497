// The world map's main face.
#pragma once

#include "ui/framework/SingleInstanceUI.h"

namespace wendle {

/// The world map's main face, which the world-map state opens on entry and disposes on leaving. So far it is
/// its frame only: it opens on its layer as a main face and is reached through `Instance`; its content comes
/// with its feature.
class UISlgMain : public SingleInstanceUI<UISlgMain> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Slg/UISlgMain";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_FACE; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
};

}  // namespace wendle
