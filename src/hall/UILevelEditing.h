// The level editor's screen.
#pragma once

#include <memory>

#include "engine/routine/Routine.h"
#include "ui/framework/SingleInstanceUI.h"

namespace wendle {

struct CJsonPlayer;

/// The level editor's screen; the payload of its context is the edited level's record. So far it is its frame
/// only: it opens on its layer and is reached through `Instance`; its content comes with its feature.
class UILevelEditing : public SingleInstanceUI<UILevelEditing> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/LevelEditing/UILevelEditing";  ///< layout

    /// Opens the editor for the level `record` and ends once it exists.
    [[nodiscard]] static eng::Routine ShowUI(std::shared_ptr<CJsonPlayer> record);

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_WINDOW; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
};

}  // namespace wendle
