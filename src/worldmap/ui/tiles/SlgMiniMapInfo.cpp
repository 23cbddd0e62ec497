// The overview map's marker data.
#include "worldmap/ui/tiles/SlgMiniMapInfo.h"

#include <utility>

#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/season/SLGHelpMgr.h"

namespace wendle {

// Answers two lookups for the overview map from lists handed over at construction. A city's
// alliance is found in two steps, from the city's config id to an alliance id and from there to
// the alliance record. Marker cells are collected by type. The lists are shared, not copied, and a
// null one yields an empty answer.
SlgMiniMapInfo::SlgMiniMapInfo(std::shared_ptr<const MarkerList> dataList, std::shared_ptr<const BelongMap> belong,
                               std::shared_ptr<const UnionList> unionList)
    : slgMiniMapDataList(std::move(dataList)), unions(std::move(unionList)), cityBelongInfo(std::move(belong)) {
    _configs = SLGHelpMgr::Instance()->GetAllSysCfgs();
}

std::shared_ptr<CJsonSlgUnionBaseData> SlgMiniMapInfo::GetUnionInfo(int64_t configID) const {
    if (!cityBelongInfo || !unions) {
        return nullptr;
    }
    const auto it = cityBelongInfo->find(configID);
    if (it == cityBelongInfo->end()) {
        return nullptr;
    }
    // An id without a matching record falls through to null, just like a city that has no entry.
    for (const auto& u : *unions) {
        if (u && u->id == it->second) {
            return u;
        }
    }
    return nullptr;
}

std::vector<eng::Vector2Int> SlgMiniMapInfo::GetMapPoints(int32_t type) const {
    std::vector<eng::Vector2Int> points;
    if (!slgMiniMapDataList) {
        return points;
    }
    const SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    const eng::Vector2Int own = map->GetMyPos();
    for (const auto& entry : *slgMiniMapDataList) {
        if (!entry || entry->type != type) {
            continue;
        }
        for (const int32_t pos : entry->pos) {
            const eng::Vector2Int cell = map->GetGridPos(pos);
            // Compared as grid cells, since the entries hold each position as a single number.
            if (cell != own) {
                points.push_back(cell);
            }
        }
    }
    return points;
}

}  // namespace wendle
