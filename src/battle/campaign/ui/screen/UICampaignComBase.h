// The base of the campaign screen's seven panels: the campaign they show and the four hooks the screen calls.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace wendle {

class CampaignData;

/// A panel of the campaign screen's layout. The screen hands it the campaign first (`SetCampaignData`), then
/// calls `OnUIEnable` when shown, `ShowContent` on every refresh of an active campaign and `OnUIDisable` when
/// hidden. A panel reads `_campaignData` and never replaces it.
class UICampaignComBase : public eng::Component {
public:
    virtual void OnUIEnable() {}
    virtual void OnUIDisable() {}
    /// No panel overrides it and the screen never calls it.
    virtual void Dispose() {}
    virtual void ShowContent() {}

    /// Keeps a reference to the campaign's model; `CampaignMgr` owns it.
    void SetCampaignData(std::shared_ptr<CampaignData> data) { _campaignData = std::move(data); }
    [[nodiscard]] const std::shared_ptr<CampaignData>& CampaignDataRef() const { return _campaignData; }

protected:
    std::shared_ptr<CampaignData> _campaignData;
};

}  // namespace wendle
