// The intelligence mission: events from the record's flags, the row, completion and time left.
#include "battle/campaign/CampaignIntelligenceData.h"

#include <algorithm>
#include <limits>

#include "config/JCManager.h"
#include "util/time/UtilityTime.h"

namespace wendle {

// Combines a stage's intelligence record, its config row and a map of event objects into the state
// of one mission. SetServerData swaps the record and then refreshes the events and the row from
// it. Completion and time left are worked out anew on each call against the server time, so a
// mission can end without a new record arriving.
void CampaignIntelligenceData::SetServerData(const std::shared_ptr<CJsonCampaignStageData>& stage) {
    _svrData = stage ? stage->intelligence : nullptr;
    InitEventData();
    InitCfg();
}

void CampaignIntelligenceData::InitEventData() {
    if (!_svrData) {
        // The objects stay in the map as inactive, so an event listed again later reuses its
        // object.
        for (auto& [id, event] : _eventData) {
            event->SetSeverData(-1);
        }
        return;
    }
    if (!_svrData->events) {
        return;
    }
    const std::vector<int32_t>& events = *_svrData->events;
    for (size_t i = 0; i < events.size(); ++i) {
        const int32_t id = events[i];
        // Flags pair with events by position: the event at index 2 takes flag 2.
        const int32_t flag = _svrData->GetFlag(static_cast<int32_t>(i));
        std::shared_ptr<CampaignIntelligenceEventData>* found = _eventData.Find(id);
        if (!found) {
            // Starts at -1 so that a flag of 0 or 1 set below counts as a change and draws a map
            // position.
            found = &_eventData.InsertOrAssign(id, std::make_shared<CampaignIntelligenceEventData>(id, -1));
        }
        (*found)->SetSeverData(flag);
    }
}

void CampaignIntelligenceData::InitCfg() {
    if (!_svrData) {
        return;
    }
    _localCfg.reset();
    if (auto table = JCManager::Instance()->GetConfig<JCCampaignIntelligence>()) {
        if (const JCCampaignIntelligenceData* row = table->campaign_intelligence.Find(_svrData->id)) {
            _localCfg = std::shared_ptr<const JCCampaignIntelligenceData>(table, row);
        }
    }
}

bool CampaignIntelligenceData::IsCompleteAll() const {
    // A missing record or row leaves 0 seconds, so it counts as over too.
    if (GetRemainingTime() < 1) {
        return true;
    }
    for (const auto& [id, event] : _eventData) {
        if (event->IsActive() && !event->IsComplete()) {
            return false;
        }
    }
    return true;
}

int32_t CampaignIntelligenceData::CompleteCount() const {
    int32_t count = 0;
    for (const auto& [id, event] : _eventData) {
        count += event->IsActive() && event->IsComplete() ? 1 : 0;
    }
    return count;
}

std::vector<std::shared_ptr<CampaignIntelligenceEventData>> CampaignIntelligenceData::GetActiveIntelligence() const {
    std::vector<std::shared_ptr<CampaignIntelligenceEventData>> list;
    if (!IsHaveIntelligence()) {
        return list;
    }
    for (const auto& [id, event] : _eventData) {
        if (event->IsActive()) {
            list.push_back(event);
        }
    }
    return list;
}

int32_t CampaignIntelligenceData::GetRemainingTime() const {
    if (!_svrData || !_localCfg) {
        return 0;
    }
    // Both terms come from outside; the sum is taken so that no value of theirs can overflow.
    const int64_t start = std::clamp<int64_t>(_svrData->startTime, std::numeric_limits<int64_t>::min() / 4,
                                              std::numeric_limits<int64_t>::max() / 4);
    // With a start of 1000 and a time of 600, server time 1300 leaves 300; at 1700 the result is
    // -100, which the clamp below turns into 0.
    const int64_t left = static_cast<int64_t>(_localCfg->time) + start - Utility::GetServerTime();
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace wendle
