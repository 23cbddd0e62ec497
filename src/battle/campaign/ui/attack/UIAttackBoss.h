// The boss play's dialog: the stage header and the boss panel of the current stage's boss battle.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
struct WidgetRow;
}  // namespace eng

namespace wendle {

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
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets();

    /// Rebuilds the boss panel from the current campaign; a data fault shows its message (and mostly closes).
    void RefreshUI();

    /// The boss panel.
    [[nodiscard]] UIAttackBossInfo* BossPanel() const { return _goBossInfo.get(); }

    eng::Ref<UICampaignStageInfo> _goStageInfo;
    eng::Ref<UIAttackBossInfo> _goBossInfo;

protected:
    void Awake() override;
};

}  // namespace wendle
