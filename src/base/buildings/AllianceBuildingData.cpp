#include "base/buildings/AllianceBuildingData.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "util/time/UtilityTime.h"

namespace wendle {

AllianceBuildingData::AllianceBuildingData(int64_t buildingId, std::shared_ptr<const JCBuildingData> locCfg,
                                           std::shared_ptr<CJsonBuilding> svrData)
    : BuildingData(buildingId, std::move(locCfg), std::move(svrData)) {}

int32_t AllianceBuildingData::GetUpgradeRemainTime() {
    const std::shared_ptr<CJsonBuilding>& record = ServerData();
    if (!record || record->begin_upgrade < 1) {
        return 0;
    }
    const int32_t level = record->level;
    const int32_t next = level == std::numeric_limits<int32_t>::max() ? level : level + 1;
    const int64_t left = Utility::GetRemainTime(record->begin_upgrade, GetCostTime(next));
    return static_cast<int32_t>(std::min<int64_t>(left, std::numeric_limits<int32_t>::max()));
}

void AllianceBuildingData::SetServerData(std::shared_ptr<CJsonBuilding> svrData) {
    if (svrData == ServerData()) {
        return;
    }
    HoldServerData(std::move(svrData));
    CEvent::AllianceBuildingUpdate e;
    e.BuildingId = BuildingId();
    e.BType = TypeID();
    CEventManager::FireEvent(EventSender(this), e);
}

void AllianceBuildingData::SetSeverDataNotSendEvent(std::shared_ptr<CJsonBuilding> svrData) {
    if (svrData == ServerData()) {
        return;
    }
    HoldServerData(std::move(svrData));
}

}  // namespace wendle
