// The repair play's dialog: the current stage's repair missions, one row each, with the completion message of a
// sped-up or collected repair.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class CampaignData;
class UICampaignFixItem;
class UICampaignStageInfo;
struct CampaignUIData;
struct JCCampaignFixData;

/// Opened by class name from the campaign's function entries with the campaign id first in its payload; closing,
/// its mask and a stage change destroy it.
class UICampaignFix final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Campaign/UICampaignFix";  ///< layout
    static constexpr int32_t kFixPlay = 2;                               ///< the campaign function of the repairs

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The header and the missions of the payload's campaign.
    void ShowContent();
    /// One row per mission, the earlier rows reused; rows beyond the missions stay hidden.
    void InitTask();

    [[nodiscard]] const std::vector<std::shared_ptr<const JCCampaignFixData>>& AllMission() const {
        return _allMission;
    }
    [[nodiscard]] const std::vector<eng::Ref<UICampaignFixItem>>& Rows() const { return _listItem; }

    eng::Ref<UICampaignStageInfo> _goStageInfo;
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<eng::SceneObject> _goContent;
    eng::Ref<UICampaignFixItem> _goItem;  ///< the row template

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UICampaignFix>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// "campaign_text_181" with the points of mission `id`, when it is one of the dialog's; then the content again.
    void ShowCompletion(int32_t id);

    std::shared_ptr<CampaignUIData> _openParam;
    std::shared_ptr<CampaignData> _campaignData;
    std::vector<std::shared_ptr<const JCCampaignFixData>> _allMission;
    std::vector<eng::Ref<UICampaignFixItem>> _listItem;
};

}  // namespace wendle
