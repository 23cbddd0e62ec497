// The system-city rewards: the first-occupation and regular rewards of every city but the king city, and the rules.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UISysCityRewardItem;
class UISysPkgInfo;

/// Opened without context from the occupation dialog and with tab index 3 from the city detail screen, which alone
/// shows the rules tab button. Each showing starts on the first-rewards tab.
class UISysCityRewardRule : public SingleInstanceUI<UISysCityRewardRule> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Slg/OccupySystemCity/UISysCityRewardRule";
    static constexpr int32_t kRuleContextTab = 3;  ///< the opening tab index that shows the rules button

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    /// Follows the package taps and opens the first-rewards tab.
    void OnUIEnable() override;
    /// Stops following the taps.
    void OnUIDisable() override;

    void OnFirstRewardClick();  ///< `_OnFirstRewardClick`
    void OnRewardClick();       ///< `_OnRewardClick`
    void OnRuleClick();         ///< `_OnRuleClick`

    [[nodiscard]] int32_t SelectTabIndex() const { return _selectTabIndex; }
    /// The rows made, shown or not.
    [[nodiscard]] const std::vector<eng::Ref<UISysCityRewardItem>>& Rows() const { return _list; }
    [[nodiscard]] UISysPkgInfo* PkgInfo() const { return _pkgInfo.get(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UISysCityRewardRule>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void SelectTab(int32_t index);                          ///< the look, areas and content of a tab
    void RefreshTabUI(eng::SceneObject* btn, bool select);  ///< `_RefreshTabUI`
    void RefreshContent();                                  ///< `_RefreshContent`

    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::SceneObject> _btnFirstReward;
    eng::Ref<eng::SceneObject> _btnReward;
    eng::Ref<eng::SceneObject> _btnRule;
    eng::Ref<eng::SceneObject> _goItem;     ///< the row template
    eng::Ref<eng::SceneObject> _goContent;  ///< the rows' parent
    eng::Ref<eng::SceneObject> _goList;
    eng::Ref<eng::SceneObject> _goSubTitle;
    eng::Ref<eng::SceneObject> _goListRule;
    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<UISysPkgInfo> _pkgInfo;                   ///< "goPkgInfo"
    std::vector<eng::Ref<UISysCityRewardItem>> _list;  ///< the rows made, reused
    int32_t _selectTabIndex = 0;                       ///< 0 first rewards, 1 rewards, 2 rules
    bool ruleDecided_ = false;                         ///< the rules button's showing was decided
};

}  // namespace wendle
