// The intelligence mission of a campaign's current stage: the server's record, its config row and
// one event object per event the mission has listed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/campaign/CampaignIntelligenceEventData.h"
#include "config/tables/CampaignTables.gen.h"
#include "engine/json/OrderedMap.h"
#include "net/records/CampaignRecords.gen.h"

namespace wendle {

/// The current stage's intelligence mission, as the campaign object holds it. Event objects are
/// made on first sight and kept, so an event keeps its map position while its flag stays.
class CampaignIntelligenceData {
public:
    /// Takes the stage's `intelligence` record (none when `stage` is none), then refreshes the
    /// events and the row.
    void SetServerData(const std::shared_ptr<CJsonCampaignStageData>& stage);

    /// The stage's intelligence record; none without one.
    [[nodiscard]] const std::shared_ptr<CJsonCampaignIntelligenceData>& ServerData() const { return _svrData; }
    /// The mission's row; none without a record's row.
    [[nodiscard]] const std::shared_ptr<const JCCampaignIntelligenceData>& LocalCfg() const { return _localCfg; }

    /// The record's mission id; 0 without a record.
    [[nodiscard]] int32_t ID() const { return _svrData ? _svrData->id : 0; }
    /// A mission is open: a record exists and it is not over.
    [[nodiscard]] bool IsHaveIntelligence() const { return _svrData && !IsCompleteAll(); }
    /// Over: its time has run out, or no event of the mission is still running.
    [[nodiscard]] bool IsCompleteAll() const;
    /// The events of the mission that are complete.
    [[nodiscard]] int32_t CompleteCount() const;
    /// The number of events the mission has, from its row; 0 without one.
    [[nodiscard]] int32_t AllCount() const { return _localCfg ? _localCfg->event_num : 0; }
    /// The events of the mission in the order they were first seen; empty once it is over.
    [[nodiscard]] std::vector<std::shared_ptr<CampaignIntelligenceEventData>> GetActiveIntelligence() const;
    /// Seconds left; 0 without a record or a row, never below 0.
    [[nodiscard]] int32_t GetRemainingTime() const;

    /// Every event object seen so far, by event id.
    [[nodiscard]] const eng::OrderedMap<int32_t, std::shared_ptr<CampaignIntelligenceEventData>>& Events() const {
        return _eventData;
    }

private:
    void InitEventData();
    void InitCfg();

    std::shared_ptr<CJsonCampaignIntelligenceData> _svrData;
    eng::OrderedMap<int32_t, std::shared_ptr<CampaignIntelligenceEventData>> _eventData;
    std::shared_ptr<const JCCampaignIntelligenceData> _localCfg;
};

}  // namespace wendle
