// The screen over the alliance city's map.
#pragma once

#include "ui/framework/SingleInstanceUI.h"

namespace wendle {

/// The screen over the alliance city's map; the payload of its context is the city's alliance record
/// (`CJsonAllianceInfo`). So far it is its frame only: it opens on its layer and is reached through `Instance`; its
/// content comes with its feature.
class UIAllianceCityMain : public SingleInstanceUI<UIAllianceCityMain> {
public:
    static constexpr const char* kResKey =
        "Assets/ArtResources/Prefabs/UI/Alliance/City/UIAllianceCityMain";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_FACE; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
};

}  // namespace wendle
