// The stage overview: the campaign and its current stage, the stage strip and the stage's three best players.
#pragma once

#include <cstdint>
#include <map>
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

class CSTcpMsg;
class CampaignData;
class UICampaignStageInfo;
class UICampaignStageItem;
struct CJsonPlayerBase;

/// Opened by the campaign screen's bottom-left panel with the campaign id; a click on the mask disposes it.
class UICampaignStage final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Campaign/UICampaignStage";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The texts, a new ranking request, the stage information and the strip; disposes the dialog for a campaign
    /// the manager does not hold.
    void ShowContent();
    void InitStageProcess();
    /// Keeps the reply's players of places 1 to 3 when it answers the current stage's ranking.
    void OnRankStage(const std::shared_ptr<CSTcpMsg>& reply);
    void ShowRankInfo();

    [[nodiscard]] const std::vector<eng::Ref<UICampaignStageItem>>& StageItems() const { return _listItem; }
    [[nodiscard]] const std::vector<eng::Ref<eng::Text>>& NameTexts() const { return _listPlayer; }

    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<eng::SceneObject> _goStegeTemp;     ///< the stage item template (sic)
    eng::Ref<eng::SceneObject> _goStegeContent;  ///< where the stage items go (sic)
    eng::Ref<UICampaignStageInfo> _goStageInfo;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UICampaignStage>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    int32_t _campaignID = 0;
    std::shared_ptr<CampaignData> _campaignData;
    std::map<int32_t, std::shared_ptr<CJsonPlayerBase>> _showPlayer;  ///< best players by place 1 to 3
    int32_t _maxStage = 0;
    std::vector<eng::Ref<UICampaignStageItem>> _listItem;
    std::vector<eng::Ref<eng::Text>> _listPlayer;
};

}  // namespace wendle
