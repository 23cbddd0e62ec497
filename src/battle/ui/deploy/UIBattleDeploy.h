// The deploy dialog of the defence-layout editor.
#pragma once

#include <memory>

#include "engine/routine/Routine.h"
#include "ui/framework/SingleInstanceUI.h"

namespace wendle {

struct CJsonPlayer;

/// The deploy dialog shown over the own base in the defence-layout editor; the payload of its context is the edited
/// player's record. So far it is its frame only: it opens on its layer and is reached through `Instance`; its content
/// (unit cells, stance and save buttons) comes with its feature and talks to the editor's handler through events.
class UIBattleDeploy : public SingleInstanceUI<UIBattleDeploy> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Battle/UIBattleDeploy";  ///< layout

    /// Opens the dialog for the player `record` and ends once it exists.
    [[nodiscard]] static eng::Routine ShowBattleDeploy(std::shared_ptr<CJsonPlayer> record);

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_WINDOW; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
};

}  // namespace wendle
