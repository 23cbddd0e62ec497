// The boss reward dialog: the tiers of the boss battle's reward group.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace wendle {

template <class Owner>
struct BoundWidget;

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

    eng::Ref<UIAttackBossRewardList> _goList;

protected:
    void Dispose(bool disposing) override { (void)disposing; }

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAttackBossReward>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
};

}  // namespace wendle
