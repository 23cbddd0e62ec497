// The stage-change notice: the stage the campaign has reached, with the stage information.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class CampaignData;
class UICampaignStageInfo;

/// Opened by the campaign screen with the campaign id after start-up and after each stage change; a click on the
/// mask disposes it.
class UICampaignStageChange final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Campaign/UICampaignStageChange";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The title, the description and the stage information; disposes the dialog for a campaign the manager does
    /// not hold.
    void ShowContent();

    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<UICampaignStageInfo> _goStageInfo;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UICampaignStageChange>>& Bindings();
    int32_t _campaignID = 0;
    std::shared_ptr<CampaignData> _campaignData;
};

}  // namespace wendle
