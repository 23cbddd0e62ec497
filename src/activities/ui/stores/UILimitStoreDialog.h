// The limited store dialog: a tab per store activity, the balances and the rows of the selected tab.
#pragma once

#include <vector>

#include "activities/ui/stores/LimitStoreCore.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// Opened without a context by the activity relay's handler of the limited store and by the test panel.
class UILimitStoreDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UILimitStoreDialog";

    UILimitStoreDialog() : core_(this, LimitStoreForm{false}) {}

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    [[nodiscard]] LimitStoreCore& Core() { return core_; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's own title, close and return (the core binds its widgets itself).
    static const std::vector<BoundWidget<UILimitStoreDialog>>& Bindings();
    /// The core's widgets, which only a synthesised layout needs here (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    LimitStoreCore core_;  ///< tabs, balances and rows
    eng::Ref<eng::Text> _txtTitle;
};

}  // namespace wendle
