// The dialogs of one intelligence event, by its type: the plain event and its normal, resource, unit and battle
// kinds. A start costs energy and, by kind, resources, units or a battle; the server's verdict opens the result.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CampaignData;
class CampaignIntelligenceEventData;
class UICampaignBtnFightByEnergy;
class UIPropItem;
template <class Owner>
struct BoundWidget;

/// Opened by the map's marker with the event as `customContex` and the campaign as `args[0]`; closing destroys
/// it. Without the event it logs and disposes itself.
class UICampaignIntelligenceNone : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Campaign/Intelligence/UICampaignIntelligenceNone";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the family with the dialog registry (once).
    static void RegisterClass();

    virtual void InitBaseInfo();
    virtual void ShowContent();
    /// The start reply: closes the dialog once its event is done, and opens the result in every case.
    virtual void OnIntelligenceBack();
    virtual void OnClickStart();

    void InitRewardView();
    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& Items() const { return _listItem; }
    [[nodiscard]] const std::shared_ptr<CampaignIntelligenceEventData>& Event() const { return _intelligenceData; }

    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::SceneObject> _goRewardTitle;
    eng::Ref<eng::SceneObject> _goItemTemp;
    eng::Ref<eng::SceneObject> _transContent;
    eng::Ref<UICampaignBtnFightByEnergy> _btnStart;

protected:
    /// The family's widgets and what it binds to them.
    static const std::vector<BoundWidget<UICampaignIntelligenceNone>>& Bindings();
    /// How a synthesised layout lays the family's widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// The family's widgets as a layout has them: the bound rows with the hints merged in.
    [[nodiscard]] static std::vector<eng::WidgetRow> LaidOutRows();
    /// The start button's text key of the kind.
    [[nodiscard]] virtual const char* StartText() const { return "campaign_text_348"; }
    /// The energy check of every kind: false (with the message) when the campaign cannot pay the event.
    [[nodiscard]] bool EnoughEnergy() const;
    /// The start request without units.
    void SendStart() const;

    std::shared_ptr<CampaignData> _campaignData;
    std::shared_ptr<CampaignIntelligenceEventData> _intelligenceData;
    std::vector<JCItemData> _previewReward;
    std::vector<eng::Ref<UIPropItem>> _listItem;
};

/// Type 1: as the plain event.
class UICampaignIntelligenceNormal final : public UICampaignIntelligenceNone {
public:
    static constexpr const char* kResKey = "UI/Campaign/Intelligence/UICampaignIntelligenceNormal";  ///< layout
};

/// Type 4: shows and costs the event's resources.
class UICampaignIntelligenceRes final : public UICampaignIntelligenceNone {
public:
    static constexpr const char* kResKey = "UI/Campaign/Intelligence/UICampaignIntelligenceRes";  ///< layout
    void InitBaseInfo() override;
    void ShowContent() override;
    void OnClickStart() override;

protected:
    [[nodiscard]] const char* StartText() const override { return "campaign_text_349"; }
};

/// Type 2: opens the unit choice on top of itself.
class UICampaignIntelligenceUnit final : public UICampaignIntelligenceNone {
public:
    static constexpr const char* kResKey = "UI/Campaign/Intelligence/UICampaignIntelligenceUnit";  ///< layout
    void InitBaseInfo() override;
    void ShowContent() override;
    void OnClickStart() override;

    eng::Ref<eng::Text> _txtNeedInfo;

    /// Registers the kind with the dialog registry (once; the family's registration calls it).
    static void RegisterClass();

protected:
    [[nodiscard]] const char* StartText() const override { return "campaign_text_347"; }

private:
    /// The kind's widgets and what it binds to them.
    static const std::vector<BoundWidget<UICampaignIntelligenceUnit>>& Bindings();
    /// How a synthesised layout lays the kind's widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
};

/// Type 5: closes itself and asks for the event's battle.
class UICampaignIntelligenceBattle final : public UICampaignIntelligenceNone {
public:
    static constexpr const char* kResKey = "UI/Campaign/Intelligence/UICampaignIntelligenceBattle";  ///< layout
    void InitBaseInfo() override;
    void OnIntelligenceBack() override {}
    void OnClickStart() override;

protected:
    [[nodiscard]] const char* StartText() const override { return "campaign_text_346"; }
};

/// The result of a started event: its second description and its rewards. Closing destroys it.
class UICampaignIntelligenceEnd final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Campaign/Intelligence/UICampaignIntelligenceEnd";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    virtual void ShowContent();
    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& Items() const { return _listItem; }

    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<eng::SceneObject> _goItemTemp;
    eng::Ref<eng::SceneObject> _goRewardTitle;
    eng::Ref<eng::SceneObject> _transContent;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UICampaignIntelligenceEnd>>& Bindings();

    std::shared_ptr<CampaignData> _campaignData;
    std::shared_ptr<CampaignIntelligenceEventData> _intelligenceData;
    std::vector<JCItemData> _previewReward;
    std::vector<eng::Ref<UIPropItem>> _listItem;
};

}  // namespace wendle
