// The overview map's marker data: the positions of each kind of marker and the alliance that holds a system city.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "net/records/WorldMapRecords.gen.h"

namespace wendle {

struct JCSlgSystemCityData;

/// The data holder of the overview map, built from the mini-map reply and the all-system-cities reply.
class SlgMiniMapInfo {
public:
    using MarkerList = std::vector<std::shared_ptr<SlgMiniMapData>>;
    using UnionList = std::vector<std::shared_ptr<CJsonSlgUnionBaseData>>;
    using BelongMap = std::map<int64_t, int64_t>;

    /// Keeps the three lists (any may be null) and takes every system-city row.
    SlgMiniMapInfo(std::shared_ptr<const MarkerList> dataList, std::shared_ptr<const BelongMap> cityBelongInfo,
                   std::shared_ptr<const UnionList> unions);

    /// The alliance holding the system city of config `configID`; null when the city has no known holder.
    [[nodiscard]] std::shared_ptr<CJsonSlgUnionBaseData> GetUnionInfo(int64_t configID) const;
    /// The grid cells of every marker of kind `type`, in list order, without the player's own cell.
    [[nodiscard]] std::vector<eng::Vector2Int> GetMapPoints(int32_t type) const;

    /// Every system-city row, taken on construction.
    [[nodiscard]] const std::vector<const JCSlgSystemCityData*>& Configs() const { return _configs; }

    std::shared_ptr<const MarkerList> slgMiniMapDataList;
    std::shared_ptr<const UnionList> unions;
    std::shared_ptr<const BelongMap> cityBelongInfo;

private:
    std::vector<const JCSlgSystemCityData*> _configs;
};

}  // namespace wendle
