// The static placement and search operations on the shown map: the placement test, the rings
// around a cell, the click tests and the drag direction.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/map/BaseMapBuildData.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {
constexpr int32_t kMine = 24;
constexpr int32_t kSuperTrapBase = 51;

// Why a building cannot stand where it is. The placement test runs in the free-place search and under a drag, many
// times a frame: the fault is told as a kind and the building it meets, and made a text only when asked for.
struct Fault {
    enum class Kind : uint8_t { None, NoMap, Overlap, NoOutline, CrossesEdge } kind = Kind::None;
    int64_t other = 0;               // the building overlapped
    IMapDataControl* map = nullptr;  // the map tested on
};

// The fault of `target` on `map` (the shown map when null). `designLog` writes the design's line for a building
// that crosses the bounds (the placement test does; the explanation asked for afterwards does not repeat it).
Fault FaultOf(const BaseMapBuildData& target, IMapDataControl* map, bool designLog) {
    if (!map) {
        map = MapDefine::CurrentMap();
    }
    if (!map) {
        return {Fault::Kind::NoMap};
    }
    for (const auto& [id, other] : map->MapBuildDic()) {
        if (other && id != target.Id && target.RectCrossTest(*other)) {
            return {Fault::Kind::Overlap, id, map};
        }
    }
    if (target.ModelID != kMine && target.ModelID != kSuperTrapBase) {
        const auto& bounds = map->MapBoundPoints();
        if (bounds.size() < 3 || target.OutMapBoundTest(bounds[0].x, bounds[0].y, bounds[2].x, bounds[2].y)) {
            if (designLog) {
                DebugLogger::LogError("建筑和地图边界相交,Id2:" + std::to_string(target.Id));
            }
            return {bounds.size() < 3 ? Fault::Kind::NoOutline : Fault::Kind::CrossesEdge, 0, map};
        }
    }
    return {};
}

}  // namespace

bool MapBuildModel::BuildingCrossTest(const BaseMapBuildData& target, IMapDataControl* map) {
    return !Collision() || FaultOf(target, map, true).kind == Fault::Kind::None;
}

std::string MapBuildModel::PlacementFault(const BaseMapBuildData& target, IMapDataControl* map) {
    if (!Collision()) {
        return {};
    }
    const Fault f = FaultOf(target, map, false);
    switch (f.kind) {
        case Fault::Kind::None:
            return {};
        case Fault::Kind::NoMap:
            return "no map is shown";
        case Fault::Kind::Overlap:
            return "it overlaps building " + std::to_string(f.other);
        case Fault::Kind::NoOutline:
            return "the map has no outline yet";
        case Fault::Kind::CrossesEdge: {
            const auto& b = f.map->MapBoundPoints();
            return "it crosses the map's edge (" + std::to_string(b[0].x) + "," + std::to_string(b[0].y) + ")-(" +
                   std::to_string(b[2].x) + "," + std::to_string(b[2].y) + ")";
        }
    }
    return {};
}

bool MapBuildModel::BuildingCrossTestWithIndex(BaseMapBuildData& data, const std::vector<eng::Vector2Int>& list) {
    for (const eng::Vector2Int& cell : list) {
        data.SetSPosition(MapXYToSPosition(cell.x, cell.y));
        if (BuildingCrossTest(data)) {
            return true;
        }
    }
    return false;
}

bool MapBuildModel::FindCenterSurroundIndex(bool isMine, eng::Vector2Int centerIndex, int32_t maxX, int32_t maxY,
                                            int32_t offset, std::vector<eng::Vector2Int>& result) {
    result.clear();
    const int32_t xMin = centerIndex.x - offset;
    const int32_t xMax = centerIndex.x + offset;
    const int32_t yMin = centerIndex.y - offset;
    const int32_t yMax = centerIndex.y + offset;
    if (yMax > maxY && xMax > maxX && xMin < 0 && yMin < 0 && !isMine) {
        return false;
    }
    for (int32_t x = xMin; x <= xMax; ++x) {
        result.push_back({x, yMin});
        result.push_back({x, yMax});
    }
    for (int32_t y = yMin + 1; y <= yMax - 1; ++y) {
        result.push_back({xMin, y});
        result.push_back({xMax, y});
    }
    return true;
}

bool MapBuildModel::PositionInClickRect(const ClickRect& rect, eng::Vector2 worldPos) {
    const float m = (rect.minX + rect.maxX) / 4;
    const float i = worldPos.y + worldPos.x / 2;
    const float j = worldPos.y - worldPos.x / 2;
    return rect.minY + m < i && i < rect.maxY + m && rect.minY - m < j && j < rect.maxY - m;
}

int64_t MapBuildModel::BuildingsClickAreaTest(eng::Vector2 worldPosition, int64_t selectedId) {
    if (!Static().BuildingClick) {
        return -1;
    }
    IMapDataControl* map = MapDefine::CurrentMap();
    if (!map) {
        return -1;
    }
    std::vector<const BaseMapBuildData*> hits;
    for (const auto& [id, build] : map->MapBuildDic()) {
        if (build && build->PositionOnBuilding(worldPosition)) {
            if (id == selectedId) {
                return id;  // the selected building stays selected
            }
            hits.push_back(build.get());
        }
    }
    if (hits.empty()) {
        return -1;
    }
    // Ordered by packed x, then (stably) by packed y descending: the last is the hit with the
    // smallest packed y (nearest the viewer), ties going to the larger packed x.
    std::stable_sort(hits.begin(), hits.end(), [](const BaseMapBuildData* a, const BaseMapBuildData* b) {
        if (a->SPosition().y != b->SPosition().y) {
            return a->SPosition().y > b->SPosition().y;
        }
        return a->SPosition().x < b->SPosition().x;
    });
    return hits.back()->Id;
}

void MapBuildModel::SetPreBuildMoveOffset(eng::Vector2Int moveOffset) {
    const int32_t ax = std::abs(moveOffset.x);
    const int32_t ay = std::abs(moveOffset.y);
    if (ax > ay) {
        Static().PreBuildMoveOffset = {moveOffset.x / ax, 0};
    } else {
        Static().PreBuildMoveOffset = {0, ay == 0 ? 0 : moveOffset.y / ay};
    }
}

}  // namespace wendle
