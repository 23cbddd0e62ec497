// The boss play's dialog: the stage header and the boss panel of the current stage's boss battle.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace wendle {

template <class Owner>
struct BoundWidget;

class UIAttackBossInfo;
class UICampaignStageInfo;

/// Opened by class name from the campaign's function entries; always shows the current campaign. Closing destroys
/// it.
class UIAttackBoss final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Campaign/AttackBoss/UIAttackBoss";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Rebuilds the boss panel from the current campaign; a data fault shows its message (and mostly closes).
    void RefreshUI();

    /// The boss panel.
    [[nodiscard]] UIAttackBossInfo* BossPanel() const { return _goBossInfo.get(); }

    eng::Ref<UICampaignStageInfo> _goStageInfo;
    eng::Ref<UIAttackBossInfo> _goBossInfo;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAttackBoss>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
};

}  // namespace wendle
