// The credit fee that finishes a running alliance-building upgrade at once.
#include "alliance/ui/city/AllianceBuildingFee.h"

#include <memory>

#include "app/Global.h"
#include "base/buildings/BuildingData.h"
#include "config/tables/JCBuilding.gen.h"

namespace wendle {

std::optional<int32_t> AllianceBuildingFee(const BuildingData& building) {
    const std::shared_ptr<JCBuildingCost> cost = building.GetUpgradeCost();
    if (!cost) {
        return std::nullopt;
    }
    return Global::TimeToCredits(cost->time);
}

}  // namespace wendle
