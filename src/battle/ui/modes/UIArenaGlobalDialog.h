// The cross-server arena's screen.
#pragma once

#include "battle/ui/modes/UIArenaDialogBase.h"

namespace wendle {

/// The cross-server arena (20003): the shared arena screen with this edition's numbers, texts and cell.
class UIArenaGlobalDialog final : public UIArenaDialogBase {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UIArenaGlobalDialog";  ///< layout
    static const ArenaEdition kEdition;

    UIArenaGlobalDialog() : UIArenaDialogBase(kEdition) {}
    /// The open dialog, or null.
    [[nodiscard]] static UIArenaGlobalDialog* Instance();
    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace wendle
