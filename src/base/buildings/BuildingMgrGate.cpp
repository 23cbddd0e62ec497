// The building gate filled by the building manager: what the layers below the home base read of
// the player's buildings.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ports/FeatureGatePorts.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/map/BaseMapBuildData.h"
#include "net/records/BaseRecords.gen.h"

namespace wendle {

namespace {

// What a jump reads of one building, taken when asked.
BuildingDataPtr Snapshot(BuildingData& building) {
    // The values are copied at the moment of the call, so a later level or upgrade change does not
    // show in a snapshot already handed out; ask again for fresh ones.
    auto data = std::make_shared<BuildingGateData>();
    data->BuildingId = building.BuildingId();
    // The gate's building type is the model id, not the config row id.
    data->BuildingType = building.ModelID();
    data->Level = building.Level();
    data->LastFunType = static_cast<int32_t>(building.LastFunType());
    data->upgrading = building.IsUpgrading();
    return data;
}

// Keeps no state of its own: each call goes to the manager's current registry, so answers follow
// logins and pushes without the port being installed again.
class BuildingMgrGatePort final : public BuildingGatePort {
public:
    // Takes a model, and the first building of it in registry order answers, not the highest: with
    // levels 3 and 7 in that order the result is 3. An empty optional means none is owned, which
    // keeps that case apart from level 0.
    std::optional<int32_t> GetBuildingLevel(int32_t buildingType) override {
        auto building = BuildingMgr::Instance()->GetBuildingData(buildingType);
        return building ? std::optional<int32_t>(building->Level()) : std::nullopt;
    }
    std::string GetBuildingName(int32_t buildingType) override {
        auto building = BuildingMgr::Instance()->GetBuildingData(buildingType);
        return building ? building->Name() : std::string();
    }
    // Unlike the model lookups around it, `buildingType` here is a config row id; without a row
    // the level comes back unchanged.
    int32_t LogLv2ShowLv(int32_t buildingType, int32_t level) override {
        return BuildingMgr::Instance()->LogLv2ShowLv(buildingType, level);
    }
    // Looks up by building id, so it describes exactly the building on the map even when several
    // share a model.
    std::optional<BuildingGateState> GetBuildingOfMapData(const BaseMapBuildData& data) override {
        auto building = BuildingMgr::Instance()->GetBuilding(data.Id);
        if (!building) {
            return std::nullopt;
        }
        BuildingGateState state;
        state.type = building->ModelID();
        state.level = building->Level();
        state.upgrading = building->IsUpgrading();
        state.repairing = building->IsRepairing();
        return state;
    }
    BuildingDataPtr GetBuildingData(int32_t buildingType) override {
        auto building = BuildingMgr::Instance()->GetBuildingData(buildingType);
        return building ? Snapshot(*building) : nullptr;
    }
    // An id that is not in the registry is ignored. The cast does not check that `funType` is a
    // named enumerator.
    void SetLastFunType(int64_t buildingId, int32_t funType) override {
        if (auto building = BuildingMgr::Instance()->GetBuilding(buildingId)) {
            building->SetLastFunType(static_cast<EBuildingFunType>(funType));
        }
    }
    std::optional<BuildingQueueState> GetBuildingQueues(int64_t buildingId) override {
        auto building = BuildingMgr::Instance()->GetBuilding(buildingId);
        if (!building) {
            return std::nullopt;
        }
        BuildingQueueState state;
        state.producing = building->IsProducingSoldierQueue();
        state.soldierQueueRemainTime = building->SlgSoldierQueueRemainTime();
        state.soldierQueueCd = building->SoldierQueueCd();
        state.curing = building->IsCuring();
        state.cureRemainTime = building->GetCureRemainTime();
        state.cureTotalTime = building->GetCureTotalTime();
        return state;
    }
    // Appends to `list` and leaves what the caller already had in it.
    void GetAllBuildingDatas(int32_t buildingType, std::vector<BuildingDataPtr>& list) override {
        std::vector<BuildingMgr::BuildingPtr> owned;
        BuildingMgr::Instance()->GetAllBuildingDatas(buildingType, owned);
        for (const auto& building : owned) {
            list.push_back(Snapshot(*building));
        }
    }
    std::optional<std::string> OnceBuildingSelfNameLv(int32_t typeId) override {
        // A new template is needed, not the one from GetBuildingDataFromCache: the record set
        // below would otherwise stay on the shared cached object.
        auto building = BuildingMgr::Instance()->GetOnceBuildingData(typeId);
        if (!building) {
            return std::nullopt;
        }
        // The template has no record, so a level 1 one is made up for the name; the building never
        // enters the registry, and the player need not own one.
        auto record = std::make_shared<CJsonBuilding>();
        record->type = typeId;
        record->level = 1;
        building->SetServerData(std::move(record), /*bShowTips=*/false);
        return building->GetSelfNameLv();
    }
    void GuideGiveBackBuildingData(int32_t typeId) override {
        BuildingMgr::Instance()->GuideGiveBackBuildingData(typeId);
    }
    void GuideUpdateBuildingData() override { BuildingMgr::Instance()->GuideUpdateBuildingData(); }
    void GuideGiveBackAll() override { BuildingMgr::Instance()->GuideGiveBackAll(); }
    int32_t GetCanBuildTotalCnt(bool bReCount) override {
        return BuildingMgr::Instance()->GetCanBuildTotalCnt(bReCount);
    }
};

}  // namespace

void BuildingMgr::InstallPort() { BuildingGatePort::Install(std::make_shared<BuildingMgrGatePort>()); }

}  // namespace wendle
