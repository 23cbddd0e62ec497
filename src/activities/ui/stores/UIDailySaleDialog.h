// The daily sale dialog: the pack, its buy button and the purchase counter.
#pragma once

#include <vector>

#include "activities/ui/stores/DailySaleCore.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace wendle {

template <class Owner>
struct BoundWidget;

/// Opened without a context by the activity relay's handler of the daily sale and by the test panel.
class UIDailySaleDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UIDailySaleDialog";

    UIDailySaleDialog() : core_(this, DailySaleForm{false}) {}

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;
    void OnClickClose() { CloseAbsolute(); }
    void OnClickReturn() { Back(); }

    [[nodiscard]] DailySaleCore& Core() { return core_; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's own close and return (the core binds its widgets itself).
    static const std::vector<BoundWidget<UIDailySaleDialog>>& Bindings();
    /// The core's widgets, which only a synthesised layout needs here (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    DailySaleCore core_;  ///< pack and counter
};

}  // namespace wendle
