// The resource-point store and its records' derived values.
#include "worldmap/info/SlgResourceInfoManager.h"

#include <cmath>
#include <utility>

#include "config/ConfigHelper.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/math/FloatMath.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"
#include "worldmap/buffs/SlgBuffMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/ZoneUnitFilter.h"

namespace wendle {

// Derives gathered amounts, gathering times and names for resource points, and files the points of
// zone replies by cell. GetResInfos builds records without storing them; UpdateResourceInfo puts
// each one over its predecessor on the same cell and then fires the change event, removing nothing
// that the batch lacks. Where the config row is missing, type and speed fall back to 0 and the
// names to empty text.
int32_t ResourceInfo::GetResNum() const {
    const auto elapsed = static_cast<int32_t>(Utility::GetServerTime() - OccupyTime);
    if (elapsed < 1) {
        return 0;
    }
    // The amount grows evenly with time: 30 seconds into a 120-second gathering with a TeamCap of
    // 400 gives 0.25 * 400 = 100.
    const float amount = static_cast<float>(elapsed) / static_cast<float>(gatherCompletedTime - OccupyTime) *
                         static_cast<float>(TeamCap);
    // Equal occupation and completion times divide by zero and give no finite number, and a
    // completion before the occupation gives a negative one. Both must be caught before the cut to
    // a whole number.
    if (!std::isfinite(amount) || amount < 0.0f) {
        return 0;
    }
    return eng::TruncToInt(amount);
}

int32_t ResourceInfo::GetResType() const { return jcsResourceData ? jcsResourceData->type : 0; }

int32_t ResourceInfo::GetCamSpeed() const {
    if (!jcsResourceData) {
        return 0;
    }
    switch (jcsResourceData->type) {
        case 1:
            return SlgBuffMgr::Instance()->COLLECT_YOU_SPEED(jcsResourceData->speed);
        case 2:
            return SlgBuffMgr::Instance()->COLLECT_LI_SPEED(jcsResourceData->speed);
        // Types other than 1 and 2 have no gathering speed; GetCamTime turns the 0 into a time of
        // 0 seconds.
        default:
            return 0;
    }
}

std::string ResourceInfo::GetCamTime() const {
    int32_t weight = 0;
    const int32_t kind = GetResType();
    if (const auto normal = ConfigHelper::CfgNormalData();
        normal && kind >= 1 && static_cast<size_t>(kind) <= normal->slgResourceWeight.size()) {
        // Types count from 1 and the list from 0, so type 2 reads entry 1. A type outside the list
        // keeps weight 0.
        weight = normal->slgResourceWeight[static_cast<size_t>(kind - 1)];
    }
    // Both divisions drop the remainder and are skipped for a zero divisor: a Cap of 1000 with
    // weight 3 gives 333 units, and at speed 50 that is 6 seconds.
    const int32_t units = weight == 0 ? 0 : Cap / weight;
    const int32_t speed = GetCamSpeed();
    const int32_t seconds = speed == 0 ? 0 : units / speed;
    return Utility::GetTimeStringByHMS(seconds);
}

std::string ResourceInfo::Name() const {
    if (!jcsResourceData || !jcsResourceData->extraData) {
        return {};
    }
    return Localization::GetText(jcsResourceData->extraData->name);
}

std::string ResourceInfo::NameLevel() const {
    if (!jcsResourceData) {
        return {};
    }
    // The level follows the name here, while a creep's NameLevel puts it in front.
    return Name() + " " + Localization::GetText("slg_map_text_39", jcsResourceData->lv);
}

std::vector<ResourceInfo> SlgResourceInfoManager::GetResInfos(const UnitList& dataUnits) const {
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    std::vector<ResourceInfo> batch;
    for (const auto& unit : dataUnits) {
        // Only units of type 2 are resource points; null entries and units off the map are dropped
        // as well, so they never reach the change event.
        if (!unit || unit->type != 2 || !UnitOnMap(*unit)) {
            continue;
        }
        ResourceInfo info;
        info.Pos = map->GetGridPos(unit->pos);
        info.SubTypeID = unit->subType;
        info.OwnerId = unit->owner;
        info.Cap = unit->cap;
        info.Id = unit->uuid;
        info.slgPlayerInfo = map->GetSlgPlayerInfo(unit->owner);
        info.jcsResourceData = map->GetSlgResourceData(unit->subType);
        // Without its config row a point still gets a record, shown as level 1.
        info.Level = info.jcsResourceData ? info.jcsResourceData->lv : 1;
        info.gatherCompletedTime = unit->gatherCompletedTime;
        info.OccupyTime = unit->occupyTime;
        info.TeamCap = unit->gatherResNum;
        info.soldierTeams = std::make_shared<const std::vector<std::shared_ptr<SoldierTeamData>>>(unit->soldierTeams);
        batch.push_back(std::move(info));
    }
    return batch;
}

void SlgResourceInfoManager::UpdateResourceInfo(const UnitList& dataUnits) {
    auto batch = GetResInfos(dataUnits);
    auto changed = std::make_shared<std::vector<eng::Vector2Int>>();
    changed->reserve(batch.size());
    for (ResourceInfo& info : batch) {
        // The cell is noted before the next line moves the record into the store.
        changed->push_back(info.Pos);
        _resourceDataDic.insert_or_assign(info.Pos, std::move(info));
    }
    // Fires for an empty batch too, with an empty list of cells.
    CEventManager::FireEvent(EventSender(this), CEvent::OnResourceDataChanged(std::move(changed)));
}

// A cell without a stored point gives a default record, not an error.
ResourceInfo SlgResourceInfoManager::GetResourceInfo(eng::Vector2Int basePos) const {
    const auto it = _resourceDataDic.find(basePos);
    return it == _resourceDataDic.end() ? ResourceInfo{} : it->second;
}

}  // namespace wendle
