// The confirm and cancel buttons over a building while the player places it.
#pragma once

#include "base/ui/MapSceneChildUI.h"
#include "engine/core/Life.h"

namespace eng {
class Button;
}  // namespace eng

namespace wendle {

/// The placement buttons; the overlay opens them on `CEvent.OpenConfirmBuildUI`. Confirm fires
/// `CEvent.ConfirmBuild`, cancel `CEvent.CancelBuild`, each with the building under placement.
class BuildingCreateConfirm : public MapSceneChildUI {
public:
    // ---- layout fields ----
    eng::Ref<eng::Button> btnConfirm;  ///< builds the building
    eng::Ref<eng::Button> btnCancel;   ///< ends the placement

    /// The base attach, the click handlers, and the confirm button usable exactly when the
    /// building passes the placement test.
    void Initialize(IMapUICtrl* holder, eng::Transform* parent = nullptr) override;
    /// Removes the click handlers, then detaches as the base does.
    void UnInitialize() override;
    /// Makes the confirm button usable or not (the drag calls it with the placement test).
    void SetConfirmBtnEnable(bool enable);
    void OnConfirmClick();
    void OnCancelClick();
};

}  // namespace wendle
