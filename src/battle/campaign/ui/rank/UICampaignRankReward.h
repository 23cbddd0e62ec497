// The campaign reward preview: the rank rewards (a tab per stage and the overall reward) or the score rewards (a
// tab per stage), each tab a list of reward tiers with their items.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/campaign/ui/rank/CampaignRankRewardData.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class RectTransform;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class CampaignData;
class ScrollViewEx;
class TabButtonGroup;
class UILink;
struct CampaignUIData;

/// Opened by campaign function 1006 with the campaign id first in its `CampaignUIData`, optionally the type tab (0
/// rank, 1 score) and the stage tab. The overall tab's data is made once per dialog object.
class UICampaignRankReward final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Campaign/Rank/UICampaignRankReward";  ///< layout
    static constexpr int32_t kFuncID = 1006;  ///< the campaign function it opens for
    static constexpr int32_t kAllTab = 999;   ///< the key of the overall reward

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void ShowContent();
    void OnTypeTabClick(int32_t index);
    void SetType(int32_t type);
    void InitTab();
    void OnTabClick(int32_t index);
    void ShowReward();
    void UpdateList(int32_t index, eng::RectTransform* element);

    [[nodiscard]] const std::vector<int32_t>& ShowInfoKey() const { return _showInfoKey; }
    /// The tab data of `key`, or null.
    [[nodiscard]] const CampaignRankRewardData* TabData(int32_t key) const;

    eng::Ref<UILink> _uiLink;
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtRankTitle;
    eng::Ref<eng::Text> _txtScoreTitle;
    eng::Ref<TabButtonGroup> _taTypeGroup;  ///< the type tabs (sic)
    eng::Ref<eng::SceneObject> _btnRank;
    eng::Ref<eng::SceneObject> _btnScore;
    eng::Ref<eng::SceneObject> _goTabTemp;
    eng::Ref<TabButtonGroup> _tabButtonGroup;
    eng::Ref<eng::RectTransform> _goPlayerTemp;
    eng::Ref<ScrollViewEx> _scrollView;
    std::vector<eng::Ref<eng::SceneObject>> _listTabItem;

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UICampaignRankReward>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    std::shared_ptr<CampaignUIData> _openParam;
    std::shared_ptr<CampaignData> _campaignData;
    std::vector<int32_t> _showInfoKey;
    std::map<int32_t, CampaignRankRewardData> _showInfo;
    const CampaignRankRewardData* _rewardData = nullptr;
};

}  // namespace wendle
