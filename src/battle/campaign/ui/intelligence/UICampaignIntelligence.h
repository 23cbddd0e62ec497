// The intelligence missions of the current stage: one row per mission, each started for its energy cost.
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
class UICampaignIntelligenceItem;
class UICampaignStageInfo;

/// Opened by class name from the campaign map's play menu with a `CampaignUIData` whose `args[0]` is the campaign
/// id. A stage change or an opened mission closes it; closing destroys it.
class UICampaignIntelligence final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Campaign/Intelligence/UICampaignIntelligence";  ///< layout
    static constexpr int32_t kIntelligencePlay = 5;  ///< the campaign function of intelligence

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void ShowContent();
    void InitIntelligence();

    [[nodiscard]] const std::vector<eng::Ref<UICampaignIntelligenceItem>>& Rows() const { return _listItem; }

    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<eng::SceneObject> _itemContent;
    eng::Ref<eng::SceneObject> _itemTemp;
    eng::Ref<UICampaignStageInfo> _campaignStageInfo;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UICampaignIntelligence>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    int32_t _campaignID = 0;
    std::shared_ptr<CampaignData> _campaignData;
    std::vector<eng::Ref<UICampaignIntelligenceItem>> _listItem;
};

}  // namespace wendle
