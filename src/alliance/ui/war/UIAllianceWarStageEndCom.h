// The alliance-war hub's panel of the end of a campaign cycle (End): the cycle's result with the two win marks.
#pragma once

#include "alliance/ui/war/AllianceWarStageCom.h"
#include "events/catalog/CEvent.h"

namespace wendle {

/// The panel of the end of a campaign cycle (End): the cycle's result with the two win marks.
class UIAllianceWarStageEndCom : public AllianceWarStageCom {
protected:
    void OnAwake() override;
    void OnShow() override;
    void RegisterEvent() override;

private:
    void OnCampaignStats(const CEvent::AllianceWarCampaignStats& e);
};

}  // namespace wendle
