// The zone arena's screen.
#pragma once

#include "battle/ui/modes/UIArenaDialogBase.h"

namespace wendle {

/// The zone arena (20002): the shared arena screen with this edition's numbers, texts and cell.
class UIArenaDialog final : public UIArenaDialogBase {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UIArenaDialog";  ///< layout
    static const ArenaEdition kEdition;

    UIArenaDialog() : UIArenaDialogBase(kEdition) {}
    /// The open dialog, or null.
    [[nodiscard]] static UIArenaDialog* Instance();
    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace wendle
