// The world map's store of resource points, and what the tile dialog derives from one point:
// the amount gathered so far, the gathering speed and the time to empty it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/records/WorldMapRecords.gen.h"
#include "worldmap/info/GridCellLess.h"

namespace wendle {

struct JCSlgResourceData;

/// One resource point. A value; copies share the troop list.
struct ResourceInfo {
    // The occupant and the end of its gathering come first: a shown point decides its marker from
    // them each frame, and its controller keeps the record next to its markers.
    int64_t OwnerId = 0;
    std::shared_ptr<SlgPlayerInfo> slgPlayerInfo;
    int64_t gatherCompletedTime = 0;
    eng::Vector2Int Pos;
    int32_t SubTypeID = 0;
    int32_t Level = 0;
    int32_t Cap = 0;
    int64_t Id = 0;
    const JCSlgResourceData* jcsResourceData = nullptr;
    int64_t OccupyTime = 0;
    int32_t TeamCap = 0;
    std::shared_ptr<const std::vector<std::shared_ptr<SoldierTeamData>>> soldierTeams;

    /// The share of `TeamCap` gathered by now (not capped at `TeamCap`); 0 before the start.
    [[nodiscard]] int32_t GetResNum() const;
    [[nodiscard]] int32_t GetResNumMax() const { return TeamCap; }
    /// The config's resource kind; 0 without the row.
    [[nodiscard]] int32_t GetResType() const;
    /// The gathering speed with the gathering buffs; 0 for a kind that is not gathered.
    [[nodiscard]] int32_t GetCamSpeed() const;
    /// "HH:MM:SS" to gather `Cap`.
    [[nodiscard]] std::string GetCamTime() const;
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] std::string NameLevel() const;
};

class SlgResourceInfoManager : public Singleton<SlgResourceInfoManager>, public AutoCreateSingletonAttribute {
public:
    using UnitList = std::vector<std::shared_ptr<ZoneUnitData>>;

    /// Stores the batch's points (replacing by cell) and fires the change event.
    void UpdateResourceInfo(const UnitList& dataUnits);
    [[nodiscard]] std::vector<ResourceInfo> GetResInfos(const UnitList& dataUnits) const;
    [[nodiscard]] ResourceInfo GetResourceInfo(eng::Vector2Int basePos) const;
    /// Whether a point is stored under the cell (every point seen since the last clear).
    [[nodiscard]] bool IsResource(eng::Vector2Int basePos) const { return _resourceDataDic.contains(basePos); }
    void RemoveResourceInfo(eng::Vector2Int basePos) { _resourceDataDic.erase(basePos); }
    void Clear() { _resourceDataDic.clear(); }
    /// Every point kept, by cell.
    [[nodiscard]] const std::map<eng::Vector2Int, ResourceInfo, GridCellLess>& ResourceDataDic() const {
        return _resourceDataDic;
    }

private:
    friend class Singleton<SlgResourceInfoManager>;
    SlgResourceInfoManager() = default;
    ~SlgResourceInfoManager() override = default;

    std::map<eng::Vector2Int, ResourceInfo, GridCellLess> _resourceDataDic;
};

}  // namespace wendle
