// One intelligence event: row look-up, flag and map position.
#include "battle/campaign/CampaignIntelligenceEventData.h"

#include "config/JCManager.h"
#include "engine/core/RandomSource.h"

namespace wendle {
// Holds one event's config row, flag and map offset. The constructor finds the row before it takes
// the flag, because a changed flag places the event using the row's distance. The getters read the
// row on each call and fall back to empty values when the table lacks the event.
CampaignIntelligenceEventData::CampaignIntelligenceEventData(int32_t intelligenceID, int32_t flag)
    : IconRoot(kIconRoot), _intelligenceID(intelligenceID), _showPos(0.0f, 0.0f, 0.0f) {
    if (auto table = JCManager::Instance()->GetConfig<JCCampaignIntelligenceEvent>()) {
        if (const JCCampaignIntelligenceEventData* row = table->GetIntelligenceEvent(intelligenceID)) {
            _localCfg = std::shared_ptr<const JCCampaignIntelligenceEventData>(table, row);
        }
    }
    SetSeverData(flag);
}

void CampaignIntelligenceEventData::SetSeverData(int32_t flag) {
    const bool changed = flag != _flag;
    _flag = flag;
    // Setting the same flag again leaves the event where it is, so repeated records do not make it
    // jump around the map.
    if (changed) {
        InitShowPos();
    }
}

void CampaignIntelligenceEventData::InitShowPos() {
    if (!IsActive()) {
        _showPos = eng::Vector3(0.0f, 0.0f, 0.0f);
        return;
    }
    const auto distance = static_cast<float>(_localCfg ? _localCfg->distance() : 0);
    eng::RandomSource& random = eng::RandomSource::Current();
    // The draw is shifted to centre on zero: a distance of 50 draws from 0 to 100 and gives -50 to
    // 50. Without a row the distance is 0 and the event sits at the origin.
    const float x = random.Range(0.0f, 2.0f * distance) - distance;
    const float y = random.Range(0.0f, 2.0f * distance) - distance;
    _showPos = eng::Vector3(x, y, 0.0f);
}

std::string CampaignIntelligenceEventData::Name() const { return _localCfg ? _localCfg->name() : std::string(); }
std::string CampaignIntelligenceEventData::Icon() const { return _localCfg ? _localCfg->icon() : std::string(); }
std::string CampaignIntelligenceEventData::Banner() const { return _localCfg ? _localCfg->banner() : std::string(); }
std::string CampaignIntelligenceEventData::Des1() const { return _localCfg ? _localCfg->des1() : std::string(); }
std::string CampaignIntelligenceEventData::Des2() const { return _localCfg ? _localCfg->des2() : std::string(); }

int32_t CampaignIntelligenceEventData::NeedDispatch() const {
    // Only the first entry of the list counts; the empty check is needed because front() on an
    // empty vector is undefined.
    return _localCfg && !_localCfg->dispatch.empty() ? _localCfg->dispatch.front() : 0;
}

std::vector<JCItemData> CampaignIntelligenceEventData::Reward() const {
    return _localCfg ? _localCfg->rewards : std::vector<JCItemData>();
}

std::vector<JCItemData> CampaignIntelligenceEventData::Cost() const {
    return _localCfg ? _localCfg->cost : std::vector<JCItemData>();
}

}  // namespace wendle
