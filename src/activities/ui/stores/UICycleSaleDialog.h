// The cycle sale dialog: the packs in order, one a day, and the balances.
#pragma once

#include <vector>

#include "activities/ui/stores/CycleSaleCore.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace wendle {

template <class Owner>
struct BoundWidget;

/// Opened without a context by the activity relay's handler of the cycle sale and by the test panel; it closes
/// itself after any purchase.
class UICycleSaleDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UICycleSaleDialog";

    UICycleSaleDialog() : core_(this, CycleSaleForm{false}, [this] { CloseAbsolute(); }) {}

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;
    void OnClickClose() { CloseAbsolute(); }
    void OnClickReturn() { Back(); }

    [[nodiscard]] CycleSaleCore& Core() { return core_; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's own close and return (the core binds its widgets itself).
    static const std::vector<BoundWidget<UICycleSaleDialog>>& Bindings();
    /// The core's widgets, which only a synthesised layout needs here (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    CycleSaleCore core_;  ///< packs and balances
};

}  // namespace wendle
