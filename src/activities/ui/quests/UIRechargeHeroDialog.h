// The recharge hero dialog: a shell of the pay event family that opens, logs and closes.
#pragma once

#include <vector>

#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace wendle {

template <class Owner>
struct BoundWidget;

/// No caller opens it; it opens by type like any dialog. It has no fields of its own.
class UIRechargeHeroDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UIRechargeHeroDialog";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override { InitUI(); }

    /// Only logs "UIRechargeHeroDialog InitUI.".
    void InitUI();
    void OnClickClose() { Close(); }
    void OnClickReturn() { Back(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIRechargeHeroDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
};

}  // namespace wendle
