// One building of an alliance city: its server record joined with its config row.
#pragma once

#include <cstdint>
#include <memory>

#include "base/buildings/BuildingData.h"

namespace wendle {

/// An alliance-city building. Its upgrade runs on the plain server clock: the home base's
/// accelerated building time does not apply to alliance buildings.
class AllianceBuildingData : public BuildingData {
public:
    AllianceBuildingData(int64_t buildingId, std::shared_ptr<const JCBuildingData> locCfg,
                         std::shared_ptr<CJsonBuilding> svrData);

    /// Seconds left of the running upgrade: the cost time of the next level from its start,
    /// on the server clock; 0 when none runs.
    [[nodiscard]] int32_t GetUpgradeRemainTime() override;

    /// A pushed record: held (the one already held changes nothing), then
    /// `CEvent.AllianceBuildingUpdate` for it.
    void SetServerData(std::shared_ptr<CJsonBuilding> svrData);
    /// The same without the event, for a reload of the whole alliance record.
    void SetSeverDataNotSendEvent(std::shared_ptr<CJsonBuilding> svrData);  // (sic)
    /// The home-base form stays reachable for the map's own copies.
    using BuildingData::SetServerData;
};

}  // namespace wendle
