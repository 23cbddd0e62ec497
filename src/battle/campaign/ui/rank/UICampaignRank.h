// The campaign ranking dialog: one tab per stage and an overall tab, each with up to 50 players of the rank
// service, and the player's own row.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/campaign/ui/rank/CampaignRankData.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/CSTcpMsg.h"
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
class UICampaignRankItem;
class UILink;
struct CampaignUIData;

/// Opened by campaign function 1005 with the campaign id first in its `CampaignUIData` (and optionally the stage
/// tab); the tab data stay for the dialog object's life, their players are dropped at each opening.
class UICampaignRank final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Campaign/Rank/UICampaignRank";  ///< layout
    static constexpr int32_t kFuncID = 1005;                                   ///< the campaign function it opens for

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void ShowContent();
    void InitTab();
    void OnTabClick(int32_t index);
    void ShowRank();
    void UpdateList(int32_t index, eng::RectTransform* element);
    void OnRankGet(const std::shared_ptr<CSTcpMsg>& msg);

    /// The tab data of `key`, or null.
    [[nodiscard]] CampaignRankData* TabData(int32_t key);
    [[nodiscard]] const std::vector<int32_t>& ShowInfoKey() const { return _showInfoKey; }

    eng::Ref<UILink> _uiLink;
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtNoRank;
    eng::Ref<eng::SceneObject> _goTabTemp;
    eng::Ref<eng::RectTransform> _goPlayerTemp;
    eng::Ref<UICampaignRankItem> _selfRankItem;
    eng::Ref<ScrollViewEx> _scrollView;
    eng::Ref<TabButtonGroup> _tabButtonGroup;
    std::vector<eng::Ref<eng::SceneObject>> _listTabItem;

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UICampaignRank>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    [[nodiscard]] int32_t CurrentKey() const;

    std::shared_ptr<CampaignUIData> _openParam;
    std::shared_ptr<CampaignData> _campaignData;
    std::vector<int32_t> _showInfoKey;
    std::map<int32_t, CampaignRankData> _showInfo;
    CampaignRankData* _rankData = nullptr;
};

}  // namespace wendle
