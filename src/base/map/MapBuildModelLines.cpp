// Straight lines of walls or mines on the shown map: finding the line through a cell and
// turning the selected line a quarter around its selected building.
#include <algorithm>
#include <memory>
#include <vector>

#include "base/buildings/BuildingData.h"
#include "base/input/BaseMapHandler.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"

namespace wendle {

namespace {
// Collects the unbroken run of walls or mines through a cell and turns such a run in place.
// Starting a line records in the shared state whether it is a column and resets the turn count;
// RotateBuildingList reads both, so a line has to be found before it can be turned. The lists hold
// the map's own records, so a turn moves the real buildings.
constexpr int32_t kWall = 17;
constexpr int32_t kMine = 24;

int32_t KindOf(const BaseMapBuildData& data) {
    // A record without data gives 0, which matches neither kind.
    return data.buildingData ? static_cast<int32_t>(data.buildingData->IDType()) : 0;
}

// Walks from `from` (exclusive) one cell at a time while a building of the kind stands there.
MapBuildModel::BuildList Walk(eng::Vector2Int from, eng::Vector2Int step, int32_t ty) {
    MapBuildModel::BuildList out;
    eng::Vector2Int at{from.x + step.x, from.y + step.y};
    // Stops at the first gap or building of another kind. Each step searches the map's buildings
    // again.
    while (auto found = MapBuildModel::FindMapBuildDataByXY(at, ty)) {
        out.push_back(std::move(found));
        at = {at.x + step.x, at.y + step.y};
    }
    return out;
}

MapBuildModel::BuildList LineAlong(eng::Vector2Int xy, eng::Vector2Int step, int32_t ty) {
    // The backward walk finds the nearest building first, hence the reversal. With walls at y 3 to
    // 6 and a start at y 5, it yields 4, 3, which becomes 3, 4; then 5 itself and 6 follow,
    // leaving the line in ascending order.
    MapBuildModel::BuildList line = Walk(xy, {-step.x, -step.y}, ty);
    std::reverse(line.begin(), line.end());
    if (auto self = MapBuildModel::FindMapBuildDataByXY(xy, ty)) {
        line.push_back(std::move(self));
    }
    for (auto& b : Walk(xy, step, ty)) {
        line.push_back(std::move(b));
    }
    return line;
}

std::shared_ptr<MapBuildModel::BuildList> StartLine(MapBuildModel::BuildList line) {
    MapBuildModel::State& s = MapBuildModel::Static();
    // The first two buildings settle the direction, as a line shares either x or y throughout. A
    // lone building counts as a column.
    s._isColumnList = line.size() <= 1 || line[0]->XY.x == line[1]->XY.x;
    s._rotateNumber = 0;
    return std::make_shared<MapBuildModel::BuildList>(std::move(line));
}
}  // namespace

std::shared_ptr<BaseMapBuildData> MapBuildModel::FindMapBuildDataByXY(eng::Vector2Int xy, int32_t ty) {
    IMapDataControl* map = MapDefine::CurrentMap();
    if (!map) {
        return nullptr;
    }
    for (const auto& [id, b] : map->MapBuildDic()) {
        if (b && b->XY == xy && KindOf(*b) == ty) {
            return b;
        }
    }
    return nullptr;
}

MapBuildModel::BuildList MapBuildModel::FindWallListByXY(eng::Vector2Int xy, int32_t ty) {
    BuildList column = LineAlong(xy, {0, 1}, ty);
    // A column wins where both directions have neighbours. The row is returned even if it holds
    // one building or none.
    if (column.size() > 1) {
        return column;
    }
    return LineAlong(xy, {1, 0}, ty);
}

std::shared_ptr<MapBuildModel::BuildList> MapBuildModel::FindWallList(const BaseMapBuildData& wall) {
    if (KindOf(wall) != kWall) {
        return nullptr;
    }
    return StartLine(FindWallListByXY(wall.XY, kWall));
}

std::shared_ptr<MapBuildModel::BuildList> MapBuildModel::FindSameBuildingList(const BaseMapBuildData& buildData) {
    const int32_t kind = KindOf(buildData);
    // Other kinds return null before StartLine, so the turn state of an earlier line survives.
    if (kind != kWall && kind != kMine) {
        return nullptr;
    }
    return StartLine(FindWallListByXY(buildData.XY, kind));
}

void MapBuildModel::RotateBuildingList() {
    IMapDataControl* map = MapDefine::CurrentMap();
    BaseMapHandler* handler = map ? map->Handler() : nullptr;
    if (!handler ||
        (handler->State != MapHandleState::SelectingBuildList && handler->State != MapHandleState::MoveBuildingList)) {
        return;
    }
    const auto& list = handler->SelectMapBuildList();
    const auto& anchor = handler->SelectMapBuild();
    if (!list || list->size() <= 1 || !anchor) {
        return;
    }
    State& s = Static();
    // Brings the count into 0 to 3 even if negative: -1 becomes 3.
    const int32_t k = ((s._rotateNumber % 4) + 4) % 4;
    // A column turns into a row on even counts, a row into a column; odd counts turn back.
    const bool columnToRow = s._isColumnList == (k % 2 == 0);
    const eng::Vector2Int a = anchor->XY;
    for (const auto& b : *list) {
        if (!b || b == anchor) {
            continue;
        }
        const eng::Vector2Int xy = b->XY;
        // Around an anchor at (5,5), a wall at (5,7) goes to (7,5), then (5,3), then (3,5) and
        // back to (5,7), so four turns make a full circle.
        b->XY = columnToRow ? eng::Vector2Int{a.x + (xy.y - a.y), a.y} : eng::Vector2Int{a.x, a.y + (a.x - xy.x)};
        b->SetSPosition(MapXYToSPosition(b->XY.x, b->XY.y));
        b->SetBuildingPosition(b->VPosition());
    }
    // Testing waits until the whole line has moved; otherwise a building could collide with a
    // neighbour still at its old cell.
    bool allOk = true;
    for (const auto& b : *list) {
        if (b) {
            allOk = BuildingCrossTest(*b) && allOk;
        }
    }
    for (const auto& b : *list) {
        if (b) {
            // One misfit marks the whole line, anchor included, since it is moved as a unit.
            b->SetBuildingIsOverlap(!allOk);
        }
    }
    // The turn counts even when the line does not fit, because the buildings have moved and the
    // next turn must start from there.
    ++s._rotateNumber;
    handler->SetSelectTipPosition(*list);
    handler->SetHaveMoveHandle(true);
    handler->State = MapHandleState::MoveBuildingList;
}

}  // namespace wendle
