// The campaign screen: the frame of one running campaign, holding the map and the six panels around it; it hands
// them the campaign, refreshes them, polls the server once a minute and opens the stage-change and daily opening
// screens when their conditions hold.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace wendle {

class CampaignData;
class UICampaignBotLeft;
class UICampaignBotRight;
class UICampaignComBase;
class UICampaignMap;
class UICampaignMidRight;
class UICampaignTop;
class UICampaignTopLeft;
class UICampaignTopRight;
template <class Owner>
struct BoundWidget;

/// Opened by class name from a campaign function's row, whose `uiResName` is the layout key (the class has no
/// layout of its own); the payload is the campaign id as decimal text. A payload that is not one, or a campaign
/// the manager does not hold, disposes the screen before any panel is touched.
class UICampaign : public CGameUI {
public:
    static constexpr double kPollSeconds = 60;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_FACE; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void InitCom();
    void ShowContent();
    void RefreshCampaignData();
    [[nodiscard]] UICampaignMap* MapContent() const;
    [[nodiscard]] UICampaignTop* Top() const { return _topCom.get(); }
    [[nodiscard]] UICampaignTopLeft* TopLeft() const { return _topLeftCom.get(); }
    [[nodiscard]] UICampaignTopRight* TopRight() const { return _topRightCom.get(); }
    [[nodiscard]] UICampaignMidRight* MidRight() const { return _midRightCom.get(); }
    [[nodiscard]] UICampaignBotLeft* BotLeft() const { return _botLeftCom.get(); }
    [[nodiscard]] UICampaignBotRight* BotRight() const { return _botRightCom.get(); }

    [[nodiscard]] int32_t CampaignID() const { return _campaignID; }
    [[nodiscard]] const std::vector<eng::Ref<UICampaignComBase>>& AllCom() const { return _allCom; }

protected:
    void Awake() override;

    eng::Ref<UICampaignTop> _topCom;
    eng::Ref<UICampaignTopLeft> _topLeftCom;
    eng::Ref<UICampaignTopRight> _topRightCom;
    eng::Ref<UICampaignMap> _mapCom;
    eng::Ref<UICampaignMidRight> _midRightCom;
    eng::Ref<UICampaignBotLeft> _botLeftCom;
    eng::Ref<UICampaignBotRight> _botRightCom;
    std::vector<eng::Ref<UICampaignComBase>> _allCom;

    /// The screen's widgets and what it binds to them.
    static const std::vector<BoundWidget<UICampaign>>& Bindings();

private:
    int32_t _campaignID = 0;
    std::shared_ptr<CampaignData> _campaignData;  ///< owned by `CampaignMgr`
};

/// The screen's variant whose map panel is a `UICampaignMapCS`.
class UICampaign_CS final : public UICampaign {
public:
    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

private:
    /// The screen's widgets, its map panel the variant, and what it binds to them.
    static const std::vector<BoundWidget<UICampaign_CS>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
};

}  // namespace wendle
