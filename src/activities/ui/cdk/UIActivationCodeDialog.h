// The gift code dialog: the code is sent exactly as typed; a success lists the rewards and closes the dialog.
#pragma once

#include <vector>

#include "activities/ui/cdk/ActivationCodeCore.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace wendle {

template <class Owner>
struct BoundWidget;

/// Opened without a context by the activity relay's handler of the gift code activity.
class UIActivationCodeDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UIActivationCodeDialog";

    UIActivationCodeDialog();

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Empties the typed text.
    void OnUIEnable() override;
    /// The close button: the virtual `Close`.
    void OnClickClose() { Close(); }

    [[nodiscard]] ActivationCodeCore& Core() { return core_; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's own close button (the core binds its widgets itself).
    static const std::vector<BoundWidget<UIActivationCodeDialog>>& Bindings();
    /// The core's widgets, which only a synthesised layout needs here (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    ActivationCodeCore core_;  ///< `_inputField`, `_inputStr` and the claim
};

}  // namespace wendle
