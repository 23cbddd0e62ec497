// The login pass dialog: the day rows with their free and paid awards, claim-all and the unlock of the paid track.
#pragma once

#include <vector>

#include "activities/ui/pass/LoginPassCore.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace wendle {

template <class Owner>
struct BoundWidget;

/// Opened without a context by the activity relay's handler of the login pass. Too few tickets to unlock open the
/// common buy-ticket dialog.
class UIBPDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UIBPDialog";

    UIBPDialog() : core_(this, LoginPassForm{false}) {}

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override { core_.OnShow(); }
    void OnUIDisable() override { core_.OnHide(); }
    /// The close button: closes without bringing back the dialog below.
    void OnCloseClick() { CloseAbsolute(); }
    /// The return button: the virtual `Back`.
    void OnReturn() { Back(); }

    [[nodiscard]] LoginPassCore& Core() { return core_; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void Dispose(bool disposing) override;

private:
    /// The dialog's own close and return (the core binds its widgets itself).
    static const std::vector<BoundWidget<UIBPDialog>>& Bindings();
    /// The core's widgets, which only a synthesised layout needs here (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    LoginPassCore core_;  ///< rows, flags and requests
};

}  // namespace wendle
