// The boss reward dialog: the tiers of the boss battle's reward group.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
struct WidgetRow;
}  // namespace eng

namespace wendle {

class UIAttackBossRewardList;

/// Opened by the boss panel with the reward group id; closing destroys it.
class UIAttackBossReward final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Campaign/AttackBoss/UIAttackBossReward";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets();

    eng::Ref<UIAttackBossRewardList> _goList;

protected:
    void Awake() override;
    void Dispose(bool disposing) override { (void)disposing; }
};

}  // namespace wendle
