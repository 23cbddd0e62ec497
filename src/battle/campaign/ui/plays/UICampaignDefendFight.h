// The defence fight dialog: the current stage's defence battles, each row starting one at the group's energy cost.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class CampaignData;
class CampaignResItem;
class ScrollViewFiller;
class UICampaignDefendFightItem;
class UICampaignStageInfo;
struct JCCampaignBattleData;

/// Opened by class name from the campaign's function entries; closing only hides it, and it keeps listening for
/// task view updates until it is destroyed.
class UICampaignDefendFight final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Campaign/UICampaignDefendFight";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The header, the energy and the list, in that order.
    void SetView();
    void UpdateView() { SetView(); }
    void ShowContent();
    void RefreshEnergy();
    /// The defence group's battles in the list; without the play the dialog is destroyed.
    void UpdateScrollView();

    [[nodiscard]] const std::vector<std::shared_ptr<const JCCampaignBattleData>>& Rows() const { return rows_; }

    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtTips;
    eng::Ref<CampaignResItem> _goEnergy;
    eng::Ref<UICampaignStageInfo> _campaignStageInfo;
    eng::Ref<ScrollViewFiller> _svfScrollview;
    eng::Ref<UICampaignDefendFightItem> _goItem;  ///< the row template

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UICampaignDefendFight>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    std::shared_ptr<CampaignData> _campaignData;
    std::vector<std::shared_ptr<const JCCampaignBattleData>> rows_;  ///< what the list shows (it reads this vector)
};

}  // namespace wendle
