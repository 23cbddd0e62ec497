// The king-city rewards: the king city's reward row, the effects it grants, and the rules of its war.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class TabButtonGroup;
class UISysCityRewardItem;
class UISysPkgInfo;

/// Opened without context from the king-city dialog and with tab index 2 from the king-city pop-up, which alone
/// shows the rules tab button. Each showing starts on the rewards tab.
class UIKingCityReward : public SingleInstanceUI<UIKingCityReward> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Slg/KingCity/UIKingCityReward";
    static constexpr int32_t ConfigId = 50;        ///< the system-city row of the king city
    static constexpr int32_t kRuleContextTab = 2;  ///< the opening tab index that shows the rules button

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    /// Follows the package taps, decides the rules button and opens the rewards tab.
    void OnUIEnable() override;
    /// Stops following the taps.
    void OnUIDisable() override;

    void OnFirstRewardClick();  ///< the rewards tab
    void OnRuleClick();         ///< the rules tab

    /// The tab bar's index: 0 rewards, 1 rules.
    [[nodiscard]] int32_t TabIndex() const;
    /// The effect lines made so far, shown or not.
    [[nodiscard]] const std::vector<eng::Ref<eng::Text>>& Buffs() const { return listBuffs; }
    [[nodiscard]] UISysPkgInfo* PkgInfo() const { return pkgInfo.get(); }
    [[nodiscard]] UISysCityRewardItem* Item() const { return _goItem.get(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIKingCityReward>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void Refresh();
    void RefreshRewards();

    eng::Ref<UISysPkgInfo> pkgInfo;           ///< the package panel
    eng::Ref<TabButtonGroup> tabButtonGroup;  ///< the two tabs
    std::vector<eng::Ref<eng::Text>> listBuffs;
    eng::Ref<UISysCityRewardItem> _goItem;
    eng::Ref<eng::SceneObject> _goRewardInfo;
    eng::Ref<eng::SceneObject> _goListRule;
    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<eng::SceneObject> _btnRule;
    eng::Ref<eng::SceneObject> _goBuffs;
    eng::Ref<eng::SceneObject> _txtBuff;  ///< the line template
};

}  // namespace wendle
