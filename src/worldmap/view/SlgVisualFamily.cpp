// The cell centre and the batch removals the pooled map visuals share.
#include "worldmap/view/SlgVisualFamily.h"

#include <algorithm>

#include "engine/tilemap/Tilemap.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/GridCellLess.h"

namespace wendle {

eng::Vector3 SlgCellCentre(eng::Vector2Int gridPos) {
    if (!SlgMapTileMgr::HasInstance()) {
        return {};
    }
    const SlgMapTileMgr* mgr = SlgMapTileMgr::Instance();
    const eng::Tilemap* map = mgr->Tilemap();
    return map ? map->GetCellCenterWorld(mgr->GetCellPosByGridPos(gridPos)) : eng::Vector3{};
}

std::vector<eng::Vector2Int> SlgBatchRemovals(const std::vector<eng::Vector2Int>& shown,
                                              const std::vector<eng::Vector2Int>& batch, bool oneTest) {
    std::vector<eng::Vector2Int> listed = batch;
    std::sort(listed.begin(), listed.end(), GridCellLess{});
    const auto notListed = [&](eng::Vector2Int k) {
        return !std::binary_search(listed.begin(), listed.end(), k, GridCellLess{});
    };

    // Batches follow a zone request, so a zone is expected; without one (or with a zone missing a
    // corner) there is no rectangle to hold against and the batch alone decides.
    const Zone* zone = nullptr;
    if (SlgMapTileMgr::HasInstance()) {
        const std::vector<Zone>& zones = SlgMapTileMgr::Instance()->MZones();
        if (!zones.empty() && zones.back().start && zones.back().end) {
            zone = &zones.back();
        }
    }
    const auto outside = [&](eng::Vector2Int k) {
        if (!zone) {
            return false;
        }
        const int32_t minX = std::min(zone->start->x, zone->end->x);
        const int32_t maxX = std::max(zone->start->x, zone->end->x);
        const int32_t minY = std::min(zone->start->y, zone->end->y);
        const int32_t maxY = std::max(zone->start->y, zone->end->y);
        return k.x < minX || k.x > maxX || k.y < minY || k.y > maxY;
    };

    std::vector<eng::Vector2Int> removals;
    if (oneTest) {
        for (const eng::Vector2Int k : shown) {
            if (outside(k) || notListed(k)) {
                removals.push_back(k);
            }
        }
        return removals;
    }
    for (const eng::Vector2Int k : shown) {
        if (outside(k)) {
            removals.push_back(k);
        }
    }
    for (const eng::Vector2Int k : shown) {
        if (notListed(k)) {
            removals.push_back(k);
        }
    }
    return removals;
}

}  // namespace wendle
