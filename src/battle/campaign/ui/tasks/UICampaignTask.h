// The dispatch task dialog: the stage's name, progress and countdown, the campaign energy, the refresh with its cost,
// and one row per dispatch task, the highest server id first.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class ScrollRect;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CampaignData;
class CampaignResItem;
class CSTcpMsg;
class GrayGraphics;
class ResItem;
class UIcampaignTaskItem;  // (sic)
struct CampaignTaskData;
template <class Owner>
struct BoundWidget;

/// Opened by class name from the campaign's function entries; closing hides it, and it stays cached with its rows.
class UICampaignTask final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Campaign/UICampaignTask";  ///< layout
    static constexpr const char* kRefreshCmd = "game.refreshCampaignDispatchTask";
    static constexpr float kSlideFrom = -863;  ///< where the refreshed list slides in from (the layout's width)
    static constexpr float kSlideSeconds = 0.5F;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The header, the refresh button's state, the energy, the refresh price and the rows.
    void SetTaskView();
    void UpdateView() { SetTaskView(); }
    void ShowContent();
    /// Restarts the stage countdown from the campaign's remaining time.
    void SetTime();
    /// The countdown from `time`: one tick now, then one a second; nothing for 0 or less.
    void SetTime(int32_t time);
    /// One tick of the stage countdown; it goes on below zero with an empty time.
    void UpdateTime();
    void RefreshEnergy();

    /// The tasks in the order of the rows.
    [[nodiscard]] const std::vector<std::shared_ptr<CampaignTaskData>>& Tasks() const { return tasks_; }
    /// The rows made so far, reused by position. (sic)
    [[nodiscard]] const std::vector<eng::Ref<UIcampaignTaskItem>>& Rows() const { return campaignTaskItems_; }
    [[nodiscard]] int32_t RemainTime() const { return _remainTime; }

    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtDes;
    eng::Ref<eng::Text> _txtProgres;
    eng::Ref<eng::Image> _imgProgres;
    eng::Ref<eng::Text> _txtAllDes;
    eng::Ref<CampaignResItem> _goEnergy;
    eng::Ref<eng::Text> _txtBroadcast;
    eng::Ref<ResItem> _goResItem;
    eng::Ref<eng::ScrollRect> _goScrollView;
    eng::Ref<UIcampaignTaskItem> taskItemTemplate_;  ///< `_UIcamaignTaskItem` (sic)
    eng::Ref<GrayGraphics> _btnUpdate;

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UICampaignTask>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickUpdate();  ///< `_OnClickUpdate`
    void OnRspRefreshCampaignDispatchTask(
        const std::shared_ptr<CSTcpMsg>& msg);  ///< `_OnRspRefreshCampaignDispatchTask`
    [[nodiscard]] eng::SceneObject* Content() const;

    std::vector<eng::Ref<UIcampaignTaskItem>> campaignTaskItems_;  ///< `_CampaignTaskItems` (sic)
    std::vector<std::shared_ptr<CampaignTaskData>> tasks_;
    std::shared_ptr<CampaignData> _campaignData;
    int32_t _remainTime = 0;
};

}  // namespace wendle
