// The alliance manager's city: the building objects made from the record, their look-ups and the upgrade check.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "alliance/AllianceBuildingBuffTable.h"
#include "alliance/AllianceBuildingCenter.h"
#include "alliance/AllianceBuildingHeroAltar.h"
#include "alliance/AllianceBuildingSatellite.h"
#include "alliance/AllianceBuildingStore.h"
#include "alliance/AllianceBuildingTower.h"
#include "alliance/AllianceMgr.h"
#include "app/ports/BagMgrPort.h"
#include "config/JCManager.h"
#include "config/legacy/Data.h"
#include "config/tables/JCAlliance.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"

namespace wendle {

namespace {

// Turns the building records of the loaded alliance into typed objects and answers the city
// questions from the one map that holds them. InitBuildingData has to run first: until it fills
// the map, the look-ups find nothing and the counts stay at zero. The look-ups by type or id and
// the id list also check membership on every call, since the map can outlast it, while the queue,
// count and upgrade queries read the map as it stands. UpgradeCheck combines those counts with the
// bag port's reckoning of funds.
bool InUnion() { return SelfPlayerInfo::Instance()->GetPlayerInfo().IsInUnion(); }

constexpr int32_t kCenterType = 151;

/// The object of a city kind for a record, or null for a type that has no kind.
std::shared_ptr<AllianceBuildingData> MakeCityBuilding(int64_t id, std::shared_ptr<const JCBuildingData> config,
                                                       const std::shared_ptr<CJsonBuilding>& record) {
    // Reads the record without a null check, so the caller filters out null records first.
    switch (record->type) {
        case 151:
            return std::make_shared<AllianceBuildingCenter>(id, std::move(config), record);
        case 152:
            return std::make_shared<AllianceBuildingTower>(id, std::move(config), record);
        case 153:
            return std::make_shared<AllianceBuildingSatellite>(id, std::move(config), record);
        case 154:
            return std::make_shared<AllianceBuildingStore>(id, std::move(config), record);
        case 155:
            return std::make_shared<AllianceBuildingHeroAltar>(id, std::move(config), record);
        default:
            return nullptr;
    }
}

}  // namespace

// The map is cleared before the null test, so a null argument empties the city. Each call builds
// new objects: a pointer obtained earlier stays valid through shared ownership but is no longer
// the one in the map.
void AllianceMgr::InitBuildingData(const eng::OrderedMap<int64_t, std::shared_ptr<CJsonBuilding>>* buildings) {
    _allianceBuildingDatas.clear();
    if (!buildings) {
        return;
    }
    for (const auto& [key, record] : *buildings) {
        if (!record) {
            continue;
        }
        // Reached when two entries of the same pass carry one building id: the object already made
        // takes the later record instead of being replaced.
        if (std::shared_ptr<AllianceBuildingData>* held = _allianceBuildingDatas.Find(record->id); held && *held) {
            (*held)->SetSeverDataNotSendEvent(record);
            continue;
        }
        std::shared_ptr<AllianceBuildingData> building =
            MakeCityBuilding(record->id, CityBuildingConfig(record->type), record);
        if (building) {
            // The id is read into a local first because the next line moves the pointer away.
            const int64_t id = building->BuildingId();
            _allianceBuildingDatas.InsertOrAssign(id, std::move(building));
        }
    }
}

// The argument's width picks the overload: a 32-bit 151 searches by config type, a 64-bit 151 by
// building id. Passing the wrong integer type compiles and quietly asks the other question.
std::shared_ptr<AllianceBuildingData> AllianceMgr::GetBuildingData(int32_t buildType) const {
    if (!InUnion()) {
        return nullptr;
    }
    for (const auto& [id, building] : _allianceBuildingDatas) {
        if (building && building->TypeID() == buildType) {
            return building;
        }
    }
    return nullptr;
}

std::shared_ptr<AllianceBuildingData> AllianceMgr::GetBuildingData(int64_t buildID) const {
    if (!InUnion()) {
        return nullptr;
    }
    const std::shared_ptr<AllianceBuildingData>* held = _allianceBuildingDatas.Find(buildID);
    return held ? *held : nullptr;
}

// No value means the player is in no alliance; an empty list means an alliance whose map holds no
// buildings.
std::optional<std::vector<int64_t>> AllianceMgr::GetAllBuildingIds() const {
    if (!InUnion()) {
        return std::nullopt;
    }
    std::vector<int64_t> ids;
    for (const auto& [id, building] : _allianceBuildingDatas) {
        if (building) {
            ids.push_back(building->BuildingId());
        }
    }
    return ids;
}

// With one queue and two buildings upgrading, the first takes the count from 1 to 0 and the loop
// stops at the next building, so the result never drops to -1.
int32_t AllianceMgr::GetBuildingQueue() {
    int32_t count = buildingQueueCount;
    for (const auto& [id, building] : _allianceBuildingDatas) {
        if (count <= 0) {
            break;
        }
        if (building && building->GetUpgradeRemainTime() > 0) {
            --count;
        }
    }
    return count;
}

std::shared_ptr<AllianceBuildingData> AllianceMgr::GetUpgradeBuilding() const {
    for (const auto& [id, building] : _allianceBuildingDatas) {
        if (building && building->GetUpgradeRemainTime() > 0) {
            return building;
        }
    }
    return nullptr;
}

int32_t AllianceMgr::GetBuildingCount(int32_t typeId, int32_t level) const {
    int32_t count = 0;
    for (const auto& [id, building] : _allianceBuildingDatas) {
        if (building && building->TypeID() == typeId && building->Level() >= level) {
            ++count;
        }
    }
    return count;
}

void AllianceMgr::UpgradeCheck(int32_t level, const JCBuildingData* config, Data& result) const {
    // A null config counts as zero rows, so every level then reports error 2.
    const size_t rows = config ? config->costs.size() : 0;
    // A negative level has no cost row to read; it counts as past the top.
    if (level < 0 || static_cast<size_t>(level) >= rows) {
        result.add("error", 2);
        result.add("errorMsg", Localization::GetText("base_uperr_fully"));
        return;
    }
    // The row index is the current level, so row 0 prices the step from level 0 to 1. With 10
    // rows, levels 0 to 9 can go on and level 10 has already ended above with error 2.
    const JCBuildingCost& cost = config->costs[static_cast<size_t>(level)];
    for (const auto& need : cost.re) {
        if (need.size() < 3) {
            continue;  // not a requirement of three numbers
        }
        // A requirement reads as type, count, lowest level: {151, 1, 5} asks for one building of
        // type 151 at level 5 or above. The first unmet one ends the check, so later ones and the
        // funds go unreported.
        if (GetBuildingCount(need[0], need[2]) < need[1]) {
            const std::string name = Localization::GetText("building" + std::to_string(need[0]) + "_name");
            result.add("error", 5);
            result.add("errorMsg", Localization::GetText("base_builderr_thlevelreqd", need[2], name));
            return;
        }
    }
    // Only r14 carries a price; the other three are passed as zero. Any non-zero "total" that
    // comes back is treated as a shortfall.
    Data costs(DATA_TYPE::Type_Dictionary);
    costs.add("r1", int64_t{0});
    costs.add("r2", int64_t{0});
    costs.add("r5", int64_t{0});
    costs.add("r14", int64_t{cost.r14});
    auto need = std::make_unique<Data>(DATA_TYPE::Type_Dictionary);
    BagMgrPort::Current()->CalcResourceNeed(costs, *need);
    if (need->getLongLong("total") != 0) {
        result.add("error", 6);
        result.add("errorMsg", Localization::GetText("need_resources_contribute"));
        // Hands the shortfalls over to the result, so "total" has to be read before this.
        result.set("resource", std::move(need));
        return;
    }
    result.add("error", 0);
}

// Without a record or its clan the answer is false, even for a need of 0.
bool AllianceMgr::CheckResEnough(int64_t needV) const {
    const auto clan = _allianceInfo ? _allianceInfo->clan : nullptr;
    return clan && clan->contribution >= needV;
}

std::shared_ptr<const JCCommandCenterData> AllianceMgr::GetAllianceCenterCfg() const {
    const std::shared_ptr<AllianceBuildingData> centre = GetBuildingData(kCenterType);
    if (!centre) {
        return nullptr;
    }
    const auto config = JCManager::Instance()->GetConfig<JCAllianceCenter>();
    // The table is keyed by text, so level 7 is looked up as "7".
    const JCCommandCenterData* row =
        config ? config->union_command_center.Find(std::to_string(centre->Level())) : nullptr;
    // A handle that shares the table, so the row outlives a reload of the registry.
    return row ? std::shared_ptr<const JCCommandCenterData>(config, row) : nullptr;
}

std::string AllianceMgr::CityLine() const {
    std::string line = "city:";
    const char* separator = " ";
    for (const auto& [id, building] : _allianceBuildingDatas) {
        if (building) {
            line += separator + std::to_string(AllianceBuildingType(*building)) + " lv " +
                    std::to_string(building->Level());
            separator = ", ";
        }
    }
    const int64_t self = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    // The help map also includes the player's own requests, which are left out of this count.
    size_t toAnswer = 0;
    for (const auto& [key, help] : GetAllianceHelpData()) {
        toAnswer += help->player_id != self ? 1 : 0;
    }
    return line + "; help: " + std::to_string(_allianceHelpDatas->size()) + " open, " + std::to_string(toAnswer) +
           " to answer; bandits: " + std::to_string(_allianceBanditDatas.size());
}

}  // namespace wendle
