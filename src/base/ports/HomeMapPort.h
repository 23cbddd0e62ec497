// What the home-base managers ask of the current home map (`MapDefine.Map`).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "config/legacy/BaseUiEnums.gen.h"
#include "foundation/design/ServiceSlot.h"

namespace wendle {

class BuildingData;
struct BaseMapBuildData;

/// The turret the home map shows on a defence platform, as far as the building model reads it.
struct HomeMapTurret {
    int32_t ModelID = 0;  ///< the turret's model
};

/// The current home map; the default is no map, so it holds nothing.
class HomeMapPort : public ServiceSlot<HomeMapPort> {
public:
    virtual ~HomeMapPort() = default;
    /// The map's object of the building `buildingId` (`GetMapBuildData`); null without map or
    /// object.
    [[nodiscard]] virtual std::shared_ptr<BaseMapBuildData> GetMapBuildData(int64_t buildingId) {
        (void)buildingId;
        return nullptr;
    }
    /// The turret the map holds for the building `buildingId` (`GetTurretsByBuildingId`); none
    /// without map or turret.
    [[nodiscard]] virtual std::optional<HomeMapTurret> GetTurretsByBuildingId(int64_t buildingId) {
        (void)buildingId;
        return std::nullopt;
    }
    /// Units are selected on the map (`Handler.IsSelectedUnit`); false without map.
    [[nodiscard]] virtual bool IsSelectedUnit() { return false; }
    /// Puts the units `ids` that left the bunker `buildingId` back on the map
    /// (`DisplayLeaveInfantryBunker`); nothing without map.
    virtual void DisplayLeaveInfantryBunker(const std::vector<int64_t>& ids, int64_t buildingId) {
        (void)ids;
        (void)buildingId;
    }
    /// Opens (`open`) or closes the tip of `type` over the building (`MapUIModel.OpenTip`);
    /// nothing without map.
    virtual void OpenTip(bool open, const std::shared_ptr<BuildingData>& building, UITipType type) {
        (void)open;
        (void)building;
        (void)type;
    }
};

}  // namespace wendle
