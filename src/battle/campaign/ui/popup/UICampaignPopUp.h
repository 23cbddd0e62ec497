// A campaign's daily invitation: its name, the current stage's long description and a way into the campaign.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class CampaignData;
class UILink;

/// Opened by the hall's daily sequence with the campaign id as its payload (a boxed int). `Instance` is the dialog
/// created last until it is destroyed: the sequence treats the pop-up as open while it is there. A campaign the
/// campaign manager does not hold disposes it at once.
class UICampaignPopUp final : public SingleInstanceUI<UICampaignPopUp> {
public:
    static constexpr const char* kResKey = "UI/Campaign/UICampaignPopUp";  ///< layout
    static constexpr const char* kName = "UICampaignPopUp";                ///< registered name

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Opens the pop-up for `campaignID` (behind the waiting screen while it loads) and ends one frame after it
    /// appeared; also when the open ended without a pop-up staying (it failed, or the pop-up disposed itself).
    [[nodiscard]] static eng::Routine ShowFace(int32_t campaignID);

    /// Title and description of the campaign; disposes the dialog when the campaign is unknown.
    void ShowContent();
    /// Disposes the dialog, then jumps to the campaign's function (none: nothing opens).
    void OnClickGo();

    eng::Ref<UILink> _uiLink;
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtDesc;
    int32_t _campaignID = 0;
    std::shared_ptr<CampaignData> _campaignData;

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UICampaignPopUp>>& Bindings();
};

}  // namespace wendle
