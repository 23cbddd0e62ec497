// The intelligence mission of a campaign's current stage, as the campaign object holds it.
#pragma once

#include <memory>

#include "net/records/CampaignRecords.gen.h"

namespace wendle {

/// The current stage's intelligence mission. For now it only keeps the stage's intelligence
/// record; the mission's events and its config row are read by the intelligence screens.
class CampaignIntelligenceData {
public:
    /// Takes the stage's `intelligence` record; none when `stage` is none.
    void SetServerData(const std::shared_ptr<CJsonCampaignStageData>& stage) {
        _svrData = stage ? stage->intelligence : nullptr;
    }
    /// The stage's intelligence record; none without one.
    [[nodiscard]] const std::shared_ptr<CJsonCampaignIntelligenceData>& ServerData() const { return _svrData; }
    /// Whether a mission is open: not until the mission's events are known.
    [[nodiscard]] bool IsHaveIntelligence() const { return false; }

private:
    std::shared_ptr<CJsonCampaignIntelligenceData> _svrData;
};

}  // namespace wendle
